// The navigator's listing of a folder and the order of file names, without a
// window.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/core/FolderFiles.h"

namespace {

// Letters whose case folding is not plain ASCII: sharp s, dotted and dotless
// i, the three sigmas, a title-case digraph, a Deseret pair (outside the
// basic plane), accents, the replacement character, CJK, and neighbours of
// the letters in code order.
const QStringList kPieces = {
    QStringLiteral("a"),          QStringLiteral("A"),          QStringLiteral("b"),
    QStringLiteral("Z"),          QStringLiteral("_"),          QStringLiteral("~"),
    QStringLiteral("1"),          QStringLiteral("."),          QStringLiteral(" "),
    QStringLiteral("ß"),          QStringLiteral("ẞ"),          QStringLiteral("İ"),
    QStringLiteral("ı"),          QStringLiteral("Σ"),          QStringLiteral("σ"),
    QStringLiteral("ς"),          QStringLiteral("ǅ"),          QStringLiteral("Ǆ"),
    QStringLiteral("ǆ"),          QStringLiteral("é"),          QStringLiteral("É"),
    QStringLiteral("\U00010400"), QStringLiteral("\U00010428"), QStringLiteral("\uFFFD"),
    QStringLiteral("映"),         QStringLiteral("\uFB01"),     QStringLiteral("K"),
    QStringLiteral("\u212A"),
};

TEST(FolderFiles, SortingByFoldedNamesGivesTheComparisonsOrder) {
  QRandomGenerator random(17);
  QStringList names;
  for (int i = 0; i < 3000; ++i) {
    QString name;
    const int length = 1 + static_cast<int>(random.bounded(6));
    for (int j = 0; j < length; ++j) name += kPieces[static_cast<int>(random.bounded(kPieces.size()))];
    names << name;
  }
  QStringList expected = names;
  std::sort(expected.begin(), expected.end(), FileNameComesBefore);
  SortFileNames(names);
  EXPECT_EQ(names, expected);
}

TEST(FolderFiles, ListsMatchingRegularFilesInNameOrder) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QDir root(tmp.path());
  const auto touch = [&root](const QByteArray& name) {
    QFile file(QFile::decodeName(root.path().toUtf8() + '/' + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.constData();
  };
  for (const char* name : {"b.mpg", "A.MPG", "c.avi", "notes.txt", ".hidden.mpg", "a.mpg"}) touch(name);
  touch("bad\xff name.mpg");                              // not UTF-8: listed under its decoded name
  touch("b.mpg\xff");                                     // not UTF-8 and not matching: left out
  ASSERT_TRUE(root.mkdir(QStringLiteral("folder.mpg")));  // a folder is no file
  const QByteArray base = QFile::encodeName(root.path()) + '/';
  ASSERT_EQ(::symlink("b.mpg", (base + "link.mpg").constData()), 0);       // to a file: listed
  ASSERT_EQ(::symlink("folder.mpg", (base + "dir.mpg").constData()), 0);   // to a folder: no
  ASSERT_EQ(::symlink("gone.mpg", (base + "broken.mpg").constData()), 0);  // broken: no
  ASSERT_EQ(::mkfifo((base + "pipe.mpg").constData(), 0600), 0);           // a pipe: no

  EXPECT_EQ(FolderFiles(root.path(), {QStringLiteral("*.mpg"), QStringLiteral("*.AVI")}),
            (QStringList{QStringLiteral("A.MPG"), QStringLiteral("a.mpg"), QStringLiteral("b.mpg"),
                         QStringLiteral("bad\uFFFD name.mpg"), QStringLiteral("c.avi"),
                         QStringLiteral("link.mpg")}));
  EXPECT_EQ(FolderFiles(root.path(), {QStringLiteral("*.txt")}), QStringList{QStringLiteral("notes.txt")});
  EXPECT_TRUE(FolderFiles(root.filePath(QStringLiteral("absent")), {QStringLiteral("*.*")}).isEmpty());
}

TEST(FolderFiles, UndecodableNameThatDecodesToAnotherFilesNameIsLeftOut) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QByteArray base = QFile::encodeName(tmp.path()) + '/';
  for (const QByteArray& name : {QByteArray("x\xff.mpg"), QByteArray("x\xfe.mpg"), QByteArray("y.mpg")}) {
    QFile file(QFile::decodeName(base + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Both undecodable names read "x\uFFFD.mpg": one entry for them.
  EXPECT_EQ(FolderFiles(tmp.path(), {QStringLiteral("*.mpg")}),
            (QStringList{QStringLiteral("x\uFFFD.mpg"), QStringLiteral("y.mpg")}));
}

// The search that finds a name among thousands in a sorted list.
TEST(FolderFiles, SortedSearchFindsTheLastEqualEntryCaseCounting) {
  QStringList names{"a.mpg", "A.mpg", "a.mpg", "b.mpg", "B.mpg", "c d.mpg", "c.mpg"};
  std::stable_sort(names.begin(), names.end(), FileNameComesBefore);
  for (const char* text : {"a.mpg", "A.mpg", "b.mpg", "B.mpg", "c.mpg", "c d.mpg", "C.mpg", "", "zz"}) {
    const QString name = QString::fromLatin1(text);
    EXPECT_EQ(SortedLastIndexOf(names, name), names.lastIndexOf(name)) << name.toStdString();
    EXPECT_EQ(SortedContains(names, name), names.contains(name)) << name.toStdString();
  }
  EXPECT_EQ(SortedLastIndexOf({}, QStringLiteral("a")), -1);
}

}  // namespace
