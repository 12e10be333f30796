#include "subtitles/SubStyleDialogs.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPointer>

TFontDialog::TFontDialog(QObject* owner, const QString& name, const QFont& font)
    : QObject(owner), Font(font) {
  setObjectName(name);
}

bool TFontDialog::Execute(QWidget* parent) {
  QPointer<QFontDialog> dialog = new QFontDialog(Font, parent);
  dialog->setObjectName(objectName());
  const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
  if (confirmed) Font = dialog->selectedFont();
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
