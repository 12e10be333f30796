#pragma once
// The jump dialogs' fields to assistive technology: editable text whose text
// attributes are one run over the whole text. Qt's own line edit gives empty
// runs, and a screen reader reading "17" by them drops its last character
// ("1 selected").

void InstallJumpFieldAccessibility();
