// Calls into a volume that may not answer: the table of mounts, and the
// deadline that a stuck call is given up at.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <chrono>
#include <future>

#include "platform/core/SilentVolumes.h"

namespace {

using namespace std::chrono_literals;

TEST(SilentVolumes, TheTableOfMountsNamesTheVolumeOfAPath) {
  const QByteArray table =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "30 22 0:25 / /mnt/my\\040share rw,nosuid - fuse.sshfs me@host:/films rw,user_id=0\n"
      "31 22 0:26 / /mnt/my rw master:3 - nfs4 server:/export rw\n"
      "broken line\n";
  const QList<TMount> mounts = ParseMountInfo(table);
  ASSERT_EQ(mounts.size(), 3);
  EXPECT_EQ(mounts[1].point, "/mnt/my share");
  EXPECT_EQ(mounts[1].type, "fuse.sshfs");
  EXPECT_EQ(mounts[1].source, "me@host:/films");
  const std::pair<const char*, const char*> cases[] = {
      {"/mnt/my share/a.mpg", "/mnt/my share"},
      {"/mnt/my share", "/mnt/my share"},
      {"/mnt/my/x", "/mnt/my"},
      {"/mnt/myself/x", "/"},
      {"/home/a.mpg", "/"},
      {"/mnt/my/../my share/b", "/mnt/my share"},
  };
  for (const auto& [path, point] : cases) {
    EXPECT_EQ(MountPointOf(QString::fromUtf8(path), mounts), QString::fromUtf8(point)) << path;
  }
}

// A call that does not end in time is given up; while it is stuck, calls into
// the same volume are refused at once; once it ends, the volume is asked again.
TEST(SilentVolumes, AStuckCallIsGivenUpAtTheDeadlineAndHoldsItsVolume) {
  EXPECT_EQ(AskVolumeFor<int>(QStringLiteral("/"), [] { return 7; }), 7);

  const QString path = QStringLiteral("/tmp/silent-volume-test");
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  int ticks = 0;
  QElapsedTimer clock;
  clock.start();
  EXPECT_THROW(AskVolume(
                   path, [released] { released.wait(); }, [&ticks] { ++ticks; }, 300ms),
               EVolumeSilent);
  EXPECT_GE(clock.elapsed(), 290);
  EXPECT_GT(ticks, 3);
  EXPECT_TRUE(VolumeIsSilent(path));

  clock.restart();
  try {
    AskVolume(path, [] {});
    ADD_FAILURE() << "a silent volume was asked again";
  } catch (const EVolumeSilent& e) {
    EXPECT_TRUE(e.message().endsWith(QStringLiteral("\" does not answer"))) << e.message().toStdString();
  }
  EXPECT_LT(clock.elapsed(), 100);

  release->set_value();
  for (int i = 0; i < 100 && VolumeIsSilent(path); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(VolumeIsSilent(path));
  EXPECT_THROW(AskVolume(path, [] { throw EInOutError(QStringLiteral("read error")); }), EInOutError);
}

}  // namespace
