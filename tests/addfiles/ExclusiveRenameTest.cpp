// Renaming never replaces a file, a folder or anything else at the target.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ExclusiveRename.h"

namespace {

// ASSERT_TRUE returns only from this helper, which must therefore be void; the calling test runs
// on after a failed open. The content is flushed when file goes out of scope.
void Write(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// A file that can't be opened reads as empty, so comparing with non-empty content also fails when
// the file is missing.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ExclusiveRename, MovesOnlyWhenTheTargetIsFree) {
  QTemporaryDir dir;
  const QString from = dir.filePath("a.avi");
  Write(from, "movie");
  Write(dir.filePath("taken.mpg"), "other");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mpg"));

  EXPECT_FALSE(RenameWithoutReplacing(from, dir.filePath("taken.mpg")));
  EXPECT_EQ(Read(dir.filePath("taken.mpg")), "other");
  EXPECT_FALSE(RenameWithoutReplacing(from, dir.filePath("folder.mpg")));
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.mpg")).isDir());
  // Both refusals must leave the source intact, as the rename below still needs it.
  EXPECT_EQ(Read(from), "movie");

  EXPECT_TRUE(RenameWithoutReplacing(from, dir.filePath("a.mpg")));
  EXPECT_FALSE(QFile::exists(from));
  EXPECT_EQ(Read(dir.filePath("a.mpg")), "movie");
}

TEST(ExclusiveRename, AReadOnlyFolderChangesNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  QTemporaryDir dir;
  Write(dir.filePath("b.avi"), "movie");
  // Renaming needs write permission on the folder, not on the file; the execute bit keeps b.avi
  // reachable.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_FALSE(RenameWithoutReplacing(dir.filePath("b.avi"), dir.filePath("b.mpg")));
  // Write permission comes back so that QTemporaryDir can delete the folder's content.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Read(dir.filePath("b.avi")), "movie");
}

}  // namespace
