#pragma once
// Helpers of the subtitle tests: files in a temporary folder, the entries of
// the list in file order, a count of open files and a player to measure on.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/MediaPlayerInterface.h"
#include "subtitles/SubList.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// One entry as the tests compare it.
struct SubEntry {
  QString Start, End, Line1{}, Line2{}, Line3{};
  bool operator==(const SubEntry&) const = default;
};

inline void PrintTo(const SubEntry& e, std::ostream* os) {
  *os << "{" << e.Start.toStdString() << "," << e.End.toStdString() << ",\""
      << e.Line1.toStdString() << "\",\"" << e.Line2.toStdString() << "\",\""
      << e.Line3.toStdString() << "\"}";
}

// The entries of one file name in the order of the file (the list runs newest first).
inline std::vector<SubEntry> FileOrder(const TSubList& list, const QString& fileName) {
  std::vector<SubEntry> entries;
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const SubRecordView d = n->Data();
    if (d.SubFileName.toString() != fileName) continue;
    entries.insert(entries.begin(),
                   SubEntry{d.StartFrame.toString(), d.EndFrame.toString(), d.Line1.toString(),
                            d.Line2.toString(), d.Line3.toString()});
  }
  return entries;
}

// A temporary folder to write subtitle files into.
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
  return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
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

// A movie player that answers from fields, and can fail at one step.
class FakeMoviePlayer : public IMediaPlayer {
 public:
  enum class FailAt { Nothing, Open, Length };

  QString fileName;
  int32_t lengthMs = 0;
  int32_t lengthFrames = 0;
  double frameRate = 25;
  FailAt failAt = FailAt::Nothing;
  int opens = 0;
  int closes = 0;

  QString FileName() const override { return fileName; }
  void SetFileName(const QString& name) override { fileName = name; }
  void Open() override {
    ++opens;
    if (failAt == FailAt::Open) throw EMCIDeviceError(QStringLiteral("Cannot open the movie"));
    open_ = true;
  }
  void Close() override {
    RequireOpen();
    ++closes;
    open_ = false;
  }
  bool IsOpen() const override { return open_; }
  void Play() override { RequireOpen(); }
  void Pause() override { RequireOpen(); }
  void Stop() override { RequireOpen(); }
  void Seek(int32_t) override { RequireOpen(); }
  void Rewind() override { RequireOpen(); }
  void SeekToEnd() override { RequireOpen(); }
  int32_t Position() const override { RequireOpen(); return 0; }
  int32_t Length() const override {
    RequireOpen();
    if (failAt == FailAt::Length) throw EMCIDeviceError(QStringLiteral("Length unknown"));
    return format_ == TMPTimeFormats::tfFrames ? lengthFrames : lengthMs;
  }
  TMPModes Mode() const override { return open_ ? TMPModes::mpStopped : TMPModes::mpNotReady; }
  TMPTimeFormats TimeFormat() const override { return format_; }
  void SetTimeFormat(TMPTimeFormats f) override { format_ = f; }
  double FrameRate() const override { RequireOpen(); return frameRate; }
  QWidget* Display() const override { return nullptr; }
  void SetDisplay(QWidget*) override {}
  QRect DisplayRect() const override { return {}; }
  void SetDisplayRect(const QRect&) override {}
  TButtonSet EnabledButtons() const override { return {}; }
  void SetEnabledButtons(TButtonSet) override {}
  int Error() const override { return 0; }

 private:
  void RequireOpen() const {
    if (!open_) throw EMCIDeviceError(QStringLiteral("No MCI device open"));
  }
  bool open_ = false;
  TMPTimeFormats format_ = TMPTimeFormats::tfMilliseconds;
};
