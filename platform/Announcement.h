#pragma once
// Something for assistive technology to say that no focus change brings,
// such as the name of the movie that starts (a load moves no focus): a
// notification of a window, shown with the new text, as the subtitles are.

#include <QString>

class QAccessibleInterface;
class QWidget;

void Announce(QWidget& window, const QString& text);
// The window's notification.
QAccessibleInterface* AnnouncementOf(QWidget& window);
