#pragma once
// TMediaButton: one button of the media player control's bar. The bar, not
// the button, holds the keyboard focus (Left and Right move it over disabled
// buttons too, and Space presses only an enabled one), so to assistive
// technology each button is a focusable push button that reports the bar's
// focused button as focused.

#include <QToolButton>

#include "platform/core/MediaTypes.h"

class TMediaPlayer;

class TMediaButton : public QToolButton {
  Q_OBJECT

 public:
  TMediaButton(TMediaPlayer* bar, TMPBtnType kind);

  TMPBtnType Kind() const { return kind_; }
  TMediaPlayer* Bar() const { return bar_; }

 protected:
  // The picture follows the colours the button is drawn in.
  void changeEvent(QEvent* event) override;

 private:
  void RefreshIcon();
  QColor FaceColour(bool enabled) const;

  TMediaPlayer* bar_;
  TMPBtnType kind_;
};

// Tells assistive technology that the bar's focused button has the focus.
void AnnounceButtonFocus(TMediaButton* button);
