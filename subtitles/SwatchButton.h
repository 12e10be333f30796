#pragma once
// A colour swatch of the preview window as a button for the keyboard and for
// assistive technology: it takes the focus with Tab, Space or Return press it
// as a click does, and it is a button named by its accessible name whose
// description is the colour it shows, told again whenever the colour changes.

class TPanel;
class QColor;
class QString;

void MakeSwatchButton(TPanel& swatch);
// The colour as it is spoken: "red 255, green 255, blue 255".
QString SpokenColor(const QColor& color);
