// The engine's failures on the real engine: a load it refuses, seeks it does
// not finish, options it rejects and the steps of its start that can fail.

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <cmath>
#include <functional>

#include "PlayerFixture.h"
#include "platform/MediaEngine.h"
#include "platform/MpvHandle.h"
#include "platform/VideoRenderer.h"
#include "platform/core/Errors.h"
#include "platform/testing/EngineTestHooks.h"
#include "support/Clips.h"

namespace {

// The message of the error that `action` raises; empty when it raises none.
QString Raised(const std::function<void()>& action) {
  try {
    action();
  } catch (const EMCIDeviceError& e) {
    return e.message();
  }
  return {};
}

TEST(EngineFailure, ARefusedLoadFailsAtOnceWithTheEnginesReason) {
  auto player = MakeTestPlayer();
  const QString path = clips::Path(QStringLiteral("m1_25fps.mpg"));
  // The engine refuses a load command with a flag it does not know.
  EngineTestHooks::SetLoadArguments(player->Engine(), {"no-such-flag"});
  EXPECT_EQ(
      Raised([&] { OpenClip(*player, path); }),
      QStringLiteral("Cannot open \"%1\": the playback engine refused it: invalid parameter").arg(path));
  EXPECT_FALSE(player->IsOpen());

  EngineTestHooks::SetLoadArguments(player->Engine(), {});
  OpenClip(*player, path);
  EXPECT_EQ(player->Length(), 4000);
}

TEST(EngineFailure, ASeekNotFinishedInTimeIsAnErrorAndThePositionIsTheEngines) {
  auto player = MakeTestPlayer();
  OpenClip(*player, clips::Path(QStringLiteral("m1_25fps.mpg")));
  MediaEngine& engine = player->Engine();
  const auto enginePosition = [&engine] {
    return static_cast<int32_t>(std::floor(engine.EngineSeconds() * 1000.0 + 1e-6));
  };
  // A deadline that has passed before the engine can answer.
  EngineTestHooks::SetSeekDeadline(engine, 0);

  player->Seek(3000);
  EXPECT_NE(player->Error(), 0);
  EXPECT_NE(player->Position(), 3000);
  EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
  // The seek lands later; the position follows the engine, as it reports it.
  EXPECT_TRUE(
      WaitFor([&] { return player->Position() == enginePosition() && player->Position() > 2900; }, 5000))
      << player->Position() << " engine " << enginePosition();

  player->SeekToEnd();
  EXPECT_NE(player->Error(), 0);
  EXPECT_NE(player->Position(), player->Length());
  // Settles: the engine reaches the end before the next seek is asked for.
  WaitFor([&] { return enginePosition() > 3900; }, 5000);

  EngineTestHooks::SetSeekDeadline(engine, 5.0);
  player->Seek(1000);
  EXPECT_EQ(player->Error(), 0);
  EXPECT_EQ(player->Position(), 1000);
  player->SeekToEnd();
  EXPECT_EQ(player->Error(), 0);
  EXPECT_EQ(player->Position(), player->Length());
}

struct StartCase {
  const char* name;
  std::function<void()> start;
  QString message;
};

TEST(EngineFailure, EachStepOfTheStartThatFailsRaisesWhatFailed) {
  const StartCase cases[] = {
      {"OptionRejected",
       [] {
         MpvHandle({{"terminal", "no"}, {"keep-open", "sometimes"}});
       },
       QStringLiteral("The playback engine refused the option keep-open=sometimes: error setting option")},
      // Asked for its list of audio devices, the engine ends its start instead.
      {"InitialiseFails",
       [] {
         MpvHandle({{"terminal", "no"}, {"audio-device", "help"}});
       },
       QStringLiteral("The playback engine could not be started: invalid parameter")},
      {"RenderContextFails",
       [] {
         MpvHandle handle({{"terminal", "no"}, {"vo", "libmpv"}});
         VideoRenderer first(handle.get());
         // The engine takes one render context only.
         VideoRenderer second(handle.get());
       },
       QStringLiteral("The video output could not be started: something happened")},
      {"CreateFails",
       [] {
         EngineTestHooks::FailStarts(0);
         const auto restore = qScopeGuard([] { EngineTestHooks::FailStarts(-1); });
         MakeTestPlayer();
       },
       QStringLiteral("The playback engine could not be started")},
      // A measuring player starts its engine with the first movie it measures.
      {"MeasuringEngineFailsAtItsFirstMovie",
       [] {
         TMediaPlayer help(nullptr, TMediaPlayerOptions{QStringLiteral("null"), true});
         EngineTestHooks::FailStarts(0);
         const auto restore = qScopeGuard([] { EngineTestHooks::FailStarts(-1); });
         help.SetFileName(clips::Path(QStringLiteral("m1_25fps.mpg")));
         help.Open();
       },
       QStringLiteral("The playback engine could not be started")},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Raised(c.start).toStdString(), c.message.toStdString());
  }
  // Nothing of a failed start stays behind: a player starts and plays.
  auto player = MakeTestPlayer();
  OpenClip(*player, clips::Path(QStringLiteral("m1_25fps.mpg")));
  EXPECT_EQ(player->Length(), 4000);
}

}  // namespace
