// Files dropped onto the program's windows.

#include <QCoreApplication>
#include <QMimeData>
#include <QPushButton>
#include <vector>

#include "platform/DirectoryListBox.h"
#include "platform/core/FolderFiles.h"
#include "platform/core/PlayerState.h"
#include "playlist/AddFiles.h"
#include "playlist/PlayListFixture.h"
#include "support/Files.h"
#include "windows/FullScreen.h"
#include "windows/NormalScreen.h"

namespace {

class DropTest : public PlayListTest {
 protected:
  // Drags `urls` over a window (the play list's unless told) and drops them;
  // true when the window accepted the drag.
  bool Drop(const QList<QUrl>& urls, QWidget* window = OpenForm) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // The files are added once the drop is over.
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }

  QUrl File(const QString& name) const { return QUrl::fromLocalFile(folder.filePath(name)); }
};

// Two movies, an AVI file and a subtitle file dropped in one go (the
// subtitle file first) end as four Adds in the navigator would.
TEST_F(DropTest, AddsEachFileAsTheNavigatorsAdd) {
  Put("m1_25fps.mpg", "Matrix.mpg");
  Put("wmv2.asf", "Alien.asf");
  Put("m4_23976.avi", "Brazil.avi");
  ASSERT_TRUE(WriteFile(folder.filePath("Matrix.sub"), "{10}{50}Hello\r\n"));

  ASSERT_TRUE(Drop({File("Matrix.sub"), File("Matrix.mpg"), File("Brazil.avi"), File("Alien.asf")}));

  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), (QStringList{"Alien.asf", "Brazil.mpg", "Matrix.mpg"}));
  EXPECT_EQ(OpenForm->flbSubtitles->Items(), QStringList{"Matrix.sub"});
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("Brazil.avi")));
  ASSERT_NE(FindMovByFileName(OpenForm->MovList, "Brazil.mpg"), nullptr);
  EXPECT_EQ(FindMovByFileName(OpenForm->MovList, "Brazil.mpg")->Data.MovFilePath,
            folder.filePath("Brazil.mpg"));
  EXPECT_EQ(OpenForm->Subs.SubList().Size(), 1u);
  // The last Add, of the subtitle file, selected it and its movie.
  EXPECT_EQ(OpenForm->flbVideoFiles->SelectedName(), "Matrix.mpg");
  EXPECT_EQ(OpenForm->flbSubtitles->SelectedName(), "Matrix.sub");
  EXPECT_TRUE(OpenForm->flbVideoFiles->isEnabled());
  EXPECT_TRUE(OpenForm->flbSubtitles->isEnabled());
  EXPECT_TRUE(MainForm->mnShowSub->isEnabled());
  // The navigator went to the files' folder, as the user would have.
  EXPECT_EQ(OpenForm->DirectoryListBox->Directory(), QDir(folder.path()).canonicalPath());
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  // Dropped again: the same silent refusals as a second Add.
  ASSERT_TRUE(Drop({File("Matrix.mpg"), File("Matrix.sub")}));
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 3);
  EXPECT_EQ(OpenForm->flbSubtitles->Count(), 1);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DropTest, RefusesAsAddDoes) {
  ASSERT_TRUE(WriteFile(folder.filePath("Alone.sub"), "{10}{50}Hello\r\n"));
  Put("m4_23976.avi", "Taken.avi");
  Put("m1_25fps.mpg", "Taken.mpg");
  ASSERT_TRUE(Drop({File("Alone.sub"), File("Taken.avi")}));
  EXPECT_EQ(messages, (QStringList{kRenameFailedMessage, kUnpairedSubtitleMessage}));
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 0);
  EXPECT_EQ(OpenForm->flbSubtitles->Count(), 0);
}

TEST_F(DropTest, IgnoresFoldersRemoteAddressesAndKindsTheNavigatorHides) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Folder.mpg")));
  ASSERT_TRUE(WriteFile(folder.filePath("notes.doc"), "x"));
  EXPECT_FALSE(Drop({File("Folder.mpg"), QUrl(QStringLiteral("https://example.org/Film.mpg"))}));
  EXPECT_TRUE(Drop({File("notes.doc")}));
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 0);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Onto the main window or a video window: added the same way, and the first
// dropped movie plays as "OK" plays it, once at least one movie was added.
TEST_F(DropTest, OntoTheMainAndVideoWindowsAddsAndPlaysTheFirstMovie) {
  Put("m1_25fps.mpg", "Matrix.mpg");
  Put("m4_23976.avi", "Brazil.avi");
  ASSERT_TRUE(WriteFile(folder.filePath("Matrix.sub"), "{10}{50}Hello\r\n"));
  const std::vector<std::pair<const char*, QWidget*>> windows{
      {"main", MainForm}, {"normal video", NormalScreenForm}, {"full-screen video", FullScreenForm}};
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    OpenForm->flbVideoFiles->Clear();
    OpenForm->flbSubtitles->Clear();
    // Dropped in this order: Brazil.avi is the first movie, listed as Brazil.mpg.
    const QString brazil = QFileInfo::exists(folder.filePath("Brazil.avi")) ? "Brazil.avi" : "Brazil.mpg";
    ASSERT_TRUE(Drop({File("Matrix.sub"), File(brazil), File("Matrix.mpg")}, window));
    EXPECT_EQ(OpenForm->flbVideoFiles->Items(), (QStringList{"Brazil.mpg", "Matrix.mpg"}));
    EXPECT_EQ(OpenForm->flbSubtitles->Items(), QStringList{"Matrix.sub"});
    EXPECT_EQ(Playing(), "Brazil.mpg");
    EXPECT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  // Nothing new among the movies: nothing else starts.
  ASSERT_TRUE(Drop({File("Matrix.mpg")}, MainForm));
  EXPECT_EQ(Playing(), "Brazil.mpg");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A drop of many files of one folder lists them at list speed: the folder is
// read once, not once for each file, and the renamed AVI files are shown in
// the navigator under their new names without reading it again.
TEST_F(DropTest, ManyFilesOfOneFolderReadTheFolderOnce) {
  QList<QUrl> urls;
  QStringList expected;
  for (int i = 0; i < 400; ++i) {
    const QString name =
        QStringLiteral("movie %1.%2").arg(i, 3, 10, QChar(u'0')).arg(i % 4 == 0 ? "avi" : "mpg");
    ASSERT_TRUE(WriteFile(folder.filePath(name), ""));
    urls << File(name);
    expected << QString(name).replace(".avi", ".mpg");
  }
  ASSERT_TRUE(WriteFile(folder.filePath("movie 001.sub"), "{10}{50}Hello\r\n"));
  urls << File("movie 001.sub");
  const int readsBefore = FolderReads();

  ASSERT_TRUE(Drop(urls));

  EXPECT_EQ(FolderReads() - readsBefore, 1);
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), expected);
  EXPECT_EQ(OpenForm->flbSubtitles->Items(), QStringList{"movie 001.sub"});
  QStringList navigator = expected;
  navigator << "movie 001.sub";
  SortFileNames(navigator);
  EXPECT_EQ(OpenForm->flbNavigator->Items(), navigator);
  // The navigator lists what reading the folder now lists.
  OpenForm->flbNavigator->Reread();
  EXPECT_EQ(OpenForm->flbNavigator->Items(), navigator);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Thirty subtitle files without their movies: one box names them all.
TEST_F(DropTest, UnpairedSubtitleFilesOfADropAreToldInOneBox) {
  QList<QUrl> urls;
  for (int i = 0; i < 30; ++i) {
    const QString name = QStringLiteral("alone %1.txt").arg(i, 2, 10, QChar(u'0'));
    ASSERT_TRUE(WriteFile(folder.filePath(name), "{10}{50}Hello\r\n"));
    urls << File(name);
  }
  ASSERT_TRUE(Drop(urls));
  ASSERT_EQ(messages.size(), 1) << messages.join("\n---\n").toStdString();
  EXPECT_TRUE(messages[0].startsWith(kUnpairedSubtitleMessage + "\n\nalone 00.txt\nalone 01.txt\n"));
  EXPECT_TRUE(messages[0].endsWith("alone 19.txt\n(and 10 more)")) << messages[0].toStdString();
  EXPECT_EQ(OpenForm->flbSubtitles->Count(), 0);
}

}  // namespace
