#include "app/core/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale) {
  // The translation of a right-to-left language would turn every window's
  // layout around; the windows' controls stand at fixed places, drawn for
  // left to right, so the layout stays left to right in every language.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  auto* translator = new QTranslator(&app);
  // "qt" gathers the translations of every Qt module (qtbase_*.qm and the others).
  if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}
