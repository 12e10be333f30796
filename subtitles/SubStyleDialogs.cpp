#include "subtitles/SubStyleDialogs.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QPointer>

#include "subtitles/core/SubPicture.h"

TFontDialog::TFontDialog(QObject* owner, const QString& name, const QFont& font)
    : QObject(owner), Font(font) {
  setObjectName(name);
}

namespace {

// The font as the dialog can show it: a family such as "Arial" is drawn in
// the face the font configuration puts in its place (Liberation Sans), which
// the dialog lists under that face's own name; the size in points.
QFont FontAsDrawn(const QFont& font) {
  const int points = SubStyleOf(font, {}, {}, false).Points;
  QFont shown = font;
  shown.setFamily(QFontInfo(SubFont(font.family(), points, 96)).family());
  shown.setPointSize(points);
  return shown;
}

// font with what the user changed in the dialog: picked where it differs from
// shown, the font opened on.
QFont WithChanges(QFont font, const QFont& shown, const QFont& picked) {
  if (picked.family() != shown.family()) font.setFamily(picked.family());
  if (picked.pointSize() != shown.pointSize()) font.setPointSize(picked.pointSize());
  if (picked.weight() != shown.weight()) font.setWeight(picked.weight());
  if (picked.italic() != shown.italic()) font.setItalic(picked.italic());
  if (picked.underline() != shown.underline()) font.setUnderline(picked.underline());
  if (picked.strikeOut() != shown.strikeOut()) font.setStrikeOut(picked.strikeOut());
  return font;
}

}  // namespace

bool TFontDialog::Execute(QWidget* parent) {
  const QFont shown = FontAsDrawn(Font);
  QPointer<QFontDialog> dialog = new QFontDialog(shown, parent);
  dialog->setObjectName(objectName());
  const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
  if (confirmed) Font = WithChanges(Font, FontAsDrawn(shown), FontAsDrawn(dialog->selectedFont()));
  delete dialog;
  return confirmed;
}

TColorDialog::TColorDialog(QObject* owner, const QString& name, const QColor& color)
    : QObject(owner), Color(color) {
  setObjectName(name);
}

bool TColorDialog::Execute(QWidget* parent) {
  QPointer<QColorDialog> dialog = new QColorDialog(Color, parent);
  dialog->setObjectName(objectName());
  const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
  if (confirmed) Color = dialog->selectedColor();
  delete dialog;
  return confirmed;
}
