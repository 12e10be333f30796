// The movie list and StripExt.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/StripExt.h"
#include "playlist/core/MovieList.h"
#include "support/QtPrinters.h"

namespace {

TEST(StripExt, RemovesOnlyTheLastExtensionOfTheName) {
  // A dot counts only after the last separator, so the dot in "new.dir" leaves both folder paths
  // whole. The last dot goes even when nothing follows it ("Matrix.") or nothing precedes it
  // (".sub" becomes empty).
  const std::pair<const char*, const char*> cases[] = {
      {"Matrix.avi", "Matrix"},
      {"Movie.part1.mpg", "Movie.part1"},
      {"Matrix", "Matrix"},
      {".sub", ""},
      {"Matrix.", "Matrix"},
      {"C:\\Films\\Matrix.avi", "C:\\Films\\Matrix"},
      {"C:\\new.dir\\movie", "C:\\new.dir\\movie"},
      {"C:movie", "C:movie"},
      {"/home/user/new.dir/movie", "/home/user/new.dir/movie"},
      {"/home/user/new.dir/movie.mpg", "/home/user/new.dir/movie"},
      {"", ""},
  };
  for (const auto& [name, stripped] : cases) {
    EXPECT_EQ(StripExt(QString::fromLatin1(name)), QString::fromLatin1(stripped)) << name;
  }
}

TEST(MovieList, NewestRecordOfANameWinsAndCaseCounts) {
  TMovList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(FindMovByName(list, "Matrix"), nullptr);
  AddMov(list, {"Matrix", "Matrix.mpg", "/old/Matrix.mpg"});
  AddMov(list, {"Alien", "Alien.asf", "/films/Alien.asf"});
  AddMov(list, {"Matrix", "Matrix.mpg", "/new/Matrix.mpg"});

  // AddMov puts each record at the head and keeps duplicates: the list reads new Matrix, Alien,
  // old Matrix, then null. A search from the head therefore meets the newest record of a name
  // first.
  EXPECT_EQ(list.Head()->Data.MovFilePath, "/new/Matrix.mpg");
  EXPECT_EQ(list.Head()->Next->Data.MovName, "Alien");
  EXPECT_EQ(list.Head()->Next->Next->Next, nullptr);

  const ListRecordMov* byName = FindMovByName(list, "Matrix");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->Data.MovFilePath, "/new/Matrix.mpg");
  const ListRecordMov* byFileName = FindMovByFileName(list, "Alien.asf");
  ASSERT_NE(byFileName, nullptr);
  EXPECT_EQ(byFileName->Data.MovFilePath, "/films/Alien.asf");

  // The two lookups compare different fields, name without extension against file name with it, so
  // neither accepts the other's key. Both compare letter case exactly.
  EXPECT_EQ(FindMovByName(list, "matrix"), nullptr);
  EXPECT_EQ(FindMovByName(list, "Matrix.mpg"), nullptr);
  EXPECT_EQ(FindMovByFileName(list, "Matrix"), nullptr);
  EXPECT_EQ(FindMovByFileName(list, "alien.asf"), nullptr);
}

}  // namespace
