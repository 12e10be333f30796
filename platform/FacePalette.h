#pragma once
// The light button-face colours that the windows with fixed text colours were
// designed on. The main window's black captions and navy values, and the
// subtitle preview's sky-blue box, stay readable only on them, so those
// windows keep this palette under any desktop theme, a dark one included.

#include <QPalette>

QPalette FacePalette();

// Gives a widget and its children the face palette, its background painted.
void UseFacePalette(QWidget* widget);

// A push button on such a window keeps the desktop's own button colours: a
// style may paint the face of a button in colours of its own whatever the
// palette says (Adwaita-Dark paints it dark), and only the style's own text
// colour is sure to stand out on it.
void UseDesktopButtonColours(QWidget* button);

// A desktop theme may give the text of windows that are not active its
// disabled colour (Adwaita-Dark: #919190 on #2d2d2d, 4.3:1), so that the
// entries of an enabled list look disabled and fall below 4.5:1 while the
// user works in another window. The application's inactive text takes the
// active colours instead.
void KeepInactiveTextReadable();
