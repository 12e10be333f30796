// The play-list window: its lists, Add and Clear All, Cancel and the close box.

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "PlayListFixture.h"
#include "platform/BusyCursor.h"
#include "playlist/AddFiles.h"
#include "support/Files.h"

namespace {

TEST_F(PlayListTest, StartsEmptyWithTheListsGreyed) {
  EXPECT_EQ(OpenForm->windowTitle(), "Play List");
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 0);
  EXPECT_EQ(OpenForm->flbSubtitles->Count(), 0);
  // With nothing listed, both lists stay disabled, so a test or a user has to add a file before
  // choosing an entry.
  EXPECT_FALSE(OpenForm->flbVideoFiles->isEnabled());
  EXPECT_FALSE(OpenForm->flbSubtitles->isEnabled());
  EXPECT_EQ(OpenForm->flbNavigator->Mask(), "*.avi;*.asf;*.mpeg;*.mpg;*.sub;*.txt");
}

TEST_F(PlayListTest, AddingEnablesTheListsAndShowSubtitles) {
  Put("m1_25fps.mpg", "Matrix.mpg");
  ASSERT_TRUE(WriteFile(folder.filePath("Matrix.sub"), "{10}{50}Hello\r\n"));

  Add("Matrix.mpg");
  EXPECT_TRUE(OpenForm->flbVideoFiles->isEnabled());
  // The first Add enables the movie list alone. The subtitle list and the Show Subtitles item wait
  // for the next Add, here that of the paired subtitle file.
  EXPECT_FALSE(OpenForm->flbSubtitles->isEnabled());
  EXPECT_FALSE(MainForm->mnShowSub->isEnabled());

  Add("Matrix.sub");
  EXPECT_TRUE(OpenForm->flbSubtitles->isEnabled());
  EXPECT_TRUE(MainForm->mnShowSub->isEnabled());
  // The file holds one line, from 10 to 50, so exactly one entry must have been read.
  EXPECT_EQ(OpenForm->Subs.SubList().Size(), 1u);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlayListTest, TheBusyCursorOfReadingASubtitleFileGoesHoweverTheReadingEnds) {
  {
    // The inner block ends the object's life, and leaving it has to take the override cursor away.
    // This proves the null checks below can tell a cursor that is shown from one that is gone.
    BusyCursor busy;
    busy.ShowNow();
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);

  Put("m1_25fps.mpg", "Matrix.mpg");
  Put("m1_25fps.mpg", "Bad.mpg");
  ASSERT_TRUE(WriteFile(folder.filePath("Matrix.sub"), "{10}{50}Hello\r\n"));
  // The first entry is well formed and the second starts at 99999999999, beyond a 32-bit integer,
  // so the reading fails after it has begun.
  ASSERT_TRUE(WriteFile(folder.filePath("Bad.sub"), "{10}{50}Hello\r\n{99999999999}{1}x\r\n"));
  // The movies go in first, since a subtitle file without a listed movie of the same name is
  // refused before it is read.
  Add("Matrix.mpg");
  Add("Bad.mpg");
  Add("Matrix.sub");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  Add("Bad.sub");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(PlayListTest, TheBusyCursorShowsWhileALongPairedFileIsIndexed) {
  const std::pair<const char*, int> rows[] = {{"Short", 10}, {"Long", 100000}};
  for (const auto& [name, entries] : rows) {
    QByteArray text;
    for (int i = 0; i < entries; ++i) {
      // Entry i runs from 10i + 1 to 10i + 5: {1}{5}, then {11}{15}, so the entries ascend without
      // overlapping.
      text += '{' + QByteArray::number(10 * i + 1) + "}{" + QByteArray::number(10 * i + 5) + "}x\n";
    }
    const QString movie = QString::fromLatin1(name) + ".mpg";
    Put("m1_25fps.mpg", movie);
    ASSERT_TRUE(WriteFile(folder.filePath(QString::fromLatin1(name) + ".sub"), text));
    Add(movie);
    Add(QString::fromLatin1(name) + ".sub");
    TFileListBox& movies = *OpenForm->flbVideoFiles;
    movies.SetItemIndex(static_cast<int>(movies.Items().indexOf(movie)));
    // The counter is a running total, and the Adds above may have raised it, so the difference is
    // what counts the showings of this one call.
    const int shownBefore = BusyCursor::TimesShown();
    OpenForm->SelectPairedSub(*OpenForm->flbVideoFiles, *OpenForm->flbSubtitles);
    EXPECT_EQ(OpenForm->Subs.Index().SubCount, entries) << name;
    EXPECT_EQ(OpenForm->flbSubtitles->SelectedName(), QString::fromLatin1(name) + ".sub");
    // A long list of entries shows it; the short one has too few to wait for.
    EXPECT_EQ(BusyCursor::TimesShown() - shownBefore, entries >= 100000 ? 1 : 0) << name;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << name;
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PlayListTest, ClearAllAsksFirstAndKeepsTheRecords) {
  Put("m1_25fps.mpg", "a.mpg");
  Add("a.mpg");
  Add("a.mpg");  // a second Add adds no movie: the subtitle side is enabled
  // The fixture's confirmation sink returns this value, so Clear All is answered with no.
  confirmAnswer = false;
  OpenForm->btClearAll->click();
  // The confirmation sink records nothing, so an empty list means that no plain message box came
  // up as well.
  EXPECT_EQ(messages, QStringList{});
  EXPECT_EQ(OpenForm->flbVideoFiles->Items(), QStringList{"a.mpg"});
  EXPECT_TRUE(OpenForm->flbVideoFiles->isEnabled());
  EXPECT_TRUE(MainForm->mnShowSub->isEnabled());

  confirmAnswer = true;
  OpenForm->btClearAll->click();
  EXPECT_EQ(OpenForm->flbVideoFiles->Count(), 0);
  EXPECT_FALSE(OpenForm->flbVideoFiles->isEnabled());
  EXPECT_FALSE(OpenForm->flbSubtitles->isEnabled());
  EXPECT_FALSE(MainForm->mnShowSub->isEnabled());
  // Clearing empties the visible lists, but the movie's record can still be found by its file
  // name.
  EXPECT_NE(FindMovByFileName(OpenForm->MovList, "a.mpg"), nullptr);
}

TEST_F(PlayListTest, CancelAndCloseBoxHideAndUncheckOpen) {
  MainForm->mnOpen->trigger();
  EXPECT_TRUE(OpenForm->isVisible());
  OpenForm->btCancel->click();
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_FALSE(MainForm->mnOpen->isChecked());

  MainForm->mnOpen->trigger();
  // The window was opened a second time so that close(), the close box's way out, also starts from
  // a visible window.
  OpenForm->close();
  EXPECT_FALSE(OpenForm->isVisible());
  EXPECT_FALSE(MainForm->mnOpen->isChecked());
}

}  // namespace
