// The player on a private session bus (the test runs under dbus-run-session):
// its MPRIS service driven as the desktop's media controls do, and the
// desktop's screen saver held off while, and only while, a movie plays.

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "PropertiesRecorder.h"
#include "StandInScreenSaver.h"
#include "app/PlaybackFixture.h"
#include "app/desktop/DesktopLink.h"
#include "app/desktop/MprisService.h"
#include "support/Files.h"
#include "windows/JumpFrame.h"
#include "windows/JumpTime.h"

namespace {

const QString kName = QStringLiteral("org.mpris.MediaPlayer2.zemba_player");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

class BusTest : public PlaybackTest {
 protected:
  static void SetUpTestSuite() { standIn = new StandInService; }
  static void TearDownTestSuite() { delete standIn; }

  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    PlaybackTest::SetUp();
    link = std::make_unique<TDesktopLink>(*MainForm, QDBusConnection::sessionBus());
    ASSERT_EQ(link->Mpris().ServiceName(), kName);
    recorder = std::make_unique<PropertiesRecorder>(client, kName);
    before = standIn->Saver().Calls().size();
  }

  void TearDown() override {
    recorder.reset();
    link.reset();
    PlaybackTest::TearDown();
  }

  // The reply of a call to the player's MPRIS object, through another
  // connection, as a desktop makes it.
  QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& args = {},
                    const QString& service = kName) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/mpris/MediaPlayer2"), interface, method);
    message.setArguments(args);
    QDBusPendingCall call = client.asyncCall(message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return call.isFinished(); }, 5000)) << method.toStdString();
    return call.reply();
  }

  // A command of the player interface, and the main loop's turn that runs it.
  void Command(const QString& method, const QVariantList& args = {}) {
    const QDBusMessage reply = Call(kPlayer, method, args);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // The service queued the command before it replied: a turn queued now
    // comes after it, so the command has run once this turn has.
    bool turned = false;
    QTimer::singleShot(0, [&turned] { turned = true; });
    EXPECT_TRUE(QTest::qWaitFor([&turned] { return turned; }, 5000));
  }

  QVariant Get(const QString& property, const QString& interface = kPlayer) {
    const QDBusMessage reply =
        Call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {interface, property});
    if (reply.arguments().isEmpty()) return {};
    return Plain(reply.arguments().first().value<QDBusVariant>().variant());
  }

  // A map that came over the bus as a D-Bus argument, as a plain map.
  static QVariant Plain(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value;
  }

  QString Title() {
    return Get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("xesam:title")).toString();
  }

  // Waits for the last announced value of a property to be `value`.
  bool Announced(const QString& property, const QVariant& value) {
    return QTest::qWaitFor([&] { return Plain(recorder->last.value(property)) == value; }, 5000);
  }

  // Screen-saver calls since the test began, the cookies numbered from 1 in
  // the order the service gave them out.
  QStringList SaverCalls() const {
    QStringList calls = standIn->Saver().Calls().mid(before);
    QStringList cookies;
    for (QString& call : calls) {
      const QString cookie = call.section(' ', 1);
      if (!cookies.contains(cookie)) cookies.push_back(cookie);
      call = call.section(' ', 0, 0) + ' ' + QString::number(cookies.indexOf(cookie) + 1);
    }
    return calls;
  }
  bool SaverCallsAre(const QStringList& calls) {
    return QTest::qWaitFor([&] { return SaverCalls() == calls; }, 5000);
  }

  static inline StandInService* standIn = nullptr;
  QDBusConnection client =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
  std::unique_ptr<TDesktopLink> link;
  std::unique_ptr<PropertiesRecorder> recorder;
  qsizetype before = 0;
};

TEST_F(BusTest, NameAndIdentityOnTheBus) {
  EXPECT_TRUE(client.interface()->isServiceRegistered(kName).value());
  const QString root = QStringLiteral("org.mpris.MediaPlayer2");
  EXPECT_EQ(Get(QStringLiteral("Identity"), root).toString(), "ZEMBA Video Player 2");
  EXPECT_EQ(Get(QStringLiteral("CanQuit"), root).toBool(), true);
  EXPECT_EQ(Get(QStringLiteral("SupportedUriSchemes"), root).toStringList(), QStringList{"file"});
  EXPECT_TRUE(Get(QStringLiteral("SupportedMimeTypes"), root).toStringList().contains("video/mpeg"));
  EXPECT_EQ(Get(QStringLiteral("CanControl")).toBool(), true);
}

TEST_F(BusTest, NoMovieCommandsChangeNothing) {
  for (const char* method : {"PlayPause", "Play", "Pause", "Stop", "Next", "Previous"}) {
    Command(QString::fromLatin1(method));
  }
  Command(QStringLiteral("Seek"), {QVariant::fromValue<qlonglong>(5000000)});
  EXPECT_EQ(Player().EnabledButtons(), NoMovieButtons);
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_EQ(Get(QStringLiteral("PlaybackStatus")).toString(), "Stopped");
  EXPECT_EQ(Get(QStringLiteral("CanPlay")).toBool(), false);
  EXPECT_EQ(Get(QStringLiteral("CanGoNext")).toBool(), false);
  EXPECT_TRUE(errors.isEmpty()) << Shown();
  EXPECT_EQ(SaverCalls(), QStringList{});
}

TEST_F(BusTest, PlayPauseNextAndWhatTheDesktopSees) {
  List({clips::Path("m1_25fps.mpg"), clips::Path("wmv2.asf")});
  Play(clips::Path("m1_25fps.mpg"));
  EXPECT_TRUE(Announced(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")));
  EXPECT_EQ(Title(), "m1_25fps.mpg");
  const QVariantMap metadata = Get(QStringLiteral("Metadata")).toMap();
  EXPECT_NEAR(metadata.value(QStringLiteral("mpris:length")).toLongLong(), 4000000, 100000);
  EXPECT_TRUE(metadata.value(QStringLiteral("mpris:trackid")).isValid());
  EXPECT_EQ(Get(QStringLiteral("CanPause")).toBool(), true);

  Command(QStringLiteral("PlayPause"));
  EXPECT_TRUE(IsReady(Player()));
  EXPECT_EQ(MainForm->lbStatus->text(), "Paused");
  EXPECT_TRUE(Announced(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")));

  Command(QStringLiteral("PlayPause"));
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_EQ(MainForm->lbStatus->text(), "Playing");
  EXPECT_TRUE(Announced(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")));

  recorder->changes.clear();
  Command(QStringLiteral("Next"));
  EXPECT_EQ(Loaded(), "wmv2.asf");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder->changes.isEmpty(); }, 5000));
  EXPECT_TRUE(recorder->changes.first().contains(QStringLiteral("Metadata")));
  EXPECT_EQ(Title(), "wmv2.asf");
  // Next passes through Ready on its way: the desktop sees the movie go on.
  EXPECT_FALSE(recorder->changes.first().contains(QStringLiteral("PlaybackStatus")));

  Command(QStringLiteral("Stop"));
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_TRUE(Announced(QStringLiteral("PlaybackStatus"), QStringLiteral("Stopped")));
  Command(QStringLiteral("Pause"));  // serves Playing only
  EXPECT_EQ(MainForm->lbStatus->text(), "Stopped");
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// At the end of a movie the next one starts, and Next starts another: every
// update the desktop sees names one movie with that movie's own length. The
// advance goes onto a raw stream whose length the engine only estimates at
// load (it is measured from the file); the list is in name order.
TEST_F(BusTest, AnAdvanceShowsEachTitleWithItsOwnLength) {
  List({clips::Path("m1_25fps.mpg"), clips::Path("long120.mpg"), clips::Path("raw_mpeg2.mpg")});
  Play(clips::Path("m1_25fps.mpg"));
  const auto announced = [&](const char* title) {
    return QTest::qWaitFor(
        [&] {
          return !recorder->metadata.isEmpty() &&
                 recorder->metadata.back().value(QStringLiteral("xesam:title")) == title;
        },
        5000);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return Loaded() == "raw_mpeg2.mpg"; }, 15000));
  ASSERT_TRUE(announced("raw_mpeg2.mpg"));
  MainForm->mnNext->trigger();
  ASSERT_EQ(Loaded(), "long120.mpg");
  ASSERT_TRUE(announced("long120.mpg"));
  const std::map<QString, qlonglong> lengthsUs = {
      {"m1_25fps.mpg", 4000000}, {"long120.mpg", 120000000}, {"raw_mpeg2.mpg", 10000000}};
  for (const QVariantMap& metadata : recorder->metadata) {
    const QString title = metadata.value(QStringLiteral("xesam:title")).toString();
    SCOPED_TRACE(title.toStdString());
    ASSERT_TRUE(lengthsUs.count(title));
    EXPECT_NEAR(metadata.value(QStringLiteral("mpris:length")).toLongLong(), lengthsUs.at(title), 200000);
  }
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

TEST_F(BusTest, SeekAndSetPositionMoveAndPlay) {
  List({clips::Path("long120.mpg")});
  Play(clips::Path("long120.mpg"));
  ReadyAt(10000);
  Command(QStringLiteral("Seek"), {QVariant::fromValue<qlonglong>(20000000)});
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_GE(Player().Position(), 30000);
  EXPECT_LT(Player().Position(), 32000);

  const QVariant track = Get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("mpris:trackid"));
  Command(QStringLiteral("SetPosition"), {track, QVariant::fromValue<qlonglong>(60000000)});
  EXPECT_GE(Player().Position(), 60000);
  EXPECT_LT(Player().Position(), 62000);
  // Another movie's position is ignored.
  Command(QStringLiteral("SetPosition"),
          {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/zemba/VideoPlayer2/track/99"))),
           QVariant::fromValue<qlonglong>(5000000)});
  EXPECT_GE(Player().Position(), 60000);
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// Held off while playing; given back at pause, stop, the end of the list and
// exit, each once.
TEST_F(BusTest, ScreenSaverHeldOnlyWhilePlaying) {
  List({clips::Path("m1_25fps.mpg")});
  Play(clips::Path("m1_25fps.mpg"));
  ASSERT_TRUE(SaverCallsAre({"Inhibit 1"})) << SaverCalls().join(", ").toStdString();
  EXPECT_EQ(standIn->Saver().lastApplication, "ZEMBA Video Player 2");

  MainForm->mnPause->trigger();
  ASSERT_TRUE(SaverCallsAre({"Inhibit 1", "UnInhibit 1"})) << SaverCalls().join(", ").toStdString();
  MainForm->mnPlay->trigger();
  ASSERT_TRUE(SaverCallsAre({"Inhibit 1", "UnInhibit 1", "Inhibit 2"}));
  MainForm->mnStop->trigger();
  ASSERT_TRUE(SaverCallsAre({"Inhibit 1", "UnInhibit 1", "Inhibit 2", "UnInhibit 2"}))
      << SaverCalls().join(", ").toStdString();

  // The end of the list: the movie ends with nothing left to play, and the
  // next tick finds it there.
  MainForm->mnPlay->trigger();
  OpenForm->flbVideoFiles->Clear();
  TickByHand();
  Player().Seek(Player().Length() - 300);
  Player().Play();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Player().Position() == Player().Length(); }, 5000));
  Tick();
  const QStringList ended{"Inhibit 1", "UnInhibit 1", "Inhibit 2", "UnInhibit 2", "Inhibit 3", "UnInhibit 3"};
  ASSERT_TRUE(SaverCallsAre(ended)) << SaverCalls().join(", ").toStdString();
  EXPECT_TRUE(IsPlaying(Player()));

  MainForm->tmUpdate->start();     // the loop's own ticks again
  MainForm->mnFwd5Sec->trigger();  // plays from the start again
  ASSERT_TRUE(SaverCallsAre(ended + QStringList{"Inhibit 4"}));
  link.reset();  // the program ends: given back before it goes, without waiting on the loop
  EXPECT_EQ(SaverCalls(), ended + QStringList({"Inhibit 4", "UnInhibit 4"}));
}

TEST_F(BusTest, ScreenSaverGivenBackWhenALoadFails) {
  List({clips::Path("m1_25fps.mpg"), clips::Path("random.mpg")});
  Play(clips::Path("m1_25fps.mpg"));
  ASSERT_TRUE(SaverCallsAre({"Inhibit 1"}));
  MainForm->mnNext->trigger();  // random.mpg is no movie
  ASSERT_FALSE(errors.isEmpty());
  EXPECT_TRUE(SaverCallsAre({"Inhibit 1", "UnInhibit 1"})) << SaverCalls().join(", ").toStdString();
}

// Every kind of jump tells the desktop, once, where the movie now stands.
TEST_F(BusTest, EveryJumpAnnouncesTheNewPositionOnce) {
  List({clips::Path("long120.mpg")});
  Play(clips::Path("long120.mpg"));
  struct Jump {
    const char* name;
    std::function<void()> run;
    int32_t landsAtMs;
  };
  const std::vector<Jump> jumps{
      {"L", [] { MainForm->mnBack5Sec->trigger(); }, 55000},
      {"R", [] { MainForm->mnFwd5Sec->trigger(); }, 65000},
      {"Ctrl+L", [] { MainForm->mnBack10Sec->trigger(); }, 50000},
      {"Ctrl+R", [] { MainForm->mnFwd10Sec->trigger(); }, 70000},
      {"progress bar",
       [] { MainForm->pbProgressMouseDown(Qt::LeftButton, {}, MainForm->pbProgress->width() / 4, 1); },
       30000},
      {"Jump Time",
       [] {
         MainForm->mnJumpTime->trigger();
         JumpTimeForm->edHrs->setText(QStringLiteral("0"));
         JumpTimeForm->edMin->setText(QStringLiteral("1"));
         JumpTimeForm->edSec->setText(QStringLiteral("30"));
         JumpTimeForm->btJump->click();
       },
       90000},
      {"Jump Frame",
       [] {
         MainForm->mnJumpFrame->trigger();
         JumpFrameForm->edFrame->setText(QStringLiteral("500"));
         JumpFrameForm->btJump->click();
       },
       20000},
  };
  for (const Jump& jump : jumps) {
    SCOPED_TRACE(jump.name);
    ReadyAt(60000);
    recorder->seeked.clear();
    jump.run();
    ASSERT_TRUE(IsPlaying(Player()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder->seeked.isEmpty(); }, 5000));
    // A second announcement would come before the answer to a call made now:
    // the service's deferred work is queued ahead of the call, and the bus
    // keeps the order of one connection's messages; its delivery is posted
    // ahead of the answer's.
    Get(QStringLiteral("Position"));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder->seeked.size(), 1);
    EXPECT_NEAR(recorder->seeked.first(), qlonglong{jump.landsAtMs} * 1000, 1000000);
  }
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// "Clear All", then Next: the movie plays on in Ready ("Loading"); the
// desktop sees it play and its screen saver stays held off.
TEST_F(BusTest, ClearAllThenNextPlaysOnAsTheDesktopSees) {
  List({clips::Path("long120.mpg")});
  Play(clips::Path("long120.mpg"));
  ASSERT_TRUE(SaverCallsAre({"Inhibit 1"}));
  OpenForm->flbVideoFiles->Clear();
  MainForm->mnNext->trigger();
  ASSERT_TRUE(IsReady(Player()));
  EXPECT_EQ(MainForm->lbStatus->text(), "Loading");
  // A tick of the update loop (its own handler runs before the link's).
  TickByHand();
  Tick();
  EXPECT_EQ(Player().Mode(), TMPModes::mpPlaying);
  EXPECT_EQ(Get(QStringLiteral("PlaybackStatus")).toString(), "Playing");
  EXPECT_EQ(SaverCalls(), QStringList{"Inhibit 1"});
}

TEST_F(BusTest, OpenUriAddsAndPlaysALocalMovieOnly) {
  const QString movie = clips::Path("m1_25fps.mpg");
  const QString url = QUrl::fromLocalFile(movie).toString();
  Command(QStringLiteral("OpenUri"), {url});
  ASSERT_TRUE(QTest::qWaitFor([&] { return IsPlaying(Player()); }, 5000)) << Shown();
  EXPECT_EQ(Loaded(), "m1_25fps.mpg");
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), QStringList{"m1_25fps.mpg"});
  EXPECT_TRUE(Announced(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")));
  EXPECT_EQ(Get(QStringLiteral("Metadata")).toMap().value(QStringLiteral("xesam:url")).toString(), url);

  for (const QString& refused :
       {QStringLiteral("http://example.org/film.mpg"),
        QUrl::fromLocalFile(clips::Path("missing.mpg")).toString(), QStringLiteral("file:///etc/hostname")}) {
    SCOPED_TRACE(refused.toStdString());
    EXPECT_EQ(Call(kPlayer, QStringLiteral("OpenUri"), {refused}).type(), QDBusMessage::ErrorMessage);
  }
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 1);
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// A movie that is listed already plays too, and the reply comes once it plays.
TEST_F(BusTest, OpenUriPlaysAListedMovie) {
  List({clips::Path("m1_25fps.mpg"), clips::Path("wmv2.asf")});
  Play(clips::Path("m1_25fps.mpg"));
  Command(QStringLiteral("OpenUri"), {QUrl::fromLocalFile(clips::Path("wmv2.asf")).toString()});
  EXPECT_EQ(Loaded(), "wmv2.asf");
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 2);
  EXPECT_EQ(OpenForm->flbVideoFiles->SelectedName(), "wmv2.asf");
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// Every reply says what happened: an error names why nothing was done, and
// quotes a short part of the address only.
TEST_F(BusTest, OpenUriAnswersTheTruth) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(clips::Path("m1_25fps.mpg"), dir.filePath(".hidden.mpg")));
  const QString folder = QUrl::fromLocalFile(dir.path()).toString(QUrl::FullyEncoded);
  const QString huge = folder + "/" + QString(1 << 20, u'x') + ".mpg";
  const std::pair<QString, const char*> refused[] = {
      {folder + "/.hidden.mpg", "Hidden files are not opened: "},
      {folder + "/%FF.mpg", "The file name is not valid UTF-8: "},
      {QStringLiteral("file:m1_25fps.mpg"), "Only absolute file addresses are opened: "},
      {huge, "No such file: "},
  };
  for (const auto& [address, why] : refused) {
    SCOPED_TRACE(why);
    const QDBusMessage reply = Call(kPlayer, QStringLiteral("OpenUri"), {address});
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(reply.errorMessage().startsWith(QString::fromLatin1(why)))
        << reply.errorMessage().toStdString();
    EXPECT_LT(reply.errorMessage().size(), 200);
  }
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 0);

  // While a box of the player waits for an answer, nothing is opened.
  const QString movie = clips::Path("m1_25fps.mpg");
  const QString localhost = "file://localhost" + QUrl::fromLocalFile(movie).path(QUrl::FullyEncoded);
  {
    QDialog box(MainForm);
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    const QDBusMessage reply = Call(kPlayer, QStringLiteral("OpenUri"), {localhost});
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(reply.errorMessage().startsWith("The player waits for an answer in one of its boxes: "))
        << reply.errorMessage().toStdString();
  }
  EXPECT_FALSE(Player().IsOpen());

  // file://localhost/ is this machine.
  Command(QStringLiteral("OpenUri"), {localhost});
  EXPECT_EQ(Loaded(), "m1_25fps.mpg");
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// Two hundred addresses in a row: those that arrive while one is opened give
// way to the last, each caller hears what became of its own, and the window
// answers at once afterwards.
TEST_F(BusTest, AFloodOfOpenUriComesDownToTheLast) {
  const QString movies[] = {QUrl::fromLocalFile(clips::Path("m1_25fps.mpg")).toString(),
                            QUrl::fromLocalFile(clips::Path("wmv2.asf")).toString()};
  std::vector<QDBusPendingCall> calls;
  for (int i = 0; i < 200; ++i) {
    QDBusMessage open = QDBusMessage::createMethodCall(kName, QStringLiteral("/org/mpris/MediaPlayer2"),
                                                       kPlayer, QStringLiteral("OpenUri"));
    open.setArguments({movies[i % 2]});
    calls.push_back(client.asyncCall(open));
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return std::all_of(calls.begin(), calls.end(), [](const auto& c) { return c.isFinished(); }); },
      20000));
  int opened = 0;
  for (const QDBusPendingCall& call : calls) {
    const QDBusMessage reply = call.reply();
    if (reply.type() == QDBusMessage::ReplyMessage) {
      ++opened;
    } else {
      EXPECT_TRUE(reply.errorMessage().startsWith("A later address was opened instead: "))
          << reply.errorMessage().toStdString();
    }
  }
  EXPECT_EQ(calls.back().reply().type(), QDBusMessage::ReplyMessage);
  EXPECT_LT(opened, 50);
  EXPECT_EQ(Loaded(), "wmv2.asf");
  QElapsedTimer answered;
  answered.start();
  EXPECT_TRUE(Get(QStringLiteral("Position")).isValid());
  EXPECT_LT(answered.elapsed(), 1000);
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// Shuffle is Extras › Shuffle, both ways; the volume can only be read.
TEST_F(BusTest, ShuffleFollowsTheMenuBothWaysAndVolumeIsOnlyRead) {
  const auto set = [&](const QString& property, const QVariant& value) {
    return Call(kProperties, QStringLiteral("Set"),
                {kPlayer, property, QVariant::fromValue(QDBusVariant(value))});
  };
  EXPECT_EQ(set(QStringLiteral("Shuffle"), true).type(), QDBusMessage::ReplyMessage);
  EXPECT_TRUE(QTest::qWaitFor([] { return MainForm->mnShuffle->isChecked(); }, 5000));
  EXPECT_TRUE(Announced(QStringLiteral("Shuffle"), true));
  MainForm->mnShuffle->trigger();
  EXPECT_FALSE(MainForm->mnShuffle->isChecked());
  EXPECT_TRUE(Announced(QStringLiteral("Shuffle"), false));
  EXPECT_EQ(Get(QStringLiteral("Shuffle")).toBool(), false);

  EXPECT_EQ(set(QStringLiteral("Volume"), 0.5).type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(Get(QStringLiteral("Volume")).toDouble(), 1.0);
}

// 2000 seeks queued by another process come down to a few: a property read
// that follows them is answered at once.
TEST_F(BusTest, AFloodOfSeeksLeavesTheWindowAnswering) {
  List({clips::Path("long120.mpg")});
  Play(clips::Path("long120.mpg"));
  ReadyAt(10000);
  MainForm->mnPlay->trigger();
  QDBusMessage seek = QDBusMessage::createMethodCall(kName, QStringLiteral("/org/mpris/MediaPlayer2"),
                                                     kPlayer, QStringLiteral("Seek"));
  seek.setArguments({QVariant::fromValue<qlonglong>(1000000)});
  for (int i = 0; i < 2000; ++i) client.send(seek);
  QElapsedTimer answered;
  answered.start();
  const QVariant position = Get(QStringLiteral("Position"));
  EXPECT_LT(answered.elapsed(), 1000);
  ASSERT_TRUE(position.isValid());
  // Each seek moves a second on from where the movie stands: far fewer ran.
  EXPECT_LT(Player().Position(), 60000);
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

// SIGTERM (a log-out), SIGINT and SIGHUP (a closed terminal) end a playing
// player as Exit does, as does the desktop's Quit while a box is open: the
// screen saver's inhibition is given back and the status is 0. SIGPIPE
// (a write to a closed pipe) ends nothing.
TEST_F(BusTest, TerminatedWhilePlayingGivesEverythingBack) {
  constexpr int kQuitWithABoxOpen = 0;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, kQuitWithABoxOpen}) {
    SCOPED_TRACE(signal);
    const qsizetype start = standIn->Saver().Calls().size();
    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start(QStringLiteral(ZEMBA_PLAYER_PATH), {});
    ASSERT_TRUE(player.waitForStarted());
    const QString name = kName + QStringLiteral(".instance%1").arg(player.processId());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return client.interface()->isServiceRegistered(name).value(); }, 20000));
    const QDBusMessage reply = Call(kPlayer, QStringLiteral("OpenUri"),
                                    {QUrl::fromLocalFile(clips::Path("long120.mpg")).toString()}, name);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIn->Saver().Calls().size() == start + 1; }, 20000));
    ::kill(static_cast<pid_t>(player.processId()), SIGPIPE);
    EXPECT_FALSE(player.waitForFinished(300));
    if (signal == kQuitWithABoxOpen) {
      // A subtitle file without its movie: the player shows its box and
      // answers once the box is closed.
      QTemporaryDir dir;
      ASSERT_TRUE(WriteFile(dir.filePath("Alone.sub"), "{10}{50}Hello\r\n"));
      QDBusMessage open = QDBusMessage::createMethodCall(name, QStringLiteral("/org/mpris/MediaPlayer2"),
                                                         kPlayer, QStringLiteral("OpenUri"));
      open.setArguments({QUrl::fromLocalFile(dir.filePath("Alone.sub")).toString()});
      const QDBusPendingCall pending = client.asyncCall(open);
      QTest::qWait(1000);
      EXPECT_FALSE(pending.isFinished());
      const QDBusMessage quit =
          Call(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Quit"), {}, name);
      EXPECT_EQ(quit.type(), QDBusMessage::ReplyMessage) << quit.errorMessage().toStdString();
    } else {
      ::kill(static_cast<pid_t>(player.processId()), signal);
    }
    ASSERT_TRUE(player.waitForFinished(20000));
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 0);
    const QStringList calls = standIn->Saver().Calls().mid(start);
    ASSERT_EQ(calls.size(), 2) << calls.join(", ").toStdString();
    EXPECT_EQ(calls[1], QString(calls[0]).replace(QStringLiteral("Inhibit"), QStringLiteral("UnInhibit")));
  }
}

}  // namespace
