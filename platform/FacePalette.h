#pragma once
// The light button-face colours that the windows with fixed text colours were
// designed on. The main window's black captions and navy values, and the
// subtitle preview's sky-blue box, stay readable only on them, so those
// windows keep this palette under any desktop theme, a dark one included.

#include <QPalette>

QPalette FacePalette();

// Gives a widget and its children the face palette, its background painted.
void UseFacePalette(QWidget* widget);
