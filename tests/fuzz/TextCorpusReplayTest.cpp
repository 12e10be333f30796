// The text fuzz target's seed corpus, replayed through the same checks, so a
// text that once broke a rule stays tested in every build.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TextCheck.h"

TEST(TextFuzzCorpus, EveryInputKeepsTheConversionAndStripExtRules) {
  const QDir corpus(QStringLiteral(TEXT_CORPUS_DIR));
  const QStringList names = corpus.entryList(QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(CheckTextRoutines(text), "") << name.toStdString();
  }
}
