#pragma once
// TMainForm: the main window. It carries the menu, the media player control
// that plays every movie, the progress bar and the read-out panel; the player
// state is the control's set of enabled buttons (platform/core/PlayerState.h). Every
// command handler starts with its state guard and does nothing in a state it
// does not serve. Handlers are connected through RunGuarded, so an error they
// raise ends them and goes to the standard error display.

#include <QMainWindow>
#include <cstdint>

#include "platform/MediaPlayer.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QTimer;
class TMenuShortcuts;
class TPanel;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(const TMediaPlayerOptions& options, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Controls.
  QProgressBar* pbProgress = nullptr;
  TPanel* pnNavigator = nullptr;
  TMediaPlayer* mpVideoPlayer = nullptr;
  TPanel* pnFullScreen = nullptr;
  TPanel* pnJumpTime = nullptr;
  TPanel* pnJumpFrame = nullptr;
  TPanel* pnDisplay = nullptr;
  QLabel* Label1 = nullptr;  // "Status:"
  QLabel* lbStatus = nullptr;
  QLabel* Label2 = nullptr;  // "Current Time:" or "Current Frame:"
  QLabel* lbCurrent = nullptr;
  QLabel* Label3 = nullptr;  // "Total Time:" or "Total Frames:"
  QLabel* lbTotal = nullptr;
  QLabel* Label4 = nullptr;  // "Frames/Sec:"
  QLabel* lbFrmsPerSec = nullptr;
  QLabel* Label5 = nullptr;  // "Resolution:"
  QLabel* lbResolution = nullptr;
  QLabel* Label6 = nullptr;  // "KB/Sec:"
  QLabel* lbKbPerSec = nullptr;
  QTimer* tmUpdate = nullptr;

  // The menu. Check marks are settings that other windows read.
  QMenuBar* MainMenu = nullptr;
  QMenu* mnFile = nullptr;
  QAction* mnOpen = nullptr;
  QAction* mnExit = nullptr;
  QMenu* mnExtras = nullptr;
  QAction* mnFullScreen = nullptr;
  QAction* N1 = nullptr;  // separator after "Full Screen"
  QMenu* mnDisplaymode = nullptr;
  QAction* mnDisModTime = nullptr;
  QAction* mnDisModFrames = nullptr;
  QMenu* mnJumpTo = nullptr;
  QAction* mnJumpTime = nullptr;
  QAction* mnJumpFrame = nullptr;
  QAction* N2 = nullptr;  // separator before "Playback"
  QMenu* mnPlayback = nullptr;
  QAction* mnPlay = nullptr;
  QAction* mnPause = nullptr;
  QAction* mnStop = nullptr;
  QAction* mnNext = nullptr;
  QAction* mnPrevious = nullptr;
  QAction* N4 = nullptr;  // separator before the skips, in "Playback"
  QAction* mnBack5Sec = nullptr;
  QAction* mnFwd5Sec = nullptr;
  QAction* mnBack10Sec = nullptr;
  QAction* mnFwd10Sec = nullptr;
  QAction* mnShuffle = nullptr;
  QAction* N3 = nullptr;  // separator after "Shuffle"
  QAction* mnShowSub = nullptr;
  QMenu* mnSubtitles = nullptr;
  QAction* mnFontSub = nullptr;
  QAction* mnColorSub = nullptr;
  QAction* mnBkColorSub = nullptr;
  QAction* mnTransparent = nullptr;
  QAction* mnPreviewSub = nullptr;
  QMenu* mnHelp = nullptr;
  QAction* mnAbout = nullptr;

  // The player's position in milliseconds as last read by the read-outs.
  int32_t CurPosition = 0;
  // Whole milliseconds per frame of the loaded movie.
  int32_t MsPerFrame = 0;

  // The read-outs (MainReadOuts.cpp). The Show routines write the labels and
  // the progress bar from the main player; errors of their divisions pass on.
  void ShowCurrentTime();
  void ShowTotalTime();
  void ShowCurrentFrame();
  void ShowTotalFrames();
  void ShowFrmsPerSec();
  void ShowResolution();
  void ShowKbPerSec();
  void ShowStatus();
  // The current read-out in the checked display mode.
  void ShowCurrent();
  // Nothing is loaded (a load failed, or the engine dropped the movie): the
  // state and every read-out as before the first movie, so that no timer
  // asks the player about a movie it does not have.
  void ShowNoMovie();
  // Width and height of the player's picture ("320x240"), measured through the
  // resolution window, which it leaves as the player's display; "none" for a
  // movie without a picture.
  QString ResolutionText(IMediaPlayer& player);

  // Commands reached from a menu item and from a panel.
  void ToggleFullScreen();
  void ToggleJumpTime();
  void ToggleJumpFrame();
  // A jump dialog's target: seek there, refresh the current read-out, play.
  void JumpTo(int32_t position);

  // Event handlers.
  void mnOpenClick();
  void mnExitClick();
  void mnFullScreenClick();
  void mnDisModTimeClick();
  void mnDisModFramesClick();
  void mnJumpTimeClick();
  void mnJumpFrameClick();
  void mnPlayClick();
  void mnPauseClick();
  void mnStopClick();
  void mnNextClick();
  void mnPreviousClick();
  void mnBack5SecClick();
  void mnFwd5SecClick();
  void mnBack10SecClick();
  void mnFwd10SecClick();
  void mnShuffleClick();
  void mnShowSubClick();
  void mnFontSubClick();
  void mnColorSubClick();
  void mnBkColorSubClick();
  void mnTransparentClick();
  void mnPreviewSubClick();
  void mnAboutClick();
  void pnFullScreenClick();
  void pnJumpTimeClick();
  void pnJumpFrameClick();
  void pbProgressMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void mpVideoPlayerPostClick(TMPBtnType button);
  // The engine dropped the movie while it played.
  void mpVideoPlayerFailed(const QString& message);
  void tmUpdateTimer();

  // The menu's shortcut rules, applied to every key of the application.
  TMenuShortcuts& Shortcuts() const { return *shortcuts_; }

 signals:
  // The position jumped at the user's word (a skip, a click on the progress
  // bar, a jump dialog) and playback goes on from there.
  void Jumped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(const TMediaPlayerOptions& options);
  // Places the read-out columns so that each shows its longest text whole.
  void LayOutReadOuts();
  void CreateMenu();
  void ConnectHandlers();

  TMenuShortcuts* shortcuts_ = nullptr;
};

// The main window: the application's one instance, created at start.
extern TMainForm* MainForm;
