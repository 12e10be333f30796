// Adding files from the navigator through the list boxes: a sequence of Adds on
// a temporary folder, checking the lists, the records, the disk and the
// selections, and the errors of reading a subtitle file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "platform/FileListBox.h"
#include "platform/MessageBoxes.h"
#include "playlist/AddFiles.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubFile.h"
#include "support/Files.h"

namespace {

class AddFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Matrix.AVI", "Matrix.sub", "matrix.sub", "Matrix.txt", "Matrix.asf",
                             "clip.mpeg", "Dup.avi", "Dup.mpg", "Lone.subx", "Other.sub"}) {
      ASSERT_TRUE(WriteFile(dir_.filePath(QString::fromLatin1(name)), QByteArray(name)));
    }
    navigator_.SetMask(QStringLiteral("*.avi;*.asf;*.mpeg;*.mpg;*.sub;*.txt;*.subx"));
    navigator_.SetDirectory(dir_.path());
    SetMessageBoxSinks([this](const QString& text) { messages_.push_back(text); }, {});
  }
  void TearDown() override { SetMessageBoxSinks({}, {}); }

  bool Add(const QString& name) {
    navigator_.SetItemIndex(static_cast<int>(navigator_.Items().indexOf(name)));
    return AddFiles(navigator_, videos_, subtitles_, movies_,
                    [this](const QString& path) { loaded_.push_back(path); });
  }

  QTemporaryDir dir_;
  TFileListBox navigator_, videos_, subtitles_;
  TMovList movies_;
  std::vector<QString> messages_;
  std::vector<QString> loaded_;
};

// The rules are checked over a fake disk (tests/playlist/core); here the boxes,
// the message box and the disk take what they say.
TEST_F(AddFilesTest, AddsOnARealDisk) {
  struct Step {
    const char* pick;
    bool movieAdded;
    QString message;
    QStringList videos;
    QStringList subtitles;
    QString videoSelected;
    QString subtitleSelected;
  };
  const QStringList m = {"Matrix.mpg"};
  const QStringList mc = {"clip.mpeg", "Matrix.mpg"};
  const Step steps[] = {
      // A subtitle file before its movie: refused, nothing listed.
      {"Matrix.sub", false, kUnpairedSubtitleMessage, {}, {}, "", ""},
      // An AVI file becomes .mpg on disk and is listed under the new name.
      {"Matrix.AVI", true, "", m, {}, "Matrix.mpg", ""},
      {"Matrix.sub", false, "", m, {"Matrix.sub"}, "Matrix.mpg", "Matrix.sub"},
      // .mpeg keeps its name; a movie without subtitles clears that selection.
      {"clip.mpeg", true, "", mc, {"Matrix.sub"}, "clip.mpeg", ""},
      // The .mpg name exists already: no rename, nothing listed.
      {"Dup.avi", false, kRenameFailedMessage, mc, {"Matrix.sub"}, "clip.mpeg", ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.pick);
    messages_.clear();
    EXPECT_EQ(Add(QString::fromLatin1(step.pick)), step.movieAdded);
    EXPECT_EQ(messages_,
              step.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{step.message});
    EXPECT_EQ(videos_.Items(), step.videos);
    EXPECT_EQ(subtitles_.Items(), step.subtitles);
    EXPECT_EQ(videos_.SelectedName(), step.videoSelected);
    EXPECT_EQ(subtitles_.SelectedName(), step.subtitleSelected);
    // The folder is read again after the rename, which leaves the navigator without a choice.
    if (QByteArray(step.pick) == "Matrix.AVI") {
      EXPECT_EQ(navigator_.ItemIndex(), -1);
    }
  }

  // The disk: the AVI file moved to its .mpg name, the refused one untouched.
  EXPECT_FALSE(QFile::exists(dir_.filePath("Matrix.AVI")));
  EXPECT_EQ(ReadFile(dir_.filePath("Matrix.mpg")), "Matrix.AVI");
  EXPECT_EQ(ReadFile(dir_.filePath("Dup.avi")), "Dup.avi");
  EXPECT_EQ(ReadFile(dir_.filePath("Dup.mpg")), "Dup.mpg");
  EXPECT_TRUE(navigator_.Items().contains("Matrix.mpg"));
  EXPECT_FALSE(navigator_.Items().contains("Matrix.AVI"));

  // The records and the subtitle files read.
  const ListRecordMov* matrix = FindMovByFileName(movies_, "Matrix.mpg");
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->Data.MovName, "Matrix");
  EXPECT_EQ(matrix->Data.MovFilePath, dir_.filePath("Matrix.mpg"));
  ASSERT_NE(FindMovByFileName(movies_, "clip.mpeg"), nullptr);
  EXPECT_EQ(FindMovByFileName(movies_, "clip.mpeg")->Data.MovFilePath, dir_.filePath("clip.mpeg"));
  EXPECT_EQ(loaded_, std::vector<QString>{dir_.filePath("Matrix.sub")});
}

TEST_F(AddFilesTest, AFailedSubtitleReadingLeavesTheNameListed) {
  Add("Matrix.AVI");
  navigator_.SetItemIndex(static_cast<int>(navigator_.Items().indexOf("Matrix.sub")));
  EXPECT_THROW(AddFiles(navigator_, videos_, subtitles_, movies_,
                        [](const QString&) { throw std::runtime_error("unreadable"); }),
               std::runtime_error);
  EXPECT_EQ(subtitles_.Items(), QStringList{"Matrix.sub"});
}

TEST_F(AddFilesTest, AFileThatGrowsOverTheLimitWhileItIsReadIsNotListed) {
  Add("Matrix.AVI");
  Add("Matrix.txt");
  navigator_.SetItemIndex(static_cast<int>(navigator_.Items().indexOf("Matrix.sub")));
  EXPECT_THROW(AddFiles(navigator_, videos_, subtitles_, movies_,
                        [](const QString&) { throw ESubFileTooLarge(QStringLiteral("too large")); }),
               ESubFileTooLarge);
  EXPECT_EQ(subtitles_.Items(), QStringList{"Matrix.txt"});
  EXPECT_EQ(subtitles_.Count(), 1);
}

}  // namespace
