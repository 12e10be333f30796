#pragma once
// The program's windows. All nine are created at start, in a fixed order, and
// live until the program ends; each is reached through its global reference
// (MainForm, NormalScreenForm, AboutBox, JumpFrameForm, JumpTimeForm,
// OpenForm, PreviewForm, FullScreenForm, ResolutionForm).

#include <QString>

struct TMediaPlayerOptions;

inline const QString kApplicationTitle = QStringLiteral("ZEMBA Video Player 2");

// Names the application: its windows' icon, and the title that captions the
// standard message boxes.
void SetApplicationTitle();

// Creates the nine windows in their order, none of them shown. The players
// take `options` (tests pass the null audio output).
void CreateForms(const TMediaPlayerOptions& options);

// Creates the windows as CreateForms does. When that fails (the playback
// engine cannot start), releases whatever was made, shows one error box that
// says why and returns false: the program cannot run and ends.
bool CreateFormsOrExplain(const TMediaPlayerOptions& options);

// Releases them, in the reverse order.
void DestroyForms();
