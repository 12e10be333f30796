#pragma once
// The main window's player commands: what the menu's playback items, the skips,
// a click on the progress bar, the player's buttons and the update tick do in
// each player state (platform/core/PlayerState.h). Each command starts with its
// state guard and does nothing in a state it does not serve. The commands drive
// the player and a window (IPlayerWindow) that owns the labels, the bar and the
// play list; errors pass on to the caller, whose handler shows them.

#include <QString>
#include <Qt>
#include <cstdint>
#include <exception>
#include <optional>

#include "platform/core/MediaTypes.h"

class IMediaPlayer;

// What the commands need of the window around the player.
class IPlayerWindow {
 public:
  virtual ~IPlayerWindow() = default;

  virtual void SetStatus(const QString& text) = 0;
  // The current read-out back at the movie's start and the bar at 0; the total stays.
  virtual void ResetCurrent() = 0;
  // The current read-out and the bar from the player's position.
  virtual void ShowCurrent() = 0;
  virtual void SetBar(int32_t position) = 0;
  // The current and total read-outs in the checked display mode, the bar with
  // them; returns the position that was read.
  virtual int32_t ShowPositionAndLength() = 0;
  // Nothing is loaded: the state and every read-out as before the first movie.
  virtual void ShowNoMovie() = 0;
  // The position jumped at the user's word and playback goes on from there.
  virtual void Jumped() = 0;
  // The normal window comes back unless the picture is on the full screen.
  virtual void KeepNormalWindowShown() = 0;
  // The picture is nowhere on screen: the normal window is hidden and the
  // full screen is off.
  virtual bool PictureHidden() const = 0;

  // The play list: its number of entries, loading its next or previous movie
  // (which starts it, or raises when the movie cannot be loaded), and showing
  // or hiding its window.
  virtual int ListEntries() const = 0;
  virtual void PlayNext() = 0;
  virtual void PlayPrevious() = 0;
  virtual void ToggleList() = 0;

  // Shows an error as a handler's error is shown, and returns.
  virtual void ShowError(std::exception_ptr error) = 0;
};

enum class TPlayerCommand { Play, Pause, Stop, Next, Previous, Back5Sec, Fwd5Sec, Back10Sec, Fwd10Sec };

class TPlayerCommands {
 public:
  TPlayerCommands(IMediaPlayer& player, IPlayerWindow& window) : player_(player), window_(window) {}

  // A menu command.
  void Run(TPlayerCommand command);
  // A press on the progress bar at `x` of its `width` pixels: a left click seeks
  // to that share of the length and plays.
  void BarPressed(Qt::MouseButton button, int x, int width);
  // After a player button's own action. Only enabled buttons can be pressed,
  // so this serves every state.
  void ButtonClicked(TMPBtnType button);
  // A jump dialog's target: seek there and play.
  void JumpTo(int32_t position);
  // The engine dropped the movie while it played: nothing is loaded, and the
  // engine's message is raised.
  void MovieDropped(const QString& message);
  // The update tick: while Playing, the read-outs, the advance at the end of a
  // movie, the status and the normal window.
  void Tick();

 private:
  void EnterReady(const QString& status);
  void Stop();
  void MoveThroughList(bool forward);
  void SeekAndPlay(int32_t target);
  void AdvanceAtEnd();
  void LeavePlaying();

  IMediaPlayer& player_;
  IPlayerWindow& window_;
};

// The status a tick shows: the player's mode while Playing; none in another
// state or a mode that leaves the label as it is.
std::optional<QString> TickStatus(const IMediaPlayer& player);
