#include "app/core/PlayerCommands.h"

#include "app/core/ReadOuts.h"
#include "platform/core/Errors.h"
#include "platform/core/IntConvert.h"
#include "platform/core/PlayerState.h"

namespace {

int32_t SkipOffsetMs(TPlayerCommand command) {
  switch (command) {
    case TPlayerCommand::Back5Sec: return -5000;
    case TPlayerCommand::Fwd5Sec: return 5000;
    case TPlayerCommand::Back10Sec: return -10000;
    case TPlayerCommand::Fwd10Sec: return 10000;
    default: return 0;
  }
}

}  // namespace

void TPlayerCommands::Run(TPlayerCommand command) {
  switch (command) {
    case TPlayerCommand::Play:
      if (!IsReady(player_) || !player_.IsOpen()) return;
      player_.Play();
      player_.SetEnabledButtons(PlayingButtons);
      window_.SetStatus(QStringLiteral("Playing"));
      return;
    case TPlayerCommand::Pause:
      if (!IsPlaying(player_)) return;
      player_.Pause();
      EnterReady(QStringLiteral("Paused"));
      return;
    case TPlayerCommand::Stop:
      if (!IsPlaying(player_)) return;
      // Rewinding stops the movie; no stop of its own is sent.
      player_.Rewind();
      Stop();
      return;
    case TPlayerCommand::Next:
    case TPlayerCommand::Previous:
      if (!CanMoveThroughList(player_)) return;
      MoveThroughList(command == TPlayerCommand::Next);
      return;
    case TPlayerCommand::Back5Sec:
    case TPlayerCommand::Fwd5Sec:
    case TPlayerCommand::Back10Sec:
    case TPlayerCommand::Fwd10Sec:
      if (!HasMovie(player_)) return;
      SeekAndPlay(WrapAdd32(player_.Position(), SkipOffsetMs(command)));
      return;
  }
}

void TPlayerCommands::BarPressed(Qt::MouseButton button, int x, int width) {
  if (!HasMovie(player_) || button != Qt::LeftButton) return;
  // x lies inside the bar, so the share of the length fits 32 bits; the
  // product does not for movies longer than about two hours.
  JumpTo(static_cast<int32_t>(Div64(static_cast<int64_t>(x) * player_.Length(), width)));
}

void TPlayerCommands::ButtonClicked(TMPBtnType button) {
  // The control has done the button's own action already.
  switch (button) {
    case btPlay:
      player_.SetEnabledButtons(PlayingButtons);
      window_.SetStatus(QStringLiteral("Playing"));
      break;
    case btPause: EnterReady(QStringLiteral("Paused")); break;
    case btStop:
      EnterReady(QStringLiteral("Stopped"));
      player_.Rewind();
      window_.ResetCurrent();
      player_.Seek(0);
      break;
    case btNext:
    case btPrev: MoveThroughList(button == btNext); break;
    case btEject: window_.ToggleList(); break;
    case btStep:
    case btBack:
    case btRecord: break;
  }
}

void TPlayerCommands::JumpTo(int32_t position) {
  // A target outside the movie is refused by the player without a message;
  // playback then starts from where the movie stands.
  player_.Seek(position);
  window_.SetBar(position);
  window_.ShowCurrent();
  player_.Play();
  player_.SetEnabledButtons(PlayingButtons);
  window_.Jumped();
}

void TPlayerCommands::MovieDropped(const QString& message) {
  // The engine has closed the movie.
  window_.ShowNoMovie();
  throw EMCIDeviceError(message);
}

void TPlayerCommands::Tick() {
  if (!IsPlaying(player_)) return;
  // Nobody asked for this tick: a movie that is gone is no error to show.
  if (!player_.IsOpen()) {
    window_.ShowNoMovie();
    return;
  }
  try {
    const int32_t position = window_.ShowPositionAndLength();
    // The player reports the length itself at the end of a movie.
    // A movie that ended before its window came up (a clip shorter than one
    // tick) shows its last picture until the next tick first.
    if (player_.Length() == position && !window_.PictureHidden()) AdvanceAtEnd();
    if (const auto status = TickStatus(player_)) window_.SetStatus(*status);
    window_.KeepNormalWindowShown();
  } catch (...) {
    // Ready before the error box opens: ticks go on while it is shown.
    LeavePlaying();
    throw;
  }
}

// The state a command leaves behind it, with the status it shows.
void TPlayerCommands::EnterReady(const QString& status) {
  player_.SetEnabledButtons(ReadyButtons);
  window_.SetStatus(status);
}

// Stop's state and read-out once the movie is back at its start: the current
// position at 0, the total kept.
void TPlayerCommands::Stop() {
  EnterReady(QStringLiteral("Stopped"));
  window_.ResetCurrent();
  player_.Seek(0);
}

void TPlayerCommands::MoveThroughList(bool forward) {
  EnterReady(QStringLiteral("Loading"));
  if (forward) {
    window_.PlayNext();
  } else {
    window_.PlayPrevious();
  }
}

// A seek that keeps the movie running: an engine seek leaves it stopped. A
// target outside the movie is refused by the player, and playback goes on
// from where it stands.
void TPlayerCommands::SeekAndPlay(int32_t target) {
  player_.Seek(target);
  window_.ShowCurrent();
  player_.Play();
  player_.SetEnabledButtons(PlayingButtons);
  window_.Jumped();
}

// At the end of a movie the list plays on past a movie that does not load,
// showing each failure once, and stops after a whole round of failures, so a
// list of bad files ends in the last one's box and not in a loop.
void TPlayerCommands::AdvanceAtEnd() {
  const int entries = window_.ListEntries();
  for (int tried = 1;; ++tried) {
    try {
      window_.PlayNext();
      return;
    } catch (...) {
      if (tried >= entries || !IsAfterFailedLoad(player_)) throw;
      window_.ShowError(std::current_exception());
    }
  }
}

// Playing cannot go on: the movie is stopped where it stands and the state
// becomes Ready, so that a failing refresh is reported once and not again at
// every tick; Play tries again. With no movie left open, nothing is loaded
// (a failed load has said so already, keeping its entry to go on from).
void TPlayerCommands::LeavePlaying() {
  if (!player_.IsOpen()) {
    if (!IsAfterFailedLoad(player_)) window_.ShowNoMovie();
    return;
  }
  player_.Stop();
  EnterReady(QStringLiteral("Stopped"));
}

std::optional<QString> TickStatus(const IMediaPlayer& player) {
  if (!IsPlaying(player)) return std::nullopt;
  return StatusText(player);
}
