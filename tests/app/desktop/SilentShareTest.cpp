// A share that stopped answering (a FUSE file system of the suite's own whose
// calls wait until it is released) beside the player: the player starts, its
// window stays live, what does not answer is said once within the deadline,
// and a good movie plays afterwards. The test runs in a mount namespace of its
// own (with_private_mounts.sh) and under a private session bus.

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDir>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <csignal>
#include <memory>

#include "app/PlaybackFixture.h"
#include "app/desktop/DesktopLink.h"
#include "app/desktop/FileDrop.h"
#include "app/desktop/MprisService.h"
#include "platform/DirectoryListBox.h"
#include "platform/DriveComboBox.h"
#include "platform/ErrorBox.h"
#include "platform/core/SilentVolumes.h"
#include "support/Files.h"

namespace {

const QString kName = QStringLiteral("org.mpris.MediaPlayer2.zemba_player");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
// The longest a call into the share may hold the window: the deadline and a
// little for a loaded machine.
constexpr qint64 kMostMs = kVolumeDeadline.count() + 1500;

class SilentShareTest : public PlaybackTest {
 protected:
  // What of the share waits: everything unless told.
  virtual QStringList Mode() const { return {}; }

  void SetUp() override {
    if (qgetenv("ZEMBA_PRIVATE_MOUNTS") != "1") {
      GTEST_SKIP() << "skipped: no /dev/fuse, or no mount namespace of the tests' own to mount it in";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    PlaybackTest::SetUp();
    formsMade = true;
    share = dir.filePath("share");
    release = dir.filePath("release");
    ASSERT_TRUE(QDir().mkpath(share));
    silentfs.setProcessChannelMode(QProcess::ForwardedChannels);
    silentfs.start(QStringLiteral(ZEMBA_SILENTFS_PATH), QStringList{share, release} + Mode());
    ASSERT_TRUE(silentfs.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return MountPointOf(share) == share; }, 5000)) << "not mounted";
  }

  void TearDown() override {
    if (silentfs.state() != QProcess::NotRunning) {
      Release();
      QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), share});
      silentfs.waitForFinished(5000);
    }
    link.reset();
    if (formsMade) PlaybackTest::TearDown();
  }

  // The share answers from now on; the calls stuck in it end.
  void Release() {
    ASSERT_TRUE(WriteFile(release, ""));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !VolumeIsSilent(share); }, 5000));
  }

  QString OnShare(const char* name) const { return share + '/' + QString::fromLatin1(name); }

  QDBusMessage Call(const QString& method, const QVariantList& args, const QString& service = kName) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, kPath, kPlayer, method);
    message.setArguments(args);
    QDBusPendingCall call = client.asyncCall(message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return call.isFinished(); }, 20000)) << method.toStdString();
    return call.reply();
  }

  QTemporaryDir dir;
  QString share;
  QString release;
  QProcess silentfs;
  QDBusConnection client =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
  std::unique_ptr<TDesktopLink> link;
  bool formsMade = false;
};

// The program starts beside the silent share at once: it lists the volumes
// without asking them.
TEST_F(SilentShareTest, TheStartDoesNotWaitOnTheShare) {
  // This process holds the first name: the program takes one of its own.
  link = std::make_unique<TDesktopLink>(*MainForm, QDBusConnection::sessionBus());
  QProcess player;
  player.setProcessChannelMode(QProcess::ForwardedChannels);
  QElapsedTimer clock;
  clock.start();
  player.start(QStringLiteral(ZEMBA_PLAYER_PATH), {});
  ASSERT_TRUE(player.waitForStarted());
  const QString name = kName + QStringLiteral(".instance%1").arg(player.processId());
  // Its windows are made before it takes its name on the bus.
  EXPECT_TRUE(QTest::qWaitFor([&] { return client.interface()->isServiceRegistered(name).value(); }, 10000));
  EXPECT_LT(clock.elapsed(), 5000);
  ::kill(static_cast<pid_t>(player.processId()), SIGTERM);
  EXPECT_TRUE(player.waitForFinished(10000));
  EXPECT_EQ(player.exitCode(), 0);

  // In this process too: the drive box lists the share, asking nothing.
  clock.restart();
  OpenForm->DriveComboBox->Reread();
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_TRUE(OpenForm->DriveComboBox->Drives().contains(share));
}

// The navigator, a drop and OpenUri on the silent share come back within the
// deadline, the first with the one message; after them a good movie plays.
TEST_F(SilentShareTest, CallsIntoTheShareAreGivenUpAtTheDeadlineOnce) {
  link = std::make_unique<TDesktopLink>(*MainForm, QDBusConnection::sessionBus());
  const QString silentMessage = QStringLiteral("The volume \"%1\" does not answer").arg(share);

  QElapsedTimer clock;
  clock.start();
  RunGuarded([&] { OpenForm->DirectoryListBox->SetDirectory(share); });
  EXPECT_LT(clock.elapsed(), kMostMs);
  EXPECT_GE(clock.elapsed(), kVolumeDeadline.count() - 100);
  EXPECT_EQ(errors, QStringList{silentMessage + '.'});
  EXPECT_NE(OpenForm->DirectoryListBox->Directory(), share);

  // While the share stays silent, each later call is refused at once; a drop
  // of its files says so once.
  errors.clear();
  clock.restart();
  const TDropReport report = AddDroppedFiles(
      {OnShare("movie.mpg"), OnShare("movie.sub"), OnShare("other.mpg")}, TAfterDrop::AddAndPlay);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(errors, QStringList{silentMessage + '.'});
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 0);

  clock.restart();
  const QDBusMessage reply =
      Call(QStringLiteral("OpenUri"), {QUrl::fromLocalFile(OnShare("movie.mpg")).toString()});
  EXPECT_LT(clock.elapsed(), 1000);
  ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(reply.errorMessage(), silentMessage);

  // Adding a subtitle file through the navigator, and the engine's check.
  clock.restart();
  MainForm->mpVideoPlayer->SetFileName(OnShare("movie.mpg"));
  RunGuarded([&] { MainForm->mpVideoPlayer->Open(); });
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors.back().contains(silentMessage)) << Shown();

  // The window answered all along; a good movie plays.
  Release();
  errors.clear();
  const QDBusMessage played =
      Call(QStringLiteral("OpenUri"), {QUrl::fromLocalFile(clips::Path("m1_25fps.mpg")).toString()});
  EXPECT_EQ(played.type(), QDBusMessage::ReplyMessage) << played.errorMessage().toStdString();
  EXPECT_EQ(Loaded(), "m1_25fps.mpg");
  EXPECT_TRUE(IsPlaying(Player()));
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

void Select(const QString& path) {
  OpenForm->flbVideoFiles->SetItemIndex(OpenForm->flbVideoFiles->IndexOf(QFileInfo(path).fileName()));
}

// A share whose files can be looked at but not read: the engine's open is
// given up at the deadline and the engine left behind in its read; while it
// waits there, a load from that share is refused at once with the same words,
// and no further engine is left behind.
class SilentReadsTest : public SilentShareTest {
 protected:
  QStringList Mode() const override { return {QStringLiteral("reads")}; }
};

int Threads() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(SilentReadsTest, AnEngineLeftWaitingOnTheShareRefusesItsNextLoadsAtOnce) {
  List({OnShare("movie.mpg"), clips::Path("m1_25fps.mpg")});
  const QString tooLong =
      QStringLiteral("Cannot open \"%1\": reading it took too long; it is not a movie that can be played.")
          .arg(OnShare("movie.mpg"));
  QElapsedTimer clock;
  clock.start();
  Select(OnShare("movie.mpg"));
  RunGuarded([] { OpenForm->PlaySelected(); });
  EXPECT_LT(clock.elapsed(), kMostMs + 1000);
  EXPECT_EQ(errors, QStringList{tooLong});
  const int threads = Threads();

  for (int i = 0; i < 10; ++i) {
    clock.restart();
    Select(OnShare("movie.mpg"));
    RunGuarded([] { OpenForm->PlaySelected(); });
    EXPECT_LT(clock.elapsed(), 500);
  }
  EXPECT_EQ(errors.size(), 11);
  EXPECT_EQ(errors.back(), tooLong);
  EXPECT_LE(Threads(), threads + 2);

  // A movie elsewhere plays meanwhile, and the share's again once it answers.
  errors.clear();
  Play(clips::Path("m1_25fps.mpg"));
  Release();
  EXPECT_TRUE(errors.isEmpty()) << Shown();
}

}  // namespace
