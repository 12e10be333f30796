#pragma once
// The position bar to assistive technology: a slider named by its accessible
// name, whose value is the position. It looks like a progress bar and a click
// jumps, so it is a control; as a progress bar a screen reader would speak
// its value every few seconds while a movie plays, whereas a slider's value is
// spoken only while the slider has the focus.

void InstallPositionAccessibility();
