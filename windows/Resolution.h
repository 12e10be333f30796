#pragma once
// TResolutionForm: a window that is never shown. It holds the help player,
// which measures other movies, and stands in as the main player's display
// while a picture's size is measured.

#include <QWidget>

struct TMediaPlayerOptions;
class TMediaPlayer;

class TResolutionForm : public QWidget {
  Q_OBJECT

 public:
  // The help player is a measuring player: `options` give its audio output only.
  explicit TResolutionForm(const TMediaPlayerOptions& options, QWidget* parent = nullptr);

  TMediaPlayer* mpHelpPlayer = nullptr;
};

extern TResolutionForm* ResolutionForm;
