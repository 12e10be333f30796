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
  // The files are really written, because a drop keeps only what exists on the disk: missing.mpg
  // below is left out.
  for (const char* name : {"b.sub", "a.mpg", "c.TXT", "d.avi"}) {
    ASSERT_TRUE(WriteFile(dir.filePath(QString::fromLatin1(name)), "x"));
  }
  // A folder with a movie's extension shows that the name alone does not let an entry in.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mpg")));
  const auto local = [&](const char* name) {
    return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name)));
  };
  // Seven addresses go in and four come out: the web address, the folder and the missing file drop
  // away. Within each kind the order of the drop stays, a.mpg before d.avi and b.sub before c.TXT.
  const QStringList files =
      DroppedFiles({local("b.sub"), QUrl(QStringLiteral("https://example.org/e.mpg")), local("a.mpg"),
                    local("folder.mpg"), local("c.TXT"), local("missing.mpg"), local("d.avi")});
  EXPECT_EQ(files, (QStringList{dir.filePath("a.mpg"), dir.filePath("d.avi"), dir.filePath("b.sub"),
                                dir.filePath("c.TXT")}));
}

// Movies before subtitle files, and the files of one folder together, so that
// the navigator lists each folder once for each kind.
TEST(DroppedFilesTest, AddingOrderGroupsKindsThenFolders) {
  // /a/4.avi moves up to join /a/1.mpg, and /b/7.mpg joins /b/2.mpg ahead of /c/6.mpg. The
  // subtitle files of /a and /b follow once the movies are done.
  const QStringList dropped{"/a/1.mpg", "/b/2.mpg", "/a/3.sub", "/a/4.avi",
                            "/b/5.txt", "/c/6.mpg", "/b/7.mpg"};
  EXPECT_EQ(InAddingOrder(dropped), (QStringList{"/a/1.mpg", "/a/4.avi", "/b/2.mpg", "/b/7.mpg", "/c/6.mpg",
                                                 "/a/3.sub", "/b/5.txt"}));
}

TEST(DroppedFilesTest, RefusalsOfADropAreToldTogether) {
  const QString message = QStringLiteral("No movie.\nSecond line");
  // A single refused file gets the message alone; from two on, a blank line and the names follow
  // it.
  EXPECT_EQ(RefusalText(message, {"a.sub"}), message);
  EXPECT_EQ(RefusalText(message, {"a.sub", "b.txt"}), message + "\n\na.sub\nb.txt");
  QStringList many;
  for (int i = 0; i < 30; ++i) many << QStringLiteral("%1.txt").arg(i);
  const QString text = RefusalText(message, many);
  // Of the 30 names, 0.txt to 19.txt are written out and the other 10 are only counted, which
  // keeps the box to a readable height.
  EXPECT_TRUE(text.contains("\n19.txt\n(and 10 more)")) << text.toStdString();
  EXPECT_FALSE(text.contains("20.txt"));
}

// What an address given to the player to open stands for.
TEST(DroppedFilesTest, OpenAddressTakesAbsoluteLocalFilesOfTheListsKinds) {
  QTemporaryDir dir;
  // The hidden file and notes.doc exist, so their refusals cannot come from a missing file.
  for (const char* name : {"a b.mpg", ".hidden.mpg", "notes.doc", "x.sub"}) {
    ASSERT_TRUE(WriteFile(dir.filePath(QString::fromLatin1(name)), "x"));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mpg")));
  // Both are percent-encoded. The first is a whole file address, the second only its path, so that
  // the rows can put a host of their own before it.
  const QString base = QUrl::fromLocalFile(dir.path()).toString(QUrl::FullyEncoded);
  const QString path = QUrl::fromLocalFile(dir.path()).path(QUrl::FullyEncoded);
  const struct {
    QString address;
    QString path;     // the file taken; empty when refused
    QString refusal;  // how the refusal begins
  } cases[] = {
      {base + "/a%20b.mpg", dir.filePath("a b.mpg"), ""},
      {"file://localhost" + path + "/a%20b.mpg", dir.filePath("a b.mpg"), ""},
      {"file://LocalHost" + path + "/x.sub", dir.filePath("x.sub"), ""},
      {"file://otherhost" + path + "/a%20b.mpg", "", "Only local files are opened: "},
      {"https://example.org/a.mpg", "", "Only local files are opened: "},
      {"file:a%20b.mpg", "", "Only absolute file addresses are opened: "},
      {base + "/%FF%FE.mpg", "", "The file name is not valid UTF-8: "},
      {base + "/a%00.mpg", "", "No such file: "},
      {base + "/.hidden.mpg", "", "Hidden files are not opened: "},
      {base + "/missing.mpg", "", "No such file: "},
      {base + "/folder.mpg", "", "Not a movie or subtitle file: "},
      {base + "/notes.doc", "", "Not a movie or subtitle file: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address.toStdString());
    const TOpenAddress open = OpenAddress(c.address);
    EXPECT_EQ(open.path, c.path);
    // Only the beginning is compared, since the address is quoted after it. For an accepted file
    // this compares nothing, so the next line checks that there is no refusal at all.
    EXPECT_EQ(open.refusal.left(c.refusal.size()), c.refusal);
    EXPECT_EQ(open.refusal.isEmpty(), c.refusal.isEmpty()) << open.refusal.toStdString();
  }
  // A long address is quoted in part only.
  const QString huge = base + "/" + QString(1000000, u'x') + ".mpg";
  const QString refusal = OpenAddress(huge).refusal;
  // The address has over a million characters, yet the whole refusal must fit in 200.
  EXPECT_LE(refusal.size(), 200);
  // U+2026 is the ellipsis, which marks the quoted address as cut short.
  EXPECT_TRUE(refusal.endsWith(QChar(0x2026))) << refusal.toStdString();
}

}  // namespace
