// The fuzz target's seed corpus, replayed through both readers and through the
// whole reading of a file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "SubReadersCheck.h"
#include "SubTestSupport.h"
#include "subtitles/core/SubtitleStore.h"

TEST(FuzzCorpus, EveryInputKeepsTheReadersProperties) {
  const QDir corpus(QStringLiteral(SUBS_CORPUS_DIR));
  const QStringList names = corpus.entryList(QDir::Files);
  // Without this an empty folder would pass, as the loop would check nothing.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(CheckSubReaders(std::string_view(bytes.constData(), bytes.size())), "") << name.toStdString();

    TSubtitleStore store("CP1251");
    store.SetSubRate(40, 25);
    // Counted with file still open, and it is open at the second count too, so a difference comes
    // from LoadSubFile.
    const int openBefore = OpenFileCount();
    // An input may be refused with EZembaError; the checks below hold either way, while another
    // exception fails the test.
    try {
      store.LoadSubFile(corpus.filePath(name), nullptr);
    } catch (const EZembaError&) {
    }
    EXPECT_EQ(OpenFileCount(), openBefore) << name.toStdString();
    EXPECT_TRUE(store.DataSub().Line1.isEmpty()) << name.toStdString();
  }
}
