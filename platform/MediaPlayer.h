#pragma once
// TMediaPlayer: the media player control. A row of player buttons (the widget
// itself) with the playback engine behind it. It keeps the control's rules:
// the program alone writes the enabled set (no automatic enabling), a click on
// an enabled button first does the control's own action and then raises
// PostClick, Space presses the focused enabled button and Left/Right move the
// focus between the visible buttons.

#include <QWidget>
#include <array>
#include <memory>

#include "platform/core/MediaPlayerInterface.h"

class QToolButton;
class MediaEngine;
class TMediaButton;

struct TMediaPlayerOptions {
  // The engine's audio output; empty means the system's, falling back to none
  // when there is no sound device. Tests pass "null".
  QString audioOutput;
  // A measuring player: no picture and no sound, never played or shown.
  bool probe = false;
};

class TMediaPlayer : public QWidget, public IMediaPlayer {
  Q_OBJECT

 public:
  explicit TMediaPlayer(QWidget* parent = nullptr, const TMediaPlayerOptions& options = {});
  ~TMediaPlayer() override;

  // IMediaPlayer
  QString FileName() const override;
  void SetFileName(const QString& name) override;
  void Open() override;
  void Close() override;
  bool IsOpen() const override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Seek(int32_t to) override;
  void Rewind() override;
  void SeekToEnd() override;
  int32_t Position() const override;
  double PositionSeconds() const override;
  double LengthSeconds() const override;
  int32_t Length() const override;
  TMPModes Mode() const override;
  TMPTimeFormats TimeFormat() const override;
  void SetTimeFormat(TMPTimeFormats format) override;
  double FrameRate() const override;
  QWidget* Display() const override;
  void SetDisplay(QWidget* display) override;
  QRect DisplayRect() const override;
  void SetDisplayRect(const QRect& rect) override;
  TButtonSet EnabledButtons() const override;
  void SetEnabledButtons(TButtonSet buttons) override;
  int Error() const override;

  TButtonSet VisibleButtons() const;
  void SetVisibleButtons(TButtonSet buttons);
  // The control never enables buttons by itself.
  bool AutoEnable() const { return false; }

  // Presses a button as a mouse click does: ignored unless visible and enabled.
  void Click(TMPBtnType button);
  // The button widget of a kind (for layout, accessibility and tests).
  QToolButton* Button(TMPBtnType button) const;
  // The button that Space presses.
  TMPBtnType FocusedButton() const { return focused_; }

  // The engine behind the control (tests and benchmarks read its counters).
  MediaEngine& Engine() const { return *engine_; }

 signals:
  // After the control's own action for an enabled button.
  void PostClick(TMPBtnType button);
  // The engine dropped the open movie while it played (a read error, a lost
  // output); the movie is closed and the message says why.
  void Failed(const QString& message);
  // The engine reported a new position: Position() may read another value.
  void PositionChanged();
  // A seek has landed (Seek, Rewind, the seek to the end, a frame step, or a
  // play from the end): the position jumped rather than moved on.
  void Jumped();
  // The enabled set took another value: the player state changed.
  void EnabledButtonsChanged(TButtonSet buttons);
  // The picture is about to be painted anew: the destination rectangle was set
  // (also to the same value) or another movie is being opened. What was painted
  // over the old picture is gone.
  void DisplayRectSet();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DoOwnAction(TMPBtnType button);
  int64_t ToMs(int64_t value) const;
  void LayoutButtons();
  void MoveFocus(int step);

  std::unique_ptr<MediaEngine> engine_;
  std::array<TMediaButton*, kButtonKinds> buttons_{};
  TButtonSet visible_;
  TButtonSet enabled_;
  TMPBtnType focused_ = btPlay;
  QString fileName_;
  TMPTimeFormats timeFormat_ = TMPTimeFormats::tfMilliseconds;
  int error_ = 0;
};
