#pragma once
// The program's own message boxes: an error box with an OK button and a
// confirmation with Yes and No, both captioned with the application's title.

#include <QMessageBox>
#include <QString>
#include <functional>

// Shows a box of the program under the application's title; returns the
// button pressed.
QMessageBox::StandardButton ExecMessageBox(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons);

void ShowMessageError(const QString& text);
// True when the user answers Yes.
bool ConfirmYesNo(const QString& text);

// Tests answer the boxes instead of a person: the error sink receives the text
// shown, the confirmation sink returns the answer. Empty functions restore the
// boxes.
void SetMessageBoxSinks(std::function<void(const QString&)> errorSink,
                        std::function<bool(const QString&)> confirmSink);
