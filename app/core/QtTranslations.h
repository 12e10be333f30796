#pragma once
// Qt's own texts (the buttons of message boxes, the font and colour dialogs)
// in the user's language, from the translations Qt ships (Debian:
// qt6-translations-l10n). The program's own texts are not translated.

#include <QLocale>

class QCoreApplication;
class QTranslator;

// Installs Qt's translations for `locale` into the application, which owns
// them; none when Qt has none for that language (its texts stay English).
// The windows keep their left-to-right layout also in a right-to-left
// language.
QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
