// The play list's Add over a fake disk, and the rule that pairs a subtitle
// file with its movie.

#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/Errors.h"
#include "playlist/core/AddRules.h"
#include "playlist/core/MovieList.h"
#include "playlist/core/SubPairing.h"
#include "support/QtPrinters.h"

namespace {

// What reading a subtitle file does on the fake disk.
enum class TRead { Reads, GrowsOverTheLimit, Fails };

// A subtitle file that grew over the limit while it was read.
class EGrewOverLimit : public EInOutError {
 public:
  EGrewOverLimit() : EInOutError(QStringLiteral("grew over the limit")) {}
};

// A disk of paths; every call is written down.
class FakeDisk : public IAddFileSystem {
 public:
  // Only the rename looks here and changes it. The check and the load go by the two members below,
  // so a row's subtitle file need not be in this set.
  QSet<QString> files;
  QSet<QString> noSubtitleFiles;  // refused by the check
  // A path without an entry reads without error.
  std::map<QString, TRead> reads;
  QStringList calls;

  bool RenameWithoutReplacing(const QString& from, const QString& to) override {
    // The call is logged before its outcome is known, so a refused rename shows in the log too.
    calls << "rename " + from + " " + to;
    // A missing source or a taken target refuses the rename and leaves the disk as it was: with
    // both Dup.avi and Dup.mpg present, neither changes.
    if (!files.contains(from) || files.contains(to)) return false;
    files.remove(from);
    files.insert(to);
    return true;
  }
  void CheckSubFile(const QString& path) override {
    calls << "check " + path;
    if (noSubtitleFiles.contains(path)) throw EInOutError(QStringLiteral("not a subtitle file"));
  }
  void LoadSubFile(const QString& path) override {
    calls << "load " + path;
    const auto read = reads.find(path);
    // The return covers both a path with no entry and one marked Reads; the two kinds of failure
    // follow, each with its own exception type.
    if (read == reads.end() || read->second == TRead::Reads) return;
    if (read->second == TRead::GrowsOverTheLimit) throw EGrewOverLimit();
    throw EInOutError(QStringLiteral("Disk read error"));
  }
  bool RefusedWhole(const std::exception& error) const override {
    // Both failures are EInOutError, so the dynamic type has to tell them apart. The answer
    // decides whether the file stays listed: Grows.sub is taken back, while Bad.sub remains.
    return dynamic_cast<const EGrewOverLimit*>(&error) != nullptr;
  }
};

// A null pointer gives a null QString, which compares equal to an empty one, so a row can write
// nullptr where the outcome holds no text.
QString Text(const char* text) { return text ? QString::fromLatin1(text) : QString(); }

// Keeps three cases apart: nullptr becomes nullopt, the selection is left alone; "" becomes an
// empty name, the selection is cleared; any other text is the entry to select.
std::optional<QString> Selection(const char* name) {
  return name ? std::optional<QString>(QString::fromLatin1(name)) : std::nullopt;
}

// Turns the error an outcome carries into its text, empty when there is none. An exception that is
// not an EZembaError leaves this function and fails the test.
QString ErrorText(const std::exception_ptr& error) {
  if (!error) return QString();
  try {
    std::rethrow_exception(error);
  } catch (const EZembaError& e) {
    return e.message();
  }
}

// A named nullptr, so that a row tells an untouched selection from the other null columns;
// Selection() turns it into nullopt.
const char* const kUntouched = nullptr;

TEST(AddRules, EveryOutcomeOfAnAdd) {
  struct Case {
    const char* what;
    const char* pick;  // the navigator's entry; nullptr: none selected
    // The entries listed before the Add, in list order, which matters where several of them pair.
    QStringList videos;
    QStringList subtitles;
    const char* movieAdded;  // its MovFileName; nullptr: none
    const char* moviePath;
    const char* subtitleAdded;
    // True in the row where a rename succeeds, since the navigator still shows the old name.
    bool reread;
    QString message;
    const char* videoSelected;  // kUntouched, "" (none) or the entry's name
    const char* subtitleSelected;
    // The text of the error carried in the outcome; AddChosenFile is expected to return it, not to
    // throw.
    const char* error;
    // The disk calls expected, in order. An empty list means the Add was settled from the lists
    // alone.
    QStringList calls;
  };
  const QStringList none;
  // One row a case: the columns follow Case above.
  // clang-format off
  const Case cases[] = {
      {"a movie, its listed subtitle file selected with it", "Alien.mpg", {"Alien.asf"}, {"Alien.sub"},
       "Alien.mpg", "/films/Alien.mpg", nullptr, false, "", "Alien.mpg", "Alien.sub", nullptr, none},
      {"a movie without subtitles clears that selection", "clip.mpeg", {}, {"Alien.sub"}, "clip.mpeg",
       "/films/clip.mpeg", nullptr, false, "", "clip.mpeg", "", nullptr, none},
      {"an AVI file becomes .mpg, the navigator loses its choice and so no subtitle is selected",
       "Matrix.AVI", {}, {"Matrix.sub"}, "Matrix.mpg", "/films/Matrix.mpg", nullptr, true, "",
       "Matrix.mpg", "", nullptr, {"rename /films/Matrix.AVI /films/Matrix.mpg"}},
      {"an AVI file whose .mpg name is taken", "Dup.avi", {"Alien.mpg"}, {"Dup.sub"}, nullptr, nullptr,
       nullptr, false, kRenameFailedMessage, kUntouched, "", nullptr,
       {"rename /films/Dup.avi /films/Dup.mpg"}},
      {"a movie listed already: its entry and the last pairing subtitle file selected", "Alien.mpg",
       {"Alien.mpg"}, {"Alien.sub", "Alien.txt", "alien.txt"}, nullptr, nullptr, nullptr, false, "",
       "Alien.mpg", "Alien.txt", nullptr, none},
      {"a subtitle file without its movie", "Matrix.sub", {"Alien.mpg"}, {}, nullptr, nullptr, nullptr,
       false, kUnpairedSubtitleMessage, kUntouched, kUntouched, nullptr, none},
      {"pairing counts case", "matrix.sub", {"Matrix.mpg"}, {}, nullptr, nullptr, nullptr, false,
       kUnpairedSubtitleMessage, kUntouched, kUntouched, nullptr, none},
      {"\".subx\" has the subtitle key \".SUB\"", "Lone.subx", {}, {}, nullptr, nullptr, nullptr, false,
       kUnpairedSubtitleMessage, kUntouched, kUntouched, nullptr, none},
      {"a subtitle file is checked, read and listed, with the last pairing movie selected", "Matrix.TXT",
       {"Alien.mpg", "Matrix.asf", "Matrix.mpg"}, {"Alien.sub"}, nullptr, nullptr, "Matrix.TXT", false,
       "", "Matrix.mpg", "Matrix.TXT", nullptr, {"check /films/Matrix.TXT", "load /films/Matrix.TXT"}},
      {"a subtitle file listed already", "Matrix.sub", {"Matrix.mpg"}, {"Matrix.sub"}, nullptr, nullptr,
       nullptr, false, "", "Matrix.mpg", "Matrix.sub", nullptr, none},
      {"a file that cannot be a subtitle file is neither read nor listed", "Big.sub", {"Big.mpg"}, {},
       nullptr, nullptr, nullptr, false, "", kUntouched, kUntouched, "not a subtitle file",
       {"check /films/Big.sub"}},
      {"a file that grows over the limit while it is read is taken back", "Grows.sub", {"Grows.mpg"}, {},
       nullptr, nullptr, nullptr, false, "", kUntouched, kUntouched, "grew over the limit",
       {"check /films/Grows.sub", "load /films/Grows.sub"}},
      {"a file that fails to read otherwise stays listed", "Bad.sub", {"Bad.mpg"}, {}, nullptr, nullptr,
       "Bad.sub", false, "", kUntouched, kUntouched, "Disk read error",
       {"check /films/Bad.sub", "load /films/Bad.sub"}},
      {"nothing chosen", nullptr, {"Alien.mpg"}, {"Alien.sub"}, nullptr, nullptr, nullptr, false, "",
       kUntouched, kUntouched, nullptr, none},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a new disk, so a rename or a logged call cannot reach the next row.
    FakeDisk disk;
    // Dup.mpg exists beside Dup.avi to block that rename, while Matrix.mpg is absent and lets the
    // other one through.
    disk.files = {"/films/Matrix.AVI", "/films/Dup.avi", "/films/Dup.mpg"};
    disk.noSubtitleFiles = {"/films/Big.sub"};
    disk.reads = {{"/films/Grows.sub", TRead::GrowsOverTheLimit}, {"/films/Bad.sub", TRead::Fails}};
    // Starts with no entry selected (-1) and no chosen path, which is how the row without a pick
    // stays.
    TAddLists lists{{{"Other.mpg"}, -1}, QString(), c.videos, c.subtitles};
    if (c.pick) {
      // The pick stands in the middle, at index 1, so for a pick other than Alien.mpg an index off
      // by one would take the wrong file and show in the outcome.
      lists.Navigator = {{"Alien.mpg", Text(c.pick), "zzz.mpg"}, 1};
      lists.ChosenPath = "/films/" + Text(c.pick);
    }

    const TAddOutcome outcome = AddChosenFile(lists, disk);
    EXPECT_EQ(outcome.MovieAdded(), c.movieAdded != nullptr);
    // A movie missing or added against expectation is reported just above; the guard keeps the
    // checks below from dereferencing an empty result.
    if (outcome.Movie && c.movieAdded) {
      EXPECT_EQ(outcome.Movie->MovFileName, Text(c.movieAdded));
      EXPECT_EQ(outcome.Movie->MovFilePath, Text(c.moviePath));
      // The name is the part before the first dot, Matrix for Matrix.mpg. The names in the table
      // have a single dot, so the first is also the last.
      EXPECT_EQ(outcome.Movie->MovName, Text(c.movieAdded).section('.', 0, 0));
    }
    EXPECT_EQ(outcome.SubtitleAdded, Text(c.subtitleAdded));
    EXPECT_EQ(outcome.RereadNavigator, c.reread);
    EXPECT_EQ(outcome.Message, c.message);
    // Comparing optionals keeps "left alone" apart from "cleared"; comparing plain names would
    // merge the two.
    EXPECT_EQ(outcome.VideoSelection, Selection(c.videoSelected));
    EXPECT_EQ(outcome.SubtitleSelection, Selection(c.subtitleSelected));
    EXPECT_EQ(ErrorText(outcome.Error), Text(c.error));
    // The whole log is compared, so an extra call fails as well as a missing one, and the check
    // has to come before the load.
    EXPECT_EQ(disk.calls, c.calls);
  }
}

// The table checks what the outcome says; this checks that the disk agrees, and that adding the
// renamed file again only selects its entry.
TEST(AddRules, TheRenamedFileIsTheOneOnDisk) {
  FakeDisk disk;
  disk.files = {"/films/Matrix.AVI"};
  const TAddLists lists{{{"Matrix.AVI"}, 0}, "/films/Matrix.AVI", {}, {}};
  EXPECT_TRUE(AddChosenFile(lists, disk).MovieAdded());
  EXPECT_EQ(disk.files, (QSet<QString>{"/films/Matrix.mpg"}));
  // The navigator now lists Matrix.mpg, which is listed already.
  const TAddLists again{{{"Matrix.mpg"}, 0}, "/films/Matrix.mpg", {"Matrix.mpg"}, {}};
  // The name already ends in .mpg, so nothing is renamed, and the listed entry is found by its
  // file name.
  const TAddOutcome outcome = AddChosenFile(again, disk);
  EXPECT_FALSE(outcome.MovieAdded());
  EXPECT_EQ(outcome.VideoSelection, QString("Matrix.mpg"));
}

TEST(SubPairing, NamesPairWhenEqualLessTheirExtensions) {
  const struct {
    const char* a;
    const char* b;
    bool pair;
  } cases[] = {
      {"Matrix.mpg", "Matrix.sub", true},
      {"Matrix.mpg", "matrix.sub", false},  // case counts
      {"Movie.part1.mpg", "Movie.part1.txt", true},
      {"Movie.part1.mpg", "Movie.txt", false},  // only the last extension goes
      {"Matrix", "Matrix.sub", true},
      {"Matrix.", "Matrix.sub", true},
      {"Matrix.mpg", "Matrix .sub", false},
      {"/films/Matrix.mpg", "Matrix.sub", false},  // a path keeps its folder
      {"/films/Matrix.mpg", "/films/Matrix.txt", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameBaseName(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.pair) << c.a << " " << c.b;
    // Pairing must not depend on which name comes first, so each row is tried both ways round.
    EXPECT_EQ(SameBaseName(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), c.pair) << c.b << " " << c.a;
  }
}

TEST(SubPairing, TheSelectedMoviePairsWithTheLastSubtitleEntryThatPairs) {
  const QStringList subtitles{"Alien.txt", "Matrix.sub", "Matrix.txt", "matrix.srt"};
  const QStringList movies{"Alien.mpg", "Matrix.mpg", "Other.mpg"};
  // Alien.mpg pairs with entry 0. Matrix.mpg pairs with entries 1 and 2, and the later one wins;
  // matrix.srt differs in case. Other.mpg has no partner, and neither -1 (no selection) nor 3
  // (past the end) names a movie, so these three give -1.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, -1}, {-1, -1}, {3, -1}};
  for (const auto& [selected, paired] : cases) {
    EXPECT_EQ(PairedSubEntry({movies, selected}, subtitles), paired) << selected;
  }
  // An empty list has nothing to pair with and gives the same -1.
  EXPECT_EQ(PairedEntry({}, "Matrix.mpg"), -1);
}

TEST(SubPairing, SubtitleFilesByTheirExtensionKey) {
  // The key is the last extension cut to its dot and three characters, case ignored: .subx and
  // .Sub both count as .SUB, while .su is too short. A dot in a folder's name is no extension, so
  // /x.sub/movie is refused.
  const std::pair<const char*, bool> cases[] = {
      {"a.sub", true},  {"a.TXT", true}, {"a.Sub", true},         {"a.subx", true},
      {"a.txt2", true}, {"a.su", false}, {"a.srt", false},        {"a.mpg", false},
      {"sub", false},   {".sub", true},  {"/x.sub/movie", false}, {"/films/a.txt", true},
  };
  for (const auto& [path, subtitle] : cases)
    EXPECT_EQ(IsSubtitleName(QString::fromLatin1(path)), subtitle) << path;
}

TEST(SubPairing, TheMovieOfASubtitleFileIsTheNewestThatPairs) {
  TMovList movies;
  // The fields are the name, the file name and the path. The order of these calls matters:
  // Matrix.sub pairs with the first and the third record, and the one added last must win.
  AddMov(movies, {"Matrix", "Matrix.mpg", "/old/Matrix.mpg"});
  AddMov(movies, {"Alien", "Alien.asf", "/films/Alien.asf"});
  AddMov(movies, {"Matrix", "Matrix.asf", "/new/Matrix.asf"});
  EXPECT_EQ(MovieOfSubFile(movies, "Matrix.sub"), "/new/Matrix.asf");
  EXPECT_EQ(MovieOfSubFile(movies, "Alien.txt"), "/films/Alien.asf");
  // Case counts here too, and a subtitle file without a movie gives an empty path, not an error.
  EXPECT_EQ(MovieOfSubFile(movies, "matrix.sub"), "");
  EXPECT_EQ(MovieOfSubFile(movies, "Other.sub"), "");
}

}  // namespace
