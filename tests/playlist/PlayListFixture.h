#pragma once
// The program's windows with a folder of movies to add through the play list's
// navigator, as a user does.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/SpineFixture.h"
#include "platform/FileListBox.h"
#include "platform/MessageBoxes.h"
#include "playlist/OpenForm.h"
#include "support/Clips.h"

class PlayListTest : public SpineTest {
 protected:
  void SetUp() override {
    SpineTest::SetUp();
    SetMessageBoxSinks([this](const QString& text) { messages.push_back(text); },
                       [this](const QString&) { return confirmAnswer; });
  }
  void TearDown() override {
    SetMessageBoxSinks({}, {});
    SpineTest::TearDown();
  }

  // Copies a generated clip into the folder under `name`.
  QString Put(const char* clip, const QString& name) {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(QFile::copy(clips::Path(QString::fromLatin1(clip)), path));
    return path;
  }

  // Picks `name` in the navigator and presses "Add".
  void Add(const QString& name) {
    TFileListBox& navigator = *OpenForm->flbNavigator;
    navigator.SetDirectory(folder.path());
    navigator.SetItemIndex(static_cast<int>(navigator.Items().indexOf(name)));
    ASSERT_GE(navigator.ItemIndex(), 0) << name.toStdString();
    OpenForm->btAdd->click();
  }

  void Select(const QString& name) {
    OpenForm->flbVideoFiles->SetItemIndex(static_cast<int>(OpenForm->flbVideoFiles->Items().indexOf(name)));
  }

  QString Playing() const { return QFileInfo(MainForm->mpVideoPlayer->FileName()).fileName(); }

  QTemporaryDir folder;
  QStringList messages;
  bool confirmAnswer = true;
};
