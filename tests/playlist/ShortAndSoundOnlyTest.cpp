// Movies that the engine plays but that have no whole second or no picture:
// a half-second clip, a one-frame clip and a sound-only clip play from the
// play list without an error box, with read-outs that say what they are.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "PlayListFixture.h"
#include "platform/core/PlayerState.h"
#include "windows/JumpFrame.h"

namespace {

class ShortAndSoundOnly : public PlayListTest {
 protected:
  // Adds the clip under `name` and plays it with "OK"; returns its path.
  QString PlayClip(const char* clip, const QString& name) {
    const QString path = Put(clip, name);
    Add(name);
    MainForm->mnOpen->trigger();
    Select(name);
    OpenForm->btOK->click();
    return path;
  }

  std::string Boxes() const { return (errors + messages).join(u'|').toStdString(); }
};

TEST_F(ShortAndSoundOnly, AHalfSecondClipPlaysWithItsRealRates) {
  const QString path = PlayClip("short05.mpg", QStringLiteral("short.mpg"));
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  EXPECT_TRUE(errors.isEmpty() && messages.isEmpty()) << Boxes();
  EXPECT_TRUE(IsPlaying(player));
  ASSERT_LT(player.Length(), 1000);
  EXPECT_EQ(MainForm->lbResolution->text(), "320x240");
  // Frames a second at the clip's frame duration, near its 25.
  EXPECT_EQ(MainForm->lbFrmsPerSec->text(), QString::number(1000 / MainForm->MsPerFrame));
  EXPECT_NEAR(MainForm->lbFrmsPerSec->text().toInt(), 25, 2);
  const qint64 kb = (QFileInfo(path).size() + 1023) / 1024;
  EXPECT_EQ(MainForm->lbKbPerSec->text(), QString::number(kb * 1000 / player.Length()));
  EXPECT_GT(MainForm->lbKbPerSec->text().toInt(), kb);  // more than its size: it lasts under a second
}

TEST_F(ShortAndSoundOnly, ASoundOnlyClipPlaysWithoutPictureOrFrames) {
  PlayClip("audioonly.mpg", QStringLiteral("sound.mpg"));
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  EXPECT_TRUE(errors.isEmpty() && messages.isEmpty()) << Boxes();
  EXPECT_TRUE(IsPlaying(player));
  EXPECT_EQ(MainForm->lbResolution->text(), "none");
  EXPECT_EQ(MainForm->MsPerFrame, 0);
  EXPECT_EQ(MainForm->lbFrmsPerSec->text(), "0");
  EXPECT_GT(MainForm->lbKbPerSec->text().toInt(), 0);

  // Frames mode: no frames, so frame 0 of 0; the bar still follows the time.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.Position() > 300; }));
  MainForm->mnDisModFrames->trigger();
  EXPECT_EQ(MainForm->Label2->text(), "Current Frame:");
  EXPECT_EQ(MainForm->lbCurrent->text(), "0");
  EXPECT_EQ(MainForm->lbTotal->text(), "0");
  WaitForUpdateTick();  // a tick of the update loop refreshes in frames mode
  EXPECT_EQ(MainForm->lbCurrent->text(), "0");
  EXPECT_GT(MainForm->pbProgress->value(), 300);

  // Jump to frame: its total is 0 frames; frame 0 is the start, any other
  // frame lies outside the movie and is refused, and playback goes on.
  MainForm->mnJumpFrame->trigger();
  EXPECT_EQ(JumpFrameForm->lbFrame->text(), "0");
  EXPECT_EQ(JumpFrameForm->edFrame->text(), "0");
  const int32_t before = player.Position();
  JumpFrameForm->edFrame->setText(QStringLiteral("50"));
  JumpFrameForm->btJump->click();
  EXPECT_NE(player.Error(), 0);
  EXPECT_GE(player.Position(), before);
  EXPECT_TRUE(IsPlaying(player));
  MainForm->mnJumpFrame->trigger();
  JumpFrameForm->edFrame->setText(QStringLiteral("0"));
  JumpFrameForm->btJump->click();
  EXPECT_EQ(player.Error(), 0);
  EXPECT_LT(player.Position(), 300);
  EXPECT_TRUE(IsPlaying(player));
  EXPECT_TRUE(errors.isEmpty() && messages.isEmpty()) << Boxes();
}

// One picture lasts one frame: a real length, however short.
TEST_F(ShortAndSoundOnly, AOneFrameClipPlaysForItsFrame) {
  PlayClip("oneframe.mpg", QStringLiteral("one.mpg"));
  TMediaPlayer& player = *MainForm->mpVideoPlayer;
  EXPECT_TRUE(errors.isEmpty() && messages.isEmpty()) << Boxes();
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.Length(), 40);
  EXPECT_EQ(MainForm->lbResolution->text(), "320x240");
}

}  // namespace
