#pragma once
// The subtitles of the play list, free of widgets: every subtitle file read
// (SubList), the staging record whose lines are also the subtitle on screen
// (DataSub), the frame duration that times are converted with, the paired file
// of the loaded movie and its index. The play-list window owns one and hands
// it the movie list and the players it needs.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>

#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubIndex.h"
#include "subtitles/core/SubList.h"
#include "subtitles/core/SubRate.h"

class TSubtitleStore {
 public:
  // Single-byte files are decoded from the code page found from their bytes,
  // or else from the user's locale's legacy code page.
  TSubtitleStore();
  // ... or always from the code page given (an iconv name such as "CP1251").
  explicit TSubtitleStore(QByteArray legacyCodePage);
  // ... or as legacy says.
  explicit TSubtitleStore(TLegacyCodePage legacy);

  // Reads a subtitle file added to the play list: the frame-based reader when
  // its first character (after a byte-order mark) is "{", else the time-based
  // one. sources measure the movie of a time-based file; without them (nullptr)
  // the current SubMsPerFrame stands. Errors pass through (EInOutError,
  // EConvertError and EDivByZero with the file's name and the line the reading
  // stopped at before their text, the help player's); the entries read before
  // an error stay, except for a file that grows over the size limit while it is
  // read (ESubFileTooLarge), which leaves nothing. Every reading ends with the
  // file closed and the lines of DataSub (the subtitle on screen) as they were
  // before it.
  void LoadSubFile(const QString& path, const TSubRateSources* sources);
  void LoadFrameSubs(const QString& path);
  void LoadTimeSubs(const QString& path, const TSubRateSources* sources);

  // Sets SubMsPerFrame for the movie of the named subtitle file (see SubRate.h).
  void CalcSubMsPerFrame(const QString& subFileName, const TSubRateSources& sources);
  // Sets the frame duration and the exact rate directly.
  void SetSubRate(int32_t msPerFrame, double frameRate);

  // Makes the named subtitle file (the play list's entry that pairs with the
  // loaded movie) the one shown: CurSubFile becomes the name and the index is
  // built from it. An empty name, when none pairs, empties CurSubFile and the
  // index. Either way the lines of DataSub are emptied.
  void SelectSubFile(const QString& subFileName);
  // Builds the index from SubList's newest reading of CurSubFile.
  void BuildSubIndex();

  const TSubList& SubList() const { return subList_; }
  DataRecordSub& DataSub() { return dataSub_; }
  const DataRecordSub& DataSub() const { return dataSub_; }
  int32_t SubMsPerFrame() const { return rate_.MsPerFrame; }
  const TSubRate& SubRate() const { return rate_; }
  int32_t LastEndFrame() const { return lastEndFrame_; }
  const QString& CurSubFile() const { return curSubFile_; }
  const TSubIndex& Index() const { return index_; }
  const TLegacyCodePage& LegacyCodePage() const { return legacy_; }

 private:
  // Reads one file into SubList with the time-based or the frame-based reader.
  void ReadFile(const QString& path, bool timeBased);
  void EmptyLines();

  TLegacyCodePage legacy_;
  TSubList subList_;
  DataRecordSub dataSub_;
  TSubRate rate_;
  int32_t lastEndFrame_ = 0;
  QString curSubFile_;
  TSubIndex index_;
};
