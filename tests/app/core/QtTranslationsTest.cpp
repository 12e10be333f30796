// Qt's own texts in the user's language.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "app/core/QtTranslations.h"

namespace {

TEST(QtTranslationsTest, QtsOwnButtonsSpeakTheLocalesLanguage) {
  QTranslator* german =
      InstallQtTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")));
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
  QCoreApplication::removeTranslator(german);
  delete german;
  EXPECT_EQ(InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Zulu)), nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

}  // namespace
