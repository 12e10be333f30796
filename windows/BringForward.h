#pragma once
// Bringing the program's windows in front of the video picture.

class QWidget;

// Shows a window and puts it in front of the program's other windows.
void ShowInFront(QWidget* window);

// After a click into a video window or a resize of the normal one: the main
// window, then the play list and the jump dialogs whose menu items are
// checked, each in front of the one before. The subtitle preview is not among
// them: only entering full screen brings it forward.
void BringForward();

// Shows a video window that was hidden, keeping the main window and the open
// tool windows in front of it: on a small screen it would cover them.
void ShowBehindTheTools(QWidget* videoWindow);
