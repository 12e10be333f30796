#pragma once
// The volume a drive box shows, as the box's one child to assistive
// technology: read-only text. A screen reader speaks a combo box by its name
// and takes the value it shows from such a text child (a combo box without
// one is only "Drives combo box").

class QAccessibleInterface;
class QComboBox;

QAccessibleInterface* DriveBoxTextOf(QComboBox& box);
// Whether the interface is a drive box's text.
bool IsDriveBoxText(const QAccessibleInterface* child);
