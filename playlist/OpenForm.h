#pragma once
// TOpenForm: the play-list window. Two sorted lists, "Video Files" and
// "Subtitles", a navigator for picking files on disk, and the buttons Add,
// Clear All, OK and Cancel. Behind the lists stand the movie list and the
// subtitle store; the window also loads movies into the main player and
// carries the subtitle timers.

#include <QWidget>

#include "platform/core/RunTimeRandom.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubtitleStore.h"

class QGroupBox;
class QPushButton;
class QTimer;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class IMediaPlayer;
struct TAddBatch;

class TOpenForm : public QWidget {
  Q_OBJECT

 public:
  explicit TOpenForm(QWidget* parent = nullptr);
  ~TOpenForm() override;

  QGroupBox* gbVideoFiles = nullptr;
  TFileListBox* flbVideoFiles = nullptr;
  QGroupBox* gbSubtitles = nullptr;
  TFileListBox* flbSubtitles = nullptr;
  QGroupBox* gbNavigator = nullptr;
  TDirectoryListBox* DirectoryListBox = nullptr;
  TFileListBox* flbNavigator = nullptr;
  TDriveComboBox* DriveComboBox = nullptr;
  QGroupBox* gbButtons = nullptr;
  QPushButton* btAdd = nullptr;
  QPushButton* btClearAll = nullptr;
  QPushButton* btOK = nullptr;
  QPushButton* btCancel = nullptr;
  QTimer* tmShowSub = nullptr;
  QTimer* tmHideSub = nullptr;
  QTimer* tmRefreshSub = nullptr;

  // Every movie added, newest first; it only grows.
  TMovList MovList;
  // Every subtitle file read, the paired file's index and the subtitle on screen.
  TSubtitleStore Subs;
  // The run time's generator that shuffle draws from: state 0 at start, never seeded.
  TRunTimeRandom Random;

  // Loading a movie: the selected entry, or the one after or before the
  // loaded movie (a random one under Shuffle).
  void PlaySelected();
  void PlayNext();
  void PlayPrevious();
  // The path of the box's selected entry, through the movie list; `path` is
  // left as it is when there is none.
  void SelectedMovPath(const TFileListBox& box, QString& path) const;
  void PickNext(const IMediaPlayer& player, TFileListBox& box, QString& path, bool shuffle);
  void PickPrevious(const IMediaPlayer& player, TFileListBox& box, QString& path, bool shuffle);

  // Reads a subtitle file into the subtitle store, measuring its movie.
  void LoadSubFile(const QString& path);
  // Pairs the selected movie of `movies` with its subtitle entry in `subs`.
  void SelectPairedSub(TFileListBox& movies, TFileListBox& subs);
  bool AddFiles(TFileListBox& navigator, TFileListBox& videoFiles, TFileListBox& subtitles,
                TAddBatch* batch = nullptr);
  // What "Add" does; in a batch (the files of a drop) as AddFiles says there.
  void AddFromNavigator(TAddBatch* batch);

  // Event handlers.
  void btAddClick();
  void flbNavigatorDblClick();
  void btClearAllClick();
  void btOKClick();
  void flbVideoFilesDblClick();
  void btCancelClick();
  void tmShowSubTimer();
  void tmHideSubTimer();
  void tmRefreshSubTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  // One load of `path` (TLoadSequence::Load) on the main player and the windows.
  void LoadMovie(const QString& path, bool fromSelection);
};

extern TOpenForm* OpenForm;
