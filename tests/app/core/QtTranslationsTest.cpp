// Qt's own texts in the user's language.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include "app/core/QtTranslations.h"

namespace {

TEST(QtTranslationsTest, QtsOwnButtonsSpeakTheLocalesLanguage) {
  // The translator comes back still owned by the caller: the test removes it from the application
  // and deletes it itself.
  QTranslator* german =
      InstallQtTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE")));
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
  // German has to go before the Zulu check, or its text would still answer the last lookup instead
  // of the English source.
  QCoreApplication::removeTranslator(german);
  delete german;
  EXPECT_EQ(InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Zulu)), nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

TEST(QtTranslationsTest, ARightToLeftLanguageLeavesTheWindowsLeftToRight) {
  QTranslator* hebrew =
      InstallQtTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("he_IL")));
  ASSERT_NE(hebrew, nullptr);
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
  // Pending events run first, so that a turn of the layout brought on by the new translator would
  // already show in the next check.
  QCoreApplication::processEvents();  // the language change
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  // Left to Qt, the translation would turn the layout around.
  QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  // The layout direction belongs to the whole process, so later tests would inherit right to left.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QCoreApplication::removeTranslator(hebrew);
  delete hebrew;
}

}  // namespace
