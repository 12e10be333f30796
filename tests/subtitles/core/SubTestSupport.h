#pragma once
// Helpers of the subtitle tests: files in a temporary folder, the entries of
// the list in file order, a count of open files and a player to measure on.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/MediaPlayerInterface.h"
#include "playlist/core/MovieList.h"
#include "subtitles/core/SubList.h"
#include "support/FakePlayer.h"
#include "support/QtPrinters.h"

// One entry as the tests compare it.
struct SubEntry {
  QString Start, End, Line1{}, Line2{}, Line3{};
  bool operator==(const SubEntry&) const = default;
};

inline void PrintTo(const SubEntry& e, std::ostream* os) {
  *os << "{" << e.Start.toStdString() << "," << e.End.toStdString() << ",\"" << e.Line1.toStdString()
      << "\",\"" << e.Line2.toStdString() << "\",\"" << e.Line3.toStdString() << "\"}";
}

// The entries of one file name in the order of the file (the list runs newest first).
inline std::vector<SubEntry> FileOrder(const TSubList& list, const QString& fileName) {
  std::vector<SubEntry> entries;
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const SubRecordView d = n->Data();
    if (d.SubFileName.toString() != fileName) continue;
    entries.insert(entries.begin(), SubEntry{d.StartFrame.toString(), d.EndFrame.toString(),
                                             d.Line1.toString(), d.Line2.toString(), d.Line3.toString()});
  }
  return entries;
}

// A temporary folder to write subtitle files into.
// The play list's answer to "which movie does this subtitle file belong to".
inline std::function<QString(const QString&)> MovieFinder(const TMovList& movies) {
  return [&movies](const QString& subFileName) { return MovieOfSubFile(movies, subFileName); };
}

class SubFiles {
 public:
  QString Write(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

// The number of file descriptors this process holds open.
inline int OpenFileCount() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// The message of the error that body raises; empty when it raises none.
template <class Body>
QString ErrorOf(Body&& body) {
  try {
    body();
  } catch (const EZembaError& e) {
    return e.message();
  }
  return QString();
}
