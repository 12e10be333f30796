// The files of a drop: local files only, movies first.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "playlist/core/DroppedFiles.h"
#include "support/Files.h"

namespace {

TEST(DroppedFilesTest, LocalFilesOnlyMoviesFirst) {
  QTemporaryDir dir;
  for (const char* name : {"b.sub", "a.mpg", "c.TXT", "d.avi"}) {
    ASSERT_TRUE(WriteFile(dir.filePath(QString::fromLatin1(name)), "x"));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mpg")));
  const auto local = [&](const char* name) {
    return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name)));
  };
  const QStringList files =
      DroppedFiles({local("b.sub"), QUrl(QStringLiteral("https://example.org/e.mpg")), local("a.mpg"),
                    local("folder.mpg"), local("c.TXT"), local("missing.mpg"), local("d.avi")});
  EXPECT_EQ(files, (QStringList{dir.filePath("a.mpg"), dir.filePath("d.avi"), dir.filePath("b.sub"),
                                dir.filePath("c.TXT")}));
}

}  // namespace
