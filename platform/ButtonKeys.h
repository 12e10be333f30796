#pragma once
// Keys that press buttons. Return and Enter press the focused push button of
// any of the program's windows, as Space does; with the focus elsewhere they
// press nothing, since no button is a window's default.

class QLineEdit;

// Idempotent: the first call installs the rule for the whole application.
void InstallReturnPressesButtons();

// The field selects its whole text whenever it takes the focus (by Tab, a
// click or its window opening), so that typing replaces it.
void SelectTextOnFocus(QLineEdit* edit);
