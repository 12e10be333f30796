#pragma once
// Bad input through the program's real windows: files made in a temporary
// folder, added with the play list's navigator and "Add", played with "OK",
// and afterwards a good movie that must still load and play.

#include <fcntl.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "platform/core/PlayerState.h"
#include "playlist/PlayListFixture.h"
#include "support/Files.h"
#include "support/QtPrinters.h"

// Writes bytes under a raw file name (any bytes but "/" and NUL).
inline bool WriteRaw(const QByteArray& path, const QByteArray& content) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written =
      ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size();
  return ::close(fd) == 0 && written;
}

class RobustnessTest : public PlayListTest {
 protected:
  void TearDown() override {
    PlayListTest::TearDown();
    // Names that are not valid UTF-8 escape QTemporaryDir's own clean-up.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder.path()).toStdString()),
                                ignored);
  }

  // The superuser reads and writes whatever the permissions say.
  static bool PermissionsBind() { return geteuid() != 0; }

  // The play-list window open, the listed movie selected, "OK" pressed.
  void PressOk(const QString& listed) {
    if (!MainForm->mnOpen->isChecked()) MainForm->mnOpen->trigger();
    Select(listed);
    OpenForm->btOK->click();
  }

  // Runs the main window's update tick now, as its timer does when it fires;
  // used straight after a tick waited for, instead of waiting a second more.
  static void TickNow() {
    ASSERT_TRUE(QMetaObject::invokeMethod(MainForm->tmUpdate, "timeout", Qt::DirectConnection));
  }

  // Every box shown so far, the error display's and the program's own.
  QStringList Boxes() const { return errors + messages; }
  std::string BoxText() const { return Boxes().join(QStringLiteral(" | ")).toStdString(); }

  // The program goes on: a good movie added now loads and plays, and no box
  // comes up for it.
  void ExpectAGoodMovieStillPlays() {
    const qsizetype before = Boxes().size();
    const QString path = Put("m1_25fps.mpg", QStringLiteral("zz good.mpg"));
    Add(QStringLiteral("zz good.mpg"));
    PressOk(QStringLiteral("zz good.mpg"));
    EXPECT_EQ(Boxes().size(), before) << BoxText();
    TMediaPlayer& player = *MainForm->mpVideoPlayer;
    EXPECT_EQ(player.FileName(), path);
    EXPECT_TRUE(IsPlaying(player));
    EXPECT_EQ(MainForm->lbResolution->text(), "320x240");
    EXPECT_TRUE(QTest::qWaitFor([&player] { return player.Position() >= 200; }, 5000))
        << "the good movie did not advance";
  }
};
