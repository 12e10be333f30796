#pragma once
// The program's windows with a play list made of generated clips, each listed
// under its own file name, and the main player at hand.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "app/SpineFixture.h"
#include "platform/FileListBox.h"
#include "platform/core/PlayerState.h"
#include "platform/core/StripExt.h"
#include "playlist/OpenForm.h"
#include "playlist/core/MovieList.h"
#include "support/Clips.h"
#include "support/QtPrinters.h"

class PlaybackTest : public SpineTest {
 protected:
  TMediaPlayer& Player() const { return *MainForm->mpVideoPlayer; }

  // Lists movies as "Add" does, without renaming anything.
  void List(const QStringList& paths) {
    for (const QString& path : paths) {
      const QString name = QFileInfo(path).fileName();
      AddMov(OpenForm->MovList, DataRecordMov{StripExt(name), name, path});
      OpenForm->flbVideoFiles->Add(name);
    }
  }

  // Selects the listed movie and plays it as "OK" does.
  void Play(const QString& path) {
    TFileListBox& box = *OpenForm->flbVideoFiles;
    box.SetItemIndex(static_cast<int>(box.Items().indexOf(QFileInfo(path).fileName())));
    OpenForm->PlaySelected();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_TRUE(IsPlaying(Player()));
  }

  // The loaded movie paused (Ready) and moved to `ms`.
  void ReadyAt(int32_t ms) {
    MainForm->mnPause->trigger();
    ASSERT_TRUE(IsReady(Player()));
    Player().Seek(ms);
    ASSERT_EQ(Player().Position(), ms);
  }

  // Leaves the update loop's ticks to Tick() alone: no tick of the timer's own
  // can then come between a test's steps (at the end of a movie, say).
  static void TickByHand() { MainForm->tmUpdate->stop(); }

  // One tick of the update loop, now: the timer's timeout is emitted as the
  // timer emits it, so the loop's handlers run without waiting up to a second
  // for the timer.
  static void Tick() { ASSERT_TRUE(QMetaObject::invokeMethod(MainForm->tmUpdate, "timeout")); }

  // The errors shown so far, joined (readable in a failure message).
  std::string Shown() const { return errors.join(QStringLiteral(" | ")).toStdString(); }

  QString Loaded() const { return QFileInfo(Player().FileName()).fileName(); }

  // A 2.5-hour movie of one tiny frame a second (made with the clips): long
  // enough for the hour fields and for products beyond 32 bits.
  static QString LongMovie() { return clips::Path(QStringLiteral("film9000.avi")); }
  static constexpr int32_t kLongMovieMs = 9000000;
};
