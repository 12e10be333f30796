#pragma once
// Making the standard controls of a window, each named like its component and
// placed where the window's layout says.

#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// A label at a place, as wide as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at);
// A button that is never the window's default: Enter presses nothing by itself.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
