// The busy cursor over the engine's waits: shown once a wait lasts, gone
// afterwards on every path.

#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <stdexcept>

#include "PlayerFixture.h"
#include "platform/BusyCursor.h"
#include "platform/MediaEngine.h"
#include "platform/core/Errors.h"
#include "platform/testing/EngineTestHooks.h"
#include "support/Clips.h"

namespace {

bool NoOverrideCursor() { return QGuiApplication::overrideCursor() == nullptr; }

// Ticks the guard until it shows the cursor.
bool WaitShown(BusyCursor& busy) {
  return WaitFor(
      [&busy] {
        busy.Tick();
        return busy.Shown();
      },
      2000);
}

TEST(BusyCursor, ShownOnlyOnceTheWaitLastsAndRestoredOnEveryPath) {
  ASSERT_TRUE(NoOverrideCursor());
  {
    BusyCursor busy;
    busy.Tick();
    EXPECT_FALSE(busy.Shown());  // a moment has not passed
    EXPECT_TRUE(NoOverrideCursor());
    ASSERT_TRUE(WaitShown(busy));
    ASSERT_FALSE(NoOverrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.Tick();  // shown once, not stacked
  }
  EXPECT_TRUE(NoOverrideCursor());

  try {
    BusyCursor busy;
    ASSERT_TRUE(WaitShown(busy));
    throw std::runtime_error("the wait failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(NoOverrideCursor());
}

TEST(BusyCursor, AnOpenThatLastsShowsItAndNoOpenLeavesIt) {
  // 10 MB of random bytes: the engine reads 2 MB of them and tries every
  // format before it refuses them, far longer than a moment.
  QTemporaryDir temp;
  const QString garbage = temp.filePath(QStringLiteral("garbage.mpg"));
  QByteArray bytes(10'000'000, Qt::Uninitialized);
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  QFile file(garbage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();

  auto player = MakeTestPlayer();
  const int shownBefore = BusyCursor::TimesShown();
  EXPECT_THROW(OpenClip(*player, garbage), EMCIDeviceError);
  EXPECT_EQ(BusyCursor::TimesShown(), shownBefore + 1);
  EXPECT_TRUE(NoOverrideCursor());

  OpenClip(*player, clips::Path(QStringLiteral("h264_720p.mp4")));
  player->Seek(5000);
  EngineTestHooks::SetSeekDeadline(player->Engine(), 0);
  player->Seek(9000);
  EXPECT_NE(player->Error(), 0);
  EXPECT_TRUE(NoOverrideCursor());
}

}  // namespace
