/*
 * Drives one playback engine from a bar of buttons, the keyboard and direct calls. A mouse click
 * or the space key ends in Click, which drops hidden or disabled buttons, runs the matching engine
 * command and then announces PostClick. Positions travel to the engine in milliseconds and are
 * converted to or from frames here, according to timeFormat_. Seeks report failure through error_
 * rather than by raising, while the set of visible buttons steers layout, focus movement and
 * painting alike.
 */
#include "platform/MediaPlayer.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "platform/ErrorBox.h"
#include "platform/MediaButton.h"
#include "platform/MediaButtonIcons.h"
#include "platform/MediaEngine.h"
#include "platform/VideoRenderer.h"
#include "platform/core/FrameMath.h"

namespace {

// Error codes kept for a seek that failed: outside the movie, refused by the
// engine, not finished in time (the media control interface's numbers).
constexpr int kErrorOutOfRange = 282;
constexpr int kErrorDriver = 278;
constexpr int kErrorNotReady = 276;
// Room around each button for the focus frame.
constexpr int kButtonMargin = 2;

int ErrorOf(MediaEngine::SeekResult result) {
  switch (result) {
    case MediaEngine::SeekResult::Landed: return 0;
    case MediaEngine::SeekResult::OutOfRange: return kErrorOutOfRange;
    case MediaEngine::SeekResult::Refused: return kErrorDriver;
    case MediaEngine::SeekResult::TimedOut: return kErrorNotReady;
  }
  // Reached only for a value outside the enumeration. With no default case, the compiler can warn
  // when a new result is left unhandled.
  return kErrorDriver;
}

// Saturates instead of wrapping: 3,000,000,000 ms comes back as 2147483647, not as a negative
// position.
int32_t To32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TMediaPlayer::TMediaPlayer(QWidget* parent, const TMediaPlayerOptions& options)
    : QWidget(parent),
      engine_(std::make_unique<MediaEngine>(MediaEngine::Options{options.audioOutput, options.probe})) {
  setFocusPolicy(Qt::StrongFocus);
  connect(engine_.get(), &MediaEngine::Failed, this, &TMediaPlayer::Failed);
  connect(engine_.get(), &MediaEngine::PositionChanged, this, &TMediaPlayer::PositionChanged);
  connect(engine_.get(), &MediaEngine::Jumped, this, &TMediaPlayer::Jumped);
  // Every slot of buttons_ must be filled before the two setters below run, because they index the
  // whole array.
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    const auto button = static_cast<TMPBtnType>(kind);
    auto* tool = new TMediaButton(this, button);
    connect(tool, &QToolButton::clicked, this, [this, button] {
      // A mouse click also moves the bar's own focus, so the arrow keys continue from the button
      // last used.
      focused_ = button;
      update();
      if (hasFocus()) AnnounceButtonFocus(buttons_[focused_]);
      Click(button);
    });
    buttons_[kind] = tool;
  }
  // 0x01FF has its nine low bits set, as many as the button kinds DoOwnAction handles.
  SetVisibleButtons(TButtonSet(0x01FF));
  SetEnabledButtons(TButtonSet(0x01FF));
}

TMediaPlayer::~TMediaPlayer() = default;

QString TMediaPlayer::FileName() const { return fileName_; }
void TMediaPlayer::SetFileName(const QString& name) { fileName_ = name; }

// The time format falls back to milliseconds before the engine is asked. If the engine raises, the
// lines after it are skipped, so error_ and the target rectangle keep their earlier values.
void TMediaPlayer::Open() {
  emit DisplayRectSet();
  timeFormat_ = TMPTimeFormats::tfMilliseconds;
  engine_->Open(fileName_);
  error_ = 0;
  if (VideoRenderer* renderer = engine_->Renderer()) {
    // A newly opened movie is scaled to its natural size until told otherwise.
    renderer->SetTargetRect(QRect(QPoint(0, 0), engine_->PictureSize()));
  }
}

void TMediaPlayer::Close() { engine_->Close(); }
bool TMediaPlayer::IsOpen() const { return engine_->IsOpen(); }
void TMediaPlayer::Play() { engine_->Play(); }
void TMediaPlayer::Pause() { engine_->Pause(); }
void TMediaPlayer::Stop() { engine_->Stop(); }

// Reads a caller's value in the current time format. Without a known frame rate it passes through
// unchanged, as milliseconds.
int64_t TMediaPlayer::ToMs(int64_t value) const {
  if (timeFormat_ == TMPTimeFormats::tfFrames && engine_->FrameRate() > 0) {
    return frames::MsOfFrame(value, engine_->FrameRate());
  }
  return value;
}

// Each seek overwrites error_, and a landed one resets it to 0. Callers have to read Error() to
// learn that a target was refused.
void TMediaPlayer::Seek(int32_t to) { error_ = ErrorOf(engine_->Seek(ToMs(to))); }

void TMediaPlayer::Rewind() { Seek(0); }

void TMediaPlayer::SeekToEnd() { error_ = ErrorOf(engine_->SeekToEnd()); }

int32_t TMediaPlayer::Position() const {
  const int64_t ms = engine_->PositionMs();
  if (timeFormat_ != TMPTimeFormats::tfFrames) return To32(ms);
  // At the end the frame count is returned directly, so that Position() equals Length() there
  // whatever rounding the conversion from milliseconds would bring.
  if (ms >= engine_->LengthMs()) return To32(engine_->FrameCount());
  return To32(frames::FrameOfMs(ms, engine_->FrameRate()));
}

double TMediaPlayer::PositionSeconds() const { return engine_->PositionSeconds(); }

double TMediaPlayer::LengthSeconds() const { return engine_->LengthSeconds(); }

int32_t TMediaPlayer::Length() const {
  if (timeFormat_ == TMPTimeFormats::tfFrames) return To32(engine_->FrameCount());
  return To32(engine_->LengthMs());
}

TMPModes TMediaPlayer::Mode() const { return engine_->Mode(); }
TMPTimeFormats TMediaPlayer::TimeFormat() const { return timeFormat_; }
void TMediaPlayer::SetTimeFormat(TMPTimeFormats format) { timeFormat_ = format; }
double TMediaPlayer::FrameRate() const { return engine_->IsOpen() ? engine_->FrameRate() : 0; }

QWidget* TMediaPlayer::Display() const {
  return engine_->Renderer() ? engine_->Renderer()->Display() : nullptr;
}

void TMediaPlayer::SetDisplay(QWidget* display) {
  if (VideoRenderer* renderer = engine_->Renderer()) renderer->SetDisplay(display);
}

QRect TMediaPlayer::DisplayRect() const {
  return engine_->Renderer() ? engine_->Renderer()->TargetRect() : QRect();
}

void TMediaPlayer::SetDisplayRect(const QRect& rect) {
  if (VideoRenderer* renderer = engine_->Renderer()) renderer->SetTargetRect(rect);
  emit DisplayRectSet();
}

TButtonSet TMediaPlayer::EnabledButtons() const { return enabled_; }

void TMediaPlayer::SetEnabledButtons(TButtonSet buttons) {
  // Compared before the assignment, or the change would be lost. The signal goes out last, when
  // the buttons already show the new state, and not at all for an equal set.
  const bool changed = !(buttons == enabled_);
  enabled_ = buttons;
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    buttons_[kind]->setEnabled(buttons.contains(static_cast<TMPBtnType>(kind)));
  }
  if (changed) emit EnabledButtonsChanged(buttons);
}

int TMediaPlayer::Error() const { return error_; }

TButtonSet TMediaPlayer::VisibleButtons() const { return visible_; }

void TMediaPlayer::SetVisibleButtons(TButtonSet buttons) {
  visible_ = buttons;
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    buttons_[kind]->setVisible(buttons.contains(static_cast<TMPBtnType>(kind)));
  }
  // When the focused button has just been hidden, the focus goes to the next visible one on its
  // right.
  if (!visible_.contains(focused_)) MoveFocus(+1);
  LayoutButtons();
}

QToolButton* TMediaPlayer::Button(TMPBtnType button) const { return buttons_[button]; }

// An exception from the action leaves the block before PostClick is emitted. A seek that merely
// fails does not raise, so PostClick still follows and its handlers can read Error().
void TMediaPlayer::Click(TMPBtnType button) {
  if (!visible_.contains(button) || !enabled_.contains(button)) return;
  RunGuarded([&] {
    // Next and Previous also move through a list: with no movie open their
    // own seek has nothing to act on, and the program's answer still comes.
    // Any other button raises, as every command without a movie does.
    const bool movesThroughList = button == btNext || button == btPrev;
    if (IsOpen() || !movesThroughList) DoOwnAction(button);
    emit PostClick(button);
  });
}

void TMediaPlayer::DoOwnAction(TMPBtnType button) {
  switch (button) {
    case btPlay: Play(); break;
    case btPause: Pause(); break;
    case btStop: Stop(); break;
    case btNext: SeekToEnd(); break;
    case btPrev: Rewind(); break;
    case btStep:
    case btBack: {
      // One frame forward or back, from where the movie stands.
      const double rate = engine_->FrameRate();
      // Without a frame rate a step has no size: nothing moves and error_ keeps its value.
      if (rate <= 0) break;
      const int64_t frame = frames::FrameOfMs(engine_->PositionMs(), rate);
      // Goes to the engine in milliseconds, past ToMs, so stepping works the same in either time
      // format. From frame 10, btStep asks for frame 11 and btBack for frame 9. A target outside
      // the movie moves nothing and leaves 282 in error_.
      error_ = ErrorOf(engine_->Seek(frames::MsOfFrame(frame + (button == btStep ? 1 : -1), rate)));
      break;
    }
    case btRecord:
    case btEject:
      // Movies can neither be recorded nor ejected.
      break;
  }
}

// Walks from the focused button in the direction of step, passing over hidden ones: with only
// kinds 0 and 3 visible, +1 from 0 tries 1 and 2 and settles on 3. Disabled buttons can take the
// focus. If the walk runs off an end, focused_ stays as it was.
void TMediaPlayer::MoveFocus(int step) {
  int index = focused_;
  for (int tries = 0; tries < kButtonKinds; ++tries) {
    index += step;
    if (index < 0 || index >= kButtonKinds) return;  // the ends do not wrap
    if (visible_.contains(static_cast<TMPBtnType>(index))) {
      focused_ = static_cast<TMPBtnType>(index);
      update();
      if (hasFocus()) AnnounceButtonFocus(buttons_[focused_]);
      return;
    }
  }
}

void TMediaPlayer::keyPressEvent(QKeyEvent* event) {
  // Combinations with a modifier are left to the base class, which lets them travel on to the
  // parent. The keypad modifier is not in the list, so keypad arrows still work.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space: Click(focused_); break;
    case Qt::Key_Left: MoveFocus(-1); break;
    case Qt::Key_Right: MoveFocus(+1); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TMediaPlayer::LayoutButtons() {
  int count = 0;
  for (int kind = 0; kind < kButtonKinds; ++kind) count += visible_.contains(static_cast<TMPBtnType>(kind));
  // Guards the division below when every button is hidden.
  if (count == 0) return;
  // Whole pixels only: a width of 200 with nine buttons gives steps of 22, buttons 18 wide inside
  // their margins, and 2 pixels left over on the right.
  const int step = width() / count;
  int x = 0;
  for (int kind = 0; kind < kButtonKinds; ++kind) {
    if (!visible_.contains(static_cast<TMPBtnType>(kind))) continue;
    buttons_[kind]->setGeometry(x + kButtonMargin, kButtonMargin, step - 2 * kButtonMargin,
                                height() - 2 * kButtonMargin);
    x += step;
  }
}

void TMediaPlayer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutButtons();
}

void TMediaPlayer::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // After the bar's own focus event, so that the button is what is heard.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Asked again because the focus may have moved on before this queued call runs.
        if (hasFocus()) AnnounceButtonFocus(buttons_[focused_]);
      },
      Qt::QueuedConnection);
}

void TMediaPlayer::paintEvent(QPaintEvent*) {
  if (!hasFocus() || !visible_.contains(focused_)) return;
  // The focus mark fills the margin around the focused button, in the
  // highlight colour, so that it shows in every style.
  QPainter painter(this);
  const QRect button = buttons_[focused_]->geometry();
  const QRect mark = button.adjusted(-kButtonMargin, -kButtonMargin, kButtonMargin, kButtonMargin);
  const QColor colour = palette().color(QPalette::Highlight);
  const QSize across(mark.width(), kButtonMargin), down(kButtonMargin, mark.height());
  painter.fillRect(QRect(mark.topLeft(), across), colour);
  // QRect::bottom() and right() name the last pixel inside, hence the + 1. A button at x = 2 that
  // is 18 wide has right() = 19, so its right-hand strip starts at 20, just outside it.
  painter.fillRect(QRect(QPoint(mark.left(), button.bottom() + 1), across), colour);
  painter.fillRect(QRect(mark.topLeft(), down), colour);
  painter.fillRect(QRect(QPoint(button.right() + 1, mark.top()), down), colour);
}
