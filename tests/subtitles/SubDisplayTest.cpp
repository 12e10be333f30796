// Subtitles over a real movie: a frame-based and a time-based file paired
// through the play list, the video window grabbed while an entry should be on
// screen and after it should be gone, also across seeks, pauses, switching
// subtitles off and on, style changes and overlapping entries; and the fast
// timers, which run only while a movie plays with "Show Subtitles" checked;
// adding files while a subtitle shows, and what assistive technology hears.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "platform/core/PlayerState.h"
#include "playlist/PlayListFixture.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubStyleDialogs.h"
#include "windows/FullScreen.h"
#include "windows/NormalScreen.h"
#include "windows/SubtitleLayer.h"

namespace {

// A band and a text colour that the test pattern of the clips does not hold.
const QColor kBand(13, 117, 211);
const QColor kText(251, 7, 129);

class SubDisplay : public PlayListTest {
 protected:
  // Adds the clip as `movie` and the subtitle file beside it, and plays it.
  void Play(const char* clip, const QString& movie, const QString& subName, const QByteArray& bytes) {
    Put(clip, movie);
    Add(movie);
    QFile file(folder.filePath(subName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Add(subName);
    ASSERT_TRUE(MainForm->mnShowSub->isChecked());
    PreviewForm->cdBkColorSub->Color = kBand;
    PreviewForm->cdColorSub->Color = kText;
    NormalScreenForm->show();
    Select(OpenForm->flbVideoFiles->Items().first());
    OpenForm->PlaySelected();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
  }

  // Waits until the movie has played to ms; false when it stopped short.
  static bool PlayTo(int32_t ms) {
    return QTest::qWaitFor([ms] { return MainForm->mpVideoPlayer->Position() >= ms; }, 8000);
  }

  // The pixels of the band colour in a grab of a video window, and the ones
  // of the text colour among them.
  static std::pair<int, int> SubtitlePixels(QWidget* window = NormalScreenForm) {
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int band = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == kBand.rgb()) {
          ++band;
          box |= QRect(x, y, 1, 1);
        }
      }
    }
    int text = 0;
    for (int y = box.top(); band && y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) text += image.pixel(x, y) == kText.rgb();
    }
    return {band, text};
  }

  // Before its start, during it, and after its end.
  void ExpectShownBetween(int32_t before, int32_t during, int32_t after) {
    ASSERT_TRUE(PlayTo(before));
    EXPECT_EQ(SubtitlePixels().first, 0) << "before";
    ASSERT_TRUE(PlayTo(during));
    const auto [band, text] = SubtitlePixels();
    EXPECT_GT(band, 1000) << "during";
    EXPECT_GT(text, 50) << "during";
    ASSERT_TRUE(PlayTo(after));
    EXPECT_EQ(SubtitlePixels().first, 0) << "after";
    EXPECT_TRUE(OpenForm->Subs.DataSub().Line1.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
};

TEST_F(SubDisplay, AFrameBasedFileKeepsStepWithA23976FpsMovie) {
  // Frames 18 to 42 at 24000/1001 fps: 0.75 s to 1.75 s, on screen from 0.54 s to 1.54 s.
  Play("m4_23976.avi", "clip.avi", "clip.sub", "{18}{42}Frame based\r\n");
  ExpectShownBetween(250, 1050, 1950);
}

TEST_F(SubDisplay, ATimeBasedFileIsShownFromShortlyBeforeItsStartToShortlyBeforeItsEnd) {
  Play("m1_25fps.mpg", "clip.mpg", "clip.txt",
       "1\r\n00:00:00,750 --> 00:00:01,750\r\nTime based\r\nsecond line\r\n\r\n");
  ExpectShownBetween(250, 1050, 1950);
}

TEST_F(SubDisplay, SubtitlesFollowThePictureIntoTheFullScreenWindowAndBack) {
  // 0.4 s to 2 s, on screen from 0.2 s to 1.8 s.
  Play("m1_25fps.mpg", "clip.mpg", "clip.sub", "{10}{50}Full screen\r\n");
  MainForm->mnFullScreenClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FullScreenForm));
  ASSERT_TRUE(PlayTo(700));
  const auto [band, text] = SubtitlePixels(FullScreenForm);
  EXPECT_GT(band, 1000) << "during, full screen";
  EXPECT_GT(text, 50) << "during, full screen";
  EXPECT_EQ(TSubtitleLayer::Of(FullScreenForm)->Lines(), QStringList{"Full screen"});

  MainForm->mnFullScreenClick();
  EXPECT_FALSE(FullScreenForm->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(SubtitlePixels().first > 1000, 2000);
  ASSERT_TRUE(PlayTo(2100));
  EXPECT_EQ(SubtitlePixels().first, 0) << "after";
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SubDisplay, TheFastTimersWakeOnlyWhilePlayingWithSubtitlesShown) {
  int ticks = 0;
  for (QTimer* timer : {OpenForm->tmShowSub, OpenForm->tmHideSub}) {
    QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
  }
  // None may come for a while: that takes the while. The timers tick every
  // millisecond, so a tenth of a second without one shows them asleep.
  const auto ticksIn = [&ticks](int ms) {
    ticks = 0;
    QTest::qWait(ms);
    return ticks;
  };
  const auto ticksCome = [&ticks] {
    ticks = 0;
    return QTest::qWaitFor([&ticks] { return ticks > 0; }, 3000);
  };
  EXPECT_TRUE(OpenForm->tmRefreshSub->isActive());
  EXPECT_EQ(ticksIn(100), 0) << "no movie";
  Play("m1_25fps.mpg", "clip.mpg", "clip.sub", "{25}{90}Shown\r\n");  // due from 0.8 s
  EXPECT_TRUE(ticksCome()) << "playing";
  MainForm->mnPauseClick();
  EXPECT_EQ(ticksIn(100), 0) << "paused";
  // Paused before the entry's start: a tick does nothing.
  OpenForm->tmShowSubTimer();
  EXPECT_TRUE(OpenForm->Subs.DataSub().Line1.isEmpty());
  MainForm->mnPlayClick();
  EXPECT_TRUE(ticksCome()) << "playing again";
  MainForm->mnShowSubClick();  // unchecks "Show Subtitles"
  EXPECT_EQ(ticksIn(100), 0) << "subtitles hidden";
  ASSERT_TRUE(PlayTo(1100));  // past the entry's start
  EXPECT_TRUE(OpenForm->Subs.DataSub().Line1.isEmpty());
  EXPECT_TRUE(TSubtitleLayer::Of(NormalScreenForm)->IsEmpty());
  MainForm->mnShowSubClick();
  EXPECT_TRUE(ticksCome()) << "shown again";
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// What a grab of the video window shows of the subtitle: how many rows its
// bands take and how wide they are, and its text's pixels; all 0 for none.
struct Shown {
  int rows = 0;
  int width = 0;
  int text = 0;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{rows " << s.rows << ", width " << s.width << ", text " << s.text << "}";
}

Shown OnScreen() {
  const QImage image = NormalScreenForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QRect box;
  int text = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == kBand.rgb()) box |= QRect(x, y, 1, 1);
      text += image.pixel(x, y) == kText.rgb();
    }
  }
  // Rows stand 40 pixels apart; a cell is a little lower than that.
  return {box.isEmpty() ? 0 : (box.height() + 20) / 40, box.width(), text};
}

// Seeks, pauses, toggles and overlaps on a two-minute movie at 25 fps: after
// each step the window shows exactly the entry that is due, or nothing.
TEST_F(SubDisplay, TheScreenAlwaysShowsTheEntryThatIsDue) {
  Play("long120.mpg", "clip.mpg", "clip.sub",
       "{0}{40}Zero\r\n"                                              // 0 - 1.6 s
       "{100}{200}Alpha|alpha\r\n"                                    // 4 - 8 s
       "{500}{600}Beta|beta|beta\r\n"                                 // 20 - 24 s
       "{1000}{1060}Long line one|Long line two|Long line three\r\n"  // 40 - 42.4 s
       "{1025}{1040}In\r\n");                                         // 41 - 41.6 s, over Long
  // Played from frame 0: the entry there is on screen at once.
  EXPECT_EQ(OnScreen().rows, 1) << "frame 0";
  MainForm->mnPauseClick();
  MainForm->mnShowSubClick();
  EXPECT_EQ(OnScreen(), Shown{}) << "switched off";
  MainForm->mnShowSubClick();
  EXPECT_EQ(OnScreen().rows, 1) << "switched on, paused inside the entry";

  const auto stepAndPause = [](auto step) {
    step();
    MainForm->mnPauseClick();
    return OnScreen().rows;
  };
  EXPECT_EQ(stepAndPause([] { MainForm->mnFwd5SecClick(); }), 2) << "skipped into Alpha";
  EXPECT_EQ(stepAndPause([] { MainForm->mnFwd10SecClick(); }), 0) << "skipped out of it";
  EXPECT_EQ(stepAndPause([] {
              const int x = MainForm->pbProgress->width() * 22 / 120;
              MainForm->pbProgressMouseDown(Qt::LeftButton, {}, x, 1);
            }),
            3)
      << "clicked into Beta";
  // A style change paints the lines anew: the bands go, the text stays.
  MainForm->mnTransparentClick();
  QTRY_COMPARE(OnScreen().rows, 0);
  EXPECT_GT(OnScreen().text, 50) << "transparent";
  MainForm->mnTransparentClick();
  QTRY_COMPARE(OnScreen().rows, 3);
  MainForm->mnPlayClick();
  MainForm->mnStopClick();
  EXPECT_EQ(OnScreen().rows, 1) << "stopped: back at frame 0";

  // Into Long, then played on while In starts over it and ends: Long comes
  // back until its own end.
  MainForm->JumpTo(40600);
  const Shown longEntry = OnScreen();
  EXPECT_EQ(longEntry.rows, 3) << "jumped into Long";
  QTRY_VERIFY_WITH_TIMEOUT(OnScreen().rows == 1, 3000);
  EXPECT_LT(OnScreen().width, longEntry.width / 2) << "only In, not Long beneath it";
  QTRY_COMPARE_WITH_TIMEOUT(OnScreen(), longEntry, 3000);
  QTRY_COMPARE_WITH_TIMEOUT(OnScreen(), Shown{}, 3000);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Adding a subtitle file, of this movie or of another, changes nothing that is
// due for the movie playing: the lines and the picture stay, paused or playing.
TEST_F(SubDisplay, AddingASubtitleFileLeavesTheSubtitleOnScreen) {
  Play("long120.mpg", "clip.mpg", "clip.sub", "{0}{2500}Stays on|through every Add|and every tick\r\n");
  const QByteArray timeBased = "1\r\n00:00:00,500 --> 00:00:01,000\r\nOther\r\n\r\n";
  const struct {
    bool paused;
    const char* file;
    QByteArray bytes;  // empty: the file is there already
  } cases[] = {{true, "clip.txt", timeBased},
               {true, "other.sub", "{10}{20}Other\r\n"},
               {false, "other.txt", timeBased},
               {false, "clip.sub", {}}};
  TSubtitleLayer* layer = TSubtitleLayer::Of(NormalScreenForm);
  int fastTicks = 0;
  for (QTimer* timer : {OpenForm->tmShowSub, OpenForm->tmHideSub}) {
    QObject::connect(timer, &QTimer::timeout, [&fastTicks] { ++fastTicks; });
  }
  ASSERT_TRUE(PlayTo(400));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.paused == IsPlaying(*MainForm->mpVideoPlayer)) {
      c.paused ? MainForm->mnPauseClick() : MainForm->mnPlayClick();
    }
    const QStringList lines = layer->Lines();
    ASSERT_EQ(lines.size(), 3);
    const Shown before = OnScreen();
    if (!c.bytes.isEmpty()) {
      QFile file(folder.filePath(QString::fromLatin1(c.file)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
      file.close();
    }
    Add(QString::fromLatin1(c.file));
    // The refresh tick, and while playing many show and hide ticks. The refresh
    // timer comes once a second: its handler runs here at once instead.
    fastTicks = 0;
    OpenForm->tmRefreshSubTimer();
    EXPECT_TRUE(OpenForm->tmRefreshSub->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.paused || fastTicks >= 40; }, 5000));
    EXPECT_EQ(layer->Lines(), lines);
    EXPECT_EQ(OnScreen(), before);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Each subtitle that comes is announced once and each that goes once; nothing
// for an entry never on screen, a check mark pressed, a switch to full screen.
TEST_F(SubDisplay, AssistiveTechnologyHearsEachSubtitleComeAndGoOnce) {
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  static std::vector<std::pair<QString, QString>> heard;
  heard.clear();
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
    if (event->type() != QAccessible::TextUpdated || !qobject_cast<TSubtitleLayer*>(event->object())) return;
    auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    heard.emplace_back(update->textRemoved(), update->textInserted());
  });
  using Heard = std::vector<std::pair<QString, QString>>;
  // Waits for the next refresh tick, which paints the lines on screen again.
  const auto refreshTick = [] { QSignalSpy(OpenForm->tmRefreshSub, &QTimer::timeout).wait(2000); };
  // At 25 fps, each on screen five frames before its start and end.
  const struct {
    const char* step;
    std::function<void()> act;
    Heard expected;
  } steps[] = {
      {"a load at frame 0",
       [&] {
         Play("long120.mpg", "clip.mpg", "clip.sub",
              "{0}{25}Zero\r\n{40}{42}Two\r\n{50}{50}Empty\r\n{70}{1000}Long\r\n");
       },
       {{"", "Zero"}}},
      {"played past it", [] {}, {{"Zero", ""}}},               // at 0.8 s
      {"a 2-frame entry", [] {}, {{"", "Two"}, {"Two", ""}}},  // 1.4 s to 1.48 s
      {"a 0-frame entry", [] { PlayTo(2100); }, {}},           // at 2 s
      {"into a long one", [] {}, {{"", "Long"}}},              // at 2.6 s
      {"a refresh", refreshTick, {}},
      {"S off", [] { MainForm->mnShowSubClick(); }, {{"Long", ""}}},
      {"S on", [] { MainForm->mnShowSubClick(); }, {{"", "Long"}}},
      {"full screen",
       [&] {
         MainForm->mnFullScreenClick();
         refreshTick();
       },
       {}},
      {"full screen left",
       [&] {
         MainForm->mnFullScreenClick();
         refreshTick();
       },
       {}},
  };
  for (const auto& s : steps) {
    heard.clear();
    s.act();
    EXPECT_TRUE(QTest::qWaitFor([&s] { return heard.size() >= s.expected.size(); }, 5000)) << s.step;
    // Then nothing more: a repeat would come from the next fast ticks, which
    // run every millisecond; the refresh ticks are waited for above.
    QTest::qWait(150);
    EXPECT_EQ(heard, s.expected) << s.step;
  }
  QAccessible::installUpdateHandler(previous);
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The frame of the picture on screen when a subtitle comes or goes, at 50 fps:
// from s - 5 to s - 1 (e - 5 to e - 1), never a frame early, as the position
// that decides is that of the picture shown. Six changes: when the position
// runs ahead of the picture, nearly every change comes a frame or more early,
// so that one of six in time by chance is already rare and six are not met.
TEST_F(SubDisplay, SubtitlesChangeWithThePictureShownAt50Fps) {
  // Each entry 15 frames long, 15 apart, the first from 0.6 s.
  Play("frames50.mpg", "clip.mpg", "clip.sub", "{30}{45}A\r\n{60}{75}B\r\n{90}{105}C\r\n");
  const int changeFrames[] = {30, 45, 60, 75, 90, 105};
  TSubtitleLayer* layer = TSubtitleLayer::Of(NormalScreenForm);
  // The frame the picture shows, modulo 50, from the grey at its centre.
  const auto pictured = [] {
    const QImage image = NormalScreenForm->grab().toImage();
    const int grey = qGreen(image.pixel(image.width() / 2, image.height() / 2));
    return static_cast<int>(std::lround(grey * 219.0 / 255.0 / 4.0)) % 50;
  };
  // The change's frame and how many frames after its first due frame it came,
  // when not 0 to 4.
  std::vector<std::pair<int, int>> outside;
  size_t changes = 0;
  bool shown = false;
  const auto look = [&] {
    if (layer->IsEmpty() != shown || changes == std::size(changeFrames)) return;
    shown = !shown;
    const int due = changeFrames[changes] - 5;
    const int late = ((pictured() - due) % 50 + 50) % 50;
    if (late > 4) outside.emplace_back(changeFrames[changes], late);  // a frame early reads 49
    ++changes;
  };
  // After the handlers: the tick has just shown or taken away the subtitle.
  for (QTimer* timer : {OpenForm->tmShowSub, OpenForm->tmHideSub})
    QObject::connect(timer, &QTimer::timeout, look);
  ASSERT_TRUE(PlayTo(2300));
  EXPECT_EQ(changes, std::size(changeFrames));
  EXPECT_TRUE(outside.empty()) << testing::PrintToString(outside);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
