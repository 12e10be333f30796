// An AVI file whose new ".mpg" name cannot be made: the program's message,
// nothing changed on disk or in the lists, and another AVI file is renamed,
// listed and played afterwards.

#include <QDir>
#include <QMap>
#include <functional>
#include <optional>

#include "RobustnessFixture.h"
#include "playlist/AddFiles.h"
#include "support/ReadOnlyFolder.h"

namespace {

struct RenameCase {
  const char* name;
  // Puts what is in the way beside "clip.avi" in `dir`.
  std::function<void(const QString& dir)> block;
  // Done once the folder holds everything (and undone before it is removed).
  bool readOnlyFolder = false;
};

void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }

const RenameCase kRenameCases[] = {
    {"ReadOnlyFolder", [](const QString&) {}, true},
    {"TargetMpgPresent",
     [](const QString& dir) { ASSERT_TRUE(WriteFile(dir + "/clip.mpg", "another movie")); }},
    {"TargetNameIsAFolder", [](const QString& dir) { ASSERT_TRUE(QDir(dir).mkdir("clip.mpg")); }},
};

// What a folder holds: each name with its content, folders marked.
QMap<QString, QByteArray> Snapshot(const QString& dir) {
  QMap<QString, QByteArray> entries;
  for (const QFileInfo& info :
       QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    entries[info.fileName()] = info.isDir() ? QByteArray("<folder>") : ReadFile(info.filePath());
  }
  return entries;
}

class AviRename : public RobustnessTest, public testing::WithParamInterface<RenameCase> {};

TEST_P(AviRename, ShowsTheMessageChangesNothingAndTheNextAviFileWorks) {
  const RenameCase& c = GetParam();
  const QString dir = folder.filePath("case");
  ASSERT_TRUE(QDir().mkpath(dir));
  ASSERT_TRUE(QFile::copy(clips::Path("m4_23976.avi"), dir + "/clip.avi"));
  c.block(dir);
  ASSERT_FALSE(HasFailure());
  std::optional<ReadOnlyFolder> readOnly;
  if (c.readOnlyFolder) {
    readOnly.emplace(dir);
    if (!readOnly->Held()) GTEST_SKIP() << "the folder cannot be made read-only for the superuser here";
  }
  const QMap<QString, QByteArray> before = Snapshot(dir);

  TFileListBox& navigator = *OpenForm->flbNavigator;
  navigator.SetDirectory(dir);
  navigator.SetItemIndex(static_cast<int>(navigator.Items().indexOf("clip.avi")));
  ASSERT_GE(navigator.ItemIndex(), 0);
  OpenForm->btAdd->click();

  EXPECT_EQ(messages, QStringList{kRenameFailedMessage});
  EXPECT_TRUE(errors.isEmpty()) << BoxText();
  EXPECT_EQ(Snapshot(dir), before);
  EXPECT_TRUE(OpenForm->flbVideoFiles->Items().isEmpty());
  EXPECT_TRUE(MainForm->mnShowSub->isEnabled());  // an Add that added no movie
  readOnly.reset();

  // Another AVI file, in a folder where it can be renamed.
  messages.clear();
  const QString next = Put("m4_23976.avi", "next.avi");
  Add("next.avi");
  EXPECT_TRUE(Boxes().isEmpty()) << BoxText();
  EXPECT_FALSE(QFile::exists(next));
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), QStringList{"next.mpg"});
  PressOk("next.mpg");
  EXPECT_TRUE(Boxes().isEmpty()) << BoxText();
  EXPECT_EQ(MainForm->mpVideoPlayer->FileName(), folder.filePath("next.mpg"));
  EXPECT_TRUE(IsPlaying(*MainForm->mpVideoPlayer));
}

INSTANTIATE_TEST_SUITE_P(Cases, AviRename, testing::ValuesIn(kRenameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
