// Renaming never replaces a file, a folder or anything else at the target.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/ExclusiveRename.h"
#include "support/Files.h"
#include "support/ReadOnlyFolder.h"

namespace {

TEST(ExclusiveRename, MovesOnlyWhenTheTargetIsFree) {
  QTemporaryDir dir;
  const QString from = dir.filePath("a.avi");
  ASSERT_TRUE(WriteFile(from, "movie"));
  ASSERT_TRUE(WriteFile(dir.filePath("taken.mpg"), "other"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mpg"));

  // A refusal must leave both ends as they were, so the target is read back after each attempt and
  // the source once after both.
  EXPECT_FALSE(RenameWithoutReplacing(from, dir.filePath("taken.mpg")));
  EXPECT_EQ(ReadFile(dir.filePath("taken.mpg")), "other");
  EXPECT_FALSE(RenameWithoutReplacing(from, dir.filePath("folder.mpg")));
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.mpg")).isDir());
  EXPECT_EQ(ReadFile(from), "movie");

  // The successful move comes last because it uses up a.avi, which both refusals above need as
  // their source.
  EXPECT_TRUE(RenameWithoutReplacing(from, dir.filePath("a.mpg")));
  EXPECT_FALSE(QFile::exists(from));
  EXPECT_EQ(ReadFile(dir.filePath("a.mpg")), "movie");
}

TEST(ExclusiveRename, AReadOnlyFolderChangesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(WriteFile(dir.filePath("b.avi"), "movie"));
  {
    // The guard lives only in this block, so the checks below run after it is gone. Where it does
    // not hold, the rename could succeed, hence the skip.
    const ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.Held()) GTEST_SKIP() << "the folder cannot be made read-only for the superuser here";
    EXPECT_FALSE(RenameWithoutReplacing(dir.filePath("b.avi"), dir.filePath("b.mpg")));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("b.mpg")));
  EXPECT_EQ(ReadFile(dir.filePath("b.avi")), "movie");
}

}  // namespace
