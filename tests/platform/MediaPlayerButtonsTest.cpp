// The player's button bar: which buttons can be pressed, what a press does and
// in which order, and the keyboard.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "PlayerFixture.h"
#include "support/Clips.h"

namespace {

// Step, Back and Record stay out of this set, so the tests have kinds that can be enabled without
// being on the bar.
const TButtonSet kVisible{btPlay, btPause, btStop, btNext, btPrev, btEject};

// Leaves the movie open and stopped, with every kind of kVisible shown; which buttons are enabled
// is left for each test to set.
std::unique_ptr<TMediaPlayer> BarWithMovie() {
  auto player = MakeTestPlayer();
  player->SetVisibleButtons(kVisible);
  player->resize(169, 49);
  OpenClip(*player, clips::Path(QStringLiteral("m1_25fps.mpg")));
  return player;
}

TEST(MediaPlayerButtons, AMaskEnablesItsButtonsAndOnlyVisibleOnesShow) {
  auto player = MakeTestPlayer();
  player->SetVisibleButtons(kVisible);
  // A mask holds one bit for each kind, at the kind's own number: 224 = 32 + 64 + 128 sets bits 5,
  // 6 and 7, btStep to btRecord. None of these is in kVisible, so enabling is seen not to depend
  // on showing.
  player->SetEnabledButtons(TButtonSet(224));
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    const auto button = static_cast<TMPBtnType>(kind);
    EXPECT_EQ(player->Button(button)->isEnabled(), kind >= btStep && kind <= btRecord) << kind;
    // The player itself is not shown here, so isVisible() would be false throughout; isVisibleTo()
    // asks whether the button would appear along with its player.
    EXPECT_EQ(player->Button(button)->isVisibleTo(player.get()), kVisible.contains(button)) << kind;
  }
}

TEST(MediaPlayerButtons, OwnActionRunsBeforePostClick) {
  auto player = BarWithMovie();
  player->SetEnabledButtons(TButtonSet(0x01FF));
  std::vector<std::pair<TMPBtnType, TMPModes>> seen;
  // The mode is read inside the signal, not after the click, so each pair holds the state that
  // PostClick's receivers find: Play must already read mpPlaying.
  QObject::connect(player.get(), &TMediaPlayer::PostClick,
                   [&](TMPBtnType button) { seen.emplace_back(button, player->Mode()); });
  QTest::mouseClick(player->Button(btPlay), Qt::LeftButton);
  QTest::mouseClick(player->Button(btPause), Qt::LeftButton);
  player->Click(btNext);
  // Read between the two clicks, because btPrev takes the position back to 0.
  const int endPosition = player->Position();
  player->Click(btPrev);

  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], std::make_pair(btPlay, TMPModes::mpPlaying));
  EXPECT_EQ(seen[1], std::make_pair(btPause, TMPModes::mpPaused));
  EXPECT_EQ(seen[2].first, btNext);
  EXPECT_EQ(endPosition, player->Length());
  EXPECT_EQ(seen[3], std::make_pair(btPrev, TMPModes::mpStopped));
  EXPECT_EQ(player->Position(), 0);
}

TEST(MediaPlayerButtons, DisabledOrHiddenButtonsIgnoreClicks) {
  auto player = BarWithMovie();
  player->SetEnabledButtons(TButtonSet{btPause, btStop, btNext, btPrev, btEject});
  QSignalSpy spy(player.get(), &TMediaPlayer::PostClick);
  QTest::mouseClick(player->Button(btPlay), Qt::LeftButton);
  player->Click(btPlay);
  player->Click(btStep);  // enabled but not visible
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
}

TEST(MediaPlayerButtons, KeyboardMovesFocusAndSpacePressesEnabledOnly) {
  auto player = BarWithMovie();
  // Pause and Stop are visible but disabled: focus may rest on them, yet Space must not press
  // them.
  player->SetEnabledButtons(TButtonSet{btPlay, btNext, btPrev, btEject});
  QSignalSpy spy(player.get(), &TMediaPlayer::PostClick);
  player->show();
  player->setFocus();
  EXPECT_EQ(player->FocusedButton(), btPlay);
  QTest::keyClick(player.get(), Qt::Key_Left);  // the ends do not wrap
  EXPECT_EQ(player->FocusedButton(), btPlay);
  QTest::keyClick(player.get(), Qt::Key_Right);
  EXPECT_EQ(player->FocusedButton(), btPause);
  QTest::keyClick(player.get(), Qt::Key_Space);  // Pause is disabled
  EXPECT_EQ(spy.count(), 0);
  // From Pause the four steps are Stop, Next, Prev and Eject.
  for (int i = 0; i < 4; ++i) QTest::keyClick(player.get(), Qt::Key_Right);
  EXPECT_EQ(player->FocusedButton(), btEject) << "hidden Step, Back and Record are skipped";
  QTest::keyClick(player.get(), Qt::Key_Right);
  EXPECT_EQ(player->FocusedButton(), btEject);
  QTest::keyClick(player.get(), Qt::Key_Space);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<TMPBtnType>(), btEject);
}

}  // namespace
