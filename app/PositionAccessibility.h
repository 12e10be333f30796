#pragma once
// The position bar to assistive technology: a slider named by its accessible
// name, whose value is the share of the movie played in percent and whose
// description is the current and total position as the read-outs show them
// (time or frames). It looks like a progress bar and a click jumps, so it is
// a control; as a progress bar a screen reader would speak its value every
// few seconds while a movie plays, whereas a slider's value is spoken only
// while the slider has the focus. The bar and the read-out panel both take
// the focus with Tab; the panel reads as one line.

#include <QString>

class TMainForm;

void InstallPositionAccessibility();
// Puts the bar and the read-out panel in the Tab order and keeps what they
// say current: a screen reader keeps a name or description until told that it
// changed.
void MakeReadOutsReachable(TMainForm& form);
// What the bar's description and the panel's name say.
QString PositionReadOut(const TMainForm& form);
QString PanelReadOut(const TMainForm& form);
