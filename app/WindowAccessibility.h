#pragma once
// The program's own windows as assistive technology sees them: the play list
// and the subtitle preview are dialogs, the two video windows are windows,
// each named by its caption. (Plain widgets would otherwise be "fillers".)

void InstallWindowAccessibility();
