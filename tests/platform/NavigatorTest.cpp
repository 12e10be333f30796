/*
 * Drives the file list, the directory list and the drive box against a small folder tree built on
 * disk anew for each test. The widgets form a chain: the drive box moves the directory list, which
 * hands its folder to the file list, and the drive box follows when the directory list moves by
 * itself. The fixture collects reported errors in a list instead of letting them be displayed, so
 * a test can count them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/DirectoryListBox.h"
#include "platform/DriveComboBox.h"
#include "platform/ErrorBox.h"
#include "platform/FileListBox.h"
#include "support/QtPrinters.h"

namespace {

// The patterns are lower case but must also match names such as b.AVI and clip.MPEG.
const QString kNavigatorMask = QStringLiteral("*.avi;*.asf;*.mpeg;*.mpg;*.sub;*.txt");

class Navigator : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a folder that
    // was not created.
    ASSERT_TRUE(tmp.isValid());
    root = QDir(tmp.path());
    // Five of these eight match the mask and are listed. The others each probe one rule: notes.doc
    // has another extension, .hidden.mpg is hidden, and movie.mpg.bak has a listed extension only
    // in its middle.
    for (const char* name :
         {"b.AVI", "a.mpg", "C.txt", "clip.MPEG", "notes.doc", ".hidden.mpg", "show.asf", "movie.mpg.bak"}) {
      Touch(root.filePath(name));
    }
    // The folder extra.avi fits the mask by name, so it must appear among the folders and not
    // among the files; .cache must appear in neither.
    for (const char* name : {"Movies", "archive", "extra.avi", ".cache"}) root.mkdir(name);
    Touch(root.filePath("Movies/x.sub"));
    Touch(root.filePath("Movies/Y.MPG"));
    SetErrorDisplaySink([this](const QString& text) { errors << text; });
  }
  // The sink holds a pointer to this fixture, so it has to be taken away before the fixture is
  // destroyed.
  void TearDown() override { SetErrorDisplaySink({}); }

  // Opening for writing creates the empty file. The function returns void because ASSERT_TRUE
  // needs that, and a failure leaves only this function, not its caller.
  static void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  }

  // Double-clicks an entry as the user does.
  static void DoubleClick(QListWidget& list, int row) {
    // Item rectangles are in viewport coordinates, so the event goes to the viewport and not to
    // the list itself.
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  }

  // Compares the full path exactly, case included, and gives -1 when no row has it.
  static int RowOf(const TDirectoryListBox& dirs, const QString& path) {
    for (int i = 0; i < dirs.count(); ++i) {
      if (dirs.ItemPath(i) == path) return i;
    }
    return -1;
  }

  QTemporaryDir tmp;
  QDir root;
  QStringList errors;
};

}  // namespace

TEST_F(Navigator, FileListShowsMatchingFilesInCaseInsensitiveOrder) {
  TFileListBox files(nullptr, "flbNavigator");
  EXPECT_EQ(files.objectName(), "flbNavigator");
  EXPECT_EQ(files.Count(), 0);  // empty until it is given a folder
  files.SetMask(kNavigatorMask);
  files.SetDirectory(tmp.path());
  // No folders (extra.avi is one), no hidden files, no other kinds.
  EXPECT_EQ(files.Items(), (QStringList{"a.mpg", "b.AVI", "C.txt", "clip.MPEG", "show.asf"}));

  // A new mask filters the current folder again without another SetDirectory. x.sub lies in
  // Movies, so only C.txt is left.
  files.SetMask("*.sub;*.txt");
  EXPECT_EQ(files.Items(), QStringList{"C.txt"});
}

TEST_F(Navigator, FileListHoldsOneSelectionAndGivesItsPath) {
  TFileListBox files;
  files.SetMask(kNavigatorMask);
  files.SetDirectory(tmp.path());
  EXPECT_EQ(files.ItemIndex(), -1);
  EXPECT_EQ(files.FileName(), QString());

  files.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
  // The second plain click replaces the first selection: row 3, clip.MPEG, is the only one left.
  for (int row : {1, 3}) {
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualItemRect(files.item(row)).center());
  }
  EXPECT_EQ(files.selectedItems().size(), 1);
  EXPECT_EQ(files.ItemIndex(), 3);
  EXPECT_EQ(files.FileName(), root.filePath("clip.MPEG"));

  files.SetSelected(0, true);
  EXPECT_EQ(files.ItemIndex(), 0);
  EXPECT_FALSE(files.Selected(3));
  files.SetSelected(0, false);
  EXPECT_EQ(files.ItemIndex(), -1);

  // Re-reading shows the folder as it is now, with nothing selected.
  files.SetItemIndex(1);
  // The file changes on disk behind the widget; its new name sorts to the same place, so only the
  // text of row 1 differs after the re-read.
  ASSERT_TRUE(QFile::rename(root.filePath("b.AVI"), root.filePath("b.mpg")));
  files.Reread();
  EXPECT_EQ(files.Items(), (QStringList{"a.mpg", "b.mpg", "C.txt", "clip.MPEG", "show.asf"}));
  EXPECT_EQ(files.ItemIndex(), -1);
}

TEST_F(Navigator, PlainListKeepsSortedPlaceAndSelectsWhileDisabled) {
  TFileListBox list(nullptr, "flbVideoFiles");
  list.setEnabled(false);
  // Added out of order on purpose: Add has to find each name's place, which puts b.mpg at index 3.
  for (const char* name : {"b.mpg", "A.mpg", "c.mpg", "B.mpg", "a.mpg"}) list.Add(name);
  // Names equal but for case keep a fixed order: capitals first.
  EXPECT_EQ(list.Items(), (QStringList{"A.mpg", "a.mpg", "B.mpg", "b.mpg", "c.mpg"}));
  list.SetItemIndex(3);
  EXPECT_EQ(list.SelectedName(), "b.mpg");
  EXPECT_EQ(list.FileName(), "b.mpg");  // no folder: the bare name
  for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list.item(i)->text(), list.Item(i));
  EXPECT_TRUE(list.Contains("B.mpg"));
  EXPECT_TRUE(list.Contains("c.mpg"));
  EXPECT_FALSE(list.Contains("C.mpg"));  // case counts
  EXPECT_FALSE(list.Contains("d.mpg"));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_FALSE(list.Contains("A.mpg"));
  EXPECT_TRUE(list.Items().isEmpty());
}

TEST_F(Navigator, DirectoryListStartsAtCurrentFolderAndFeedsFileList) {
  TDirectoryListBox dirs(nullptr, "DirectoryListBox");
  EXPECT_EQ(dirs.objectName(), "DirectoryListBox");
  EXPECT_EQ(dirs.Directory(), QDir::cleanPath(QDir::currentPath()));

  TFileListBox files;
  files.SetMask(kNavigatorMask);
  // Attaching the list passes the current folder on at once, without waiting for the next change.
  dirs.SetFileList(&files);
  EXPECT_EQ(files.Directory(), dirs.Directory());

  dirs.SetDirectory(tmp.path());
  EXPECT_EQ(files.Directory(), dirs.Directory());
  EXPECT_EQ(files.Count(), 5);

  // From the top: the root, each folder down to this one, then the visible
  // subfolders one step further in, letter case ignored.
  const int here = dirs.CurrentDirIndex();
  EXPECT_EQ(dirs.ItemPath(0), QDir::rootPath());
  EXPECT_EQ(dirs.ItemLevel(0), 0);
  EXPECT_EQ(dirs.ItemPath(here), dirs.Directory());
  EXPECT_EQ(dirs.item(here)->text(), QDir(tmp.path()).dirName());
  EXPECT_EQ(dirs.currentRow(), here);
  QStringList subfolders;
  // The rows after the current folder are its subfolders alone, so the loop can run to the end of
  // the list; .cache must be missing.
  for (int i = here + 1; i < dirs.count(); ++i) {
    subfolders << dirs.item(i)->text();
    EXPECT_EQ(dirs.ItemLevel(i), dirs.ItemLevel(here) + 1);
  }
  EXPECT_EQ(subfolders, (QStringList{"archive", "extra.avi", "Movies"}));
}

TEST_F(Navigator, DoubleClickGoesIntoFolderAndBackUp) {
  TDirectoryListBox dirs;
  TFileListBox files;
  files.SetMask(kNavigatorMask);
  dirs.SetFileList(&files);
  dirs.SetDirectory(tmp.path());
  // Read back from the widget, so later comparisons use the path in the form the widget gives it.
  const QString top = dirs.Directory();
  // Created after SetDirectory, so the first double-click accounts for the one signal counted
  // below.
  QSignalSpy changed(&dirs, &TDirectoryListBox::DirectoryChanged);
  dirs.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dirs));

  DoubleClick(dirs, RowOf(dirs, top + "/Movies"));
  EXPECT_EQ(dirs.Directory(), top + "/Movies");
  EXPECT_EQ(files.Items(), (QStringList{"x.sub", "Y.MPG"}));
  EXPECT_EQ(changed.count(), 1);

  // The chain runs from the root down, so the row just before the current folder is its parent.
  DoubleClick(dirs, dirs.CurrentDirIndex() - 1);  // the parent in the chain
  EXPECT_EQ(dirs.Directory(), top);
  EXPECT_EQ(files.Count(), 5);

  // Making a row current does not open it; Return does, and Backspace goes to the parent.
  dirs.setCurrentRow(RowOf(dirs, top + "/archive"));
  QTest::keyClick(&dirs, Qt::Key_Return);
  EXPECT_EQ(dirs.Directory(), top + "/archive");
  QTest::keyClick(&dirs, Qt::Key_Backspace);
  EXPECT_EQ(dirs.Directory(), top);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Navigator, VanishedFolderIsReportedAndListReadAgain) {
  TDirectoryListBox dirs;
  dirs.SetDirectory(tmp.path());
  const QString top = dirs.Directory();
  const int row = RowOf(dirs, top + "/archive");
  ASSERT_GE(row, 0);
  // Removed after the list was read, so its row still stands and can be opened.
  ASSERT_TRUE(root.rmdir("archive"));

  // The failed opening keeps the old folder, reports one error that names the missing one, and
  // reads the list again, which drops the stale row.
  dirs.OpenItem(row);
  EXPECT_EQ(dirs.Directory(), top);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("archive"));
  EXPECT_EQ(RowOf(dirs, top + "/archive"), -1);
}

TEST_F(Navigator, DriveBoxMovesDirectoryListAndFollowsIt) {
  TDirectoryListBox dirs;
  TFileListBox files;
  dirs.SetFileList(&files);
  TDriveComboBox drives(nullptr, "DriveComboBox");
  EXPECT_EQ(drives.objectName(), "DriveComboBox");
  drives.SetDirList(&dirs);
  ASSERT_FALSE(drives.Drives().isEmpty());
  EXPECT_EQ(drives.Drive(), TDriveComboBox::VolumeRootOf(dirs.Directory()));

  dirs.SetDirectory(tmp.path());
  const QString volume = TDriveComboBox::VolumeRootOf(tmp.path());
  EXPECT_EQ(drives.Drive(), volume);
  EXPECT_TRUE(drives.Drives().contains(volume));

  // The box already shows this volume, yet setting it again must still take the directory list
  // from the temporary folder up to the volume's root.
  drives.SetDrive(volume);
  EXPECT_EQ(dirs.Directory(), QDir::cleanPath(volume));
  EXPECT_EQ(files.Directory(), dirs.Directory());
  EXPECT_EQ(dirs.CurrentDirIndex(), RowOf(dirs, dirs.Directory()));
}

TEST_F(Navigator, WidgetsKeepAccessibleRoles) {
  TFileListBox files;
  TDirectoryListBox dirs;
  TDriveComboBox drives;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&files)->role(), QAccessible::List);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&dirs)->role(), QAccessible::List);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&drives)->role(), QAccessible::ComboBox);
}
