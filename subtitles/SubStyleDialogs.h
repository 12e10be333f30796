#pragma once
// The font and colour dialogs of the subtitle style. Each keeps the value that
// was last confirmed; running it shows Qt's dialog on that value, and only OK
// changes it, so a cancelled dialog leaves the style as it was. The font
// dialog opens on the face the subtitles are drawn in and OK changes only
// what the user changed in it.

#include <QColor>
#include <QFont>
#include <QObject>

#include "subtitles/core/SubStyle.h"

class QWidget;

class TFontDialog : public QObject {
  Q_OBJECT

 public:
  TFontDialog(QObject* owner, const QString& name, const QFont& font);

  // The font last confirmed. Typeface and size are what subtitles take of it;
  // the dialog shows and keeps whatever else was picked.
  QFont Font;

  // Shows the dialog over parent; returns whether the user confirmed a font.
  bool Execute(QWidget* parent);
};

class TColorDialog : public QObject {
  Q_OBJECT

 public:
  TColorDialog(QObject* owner, const QString& name, const QColor& color);

  QColor Color;

  bool Execute(QWidget* parent);
};

// The style as the dialogs hold it, with the transparency flag given.
inline TSubStyle SubStyleOf(const TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk,
                            bool transparent) {
  return SubStyleOf(fd.Font, cd.Color, cdBk.Color, transparent);
}
