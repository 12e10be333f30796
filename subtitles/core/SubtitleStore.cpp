#include "subtitles/core/SubtitleStore.h"

#include <QFileInfo>
#include <string>

#include "platform/core/Errors.h"
#include "subtitles/core/FrameSubReader.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubFile.h"
#include "subtitles/core/SubFilePieces.h"
#include "subtitles/core/TimeSubReader.h"

namespace {

// The staging record's lines are also the subtitle on screen: a reading uses
// the record and puts the lines back when it ends, however it ends, as reading
// a file changes nothing that is due for the movie playing.
class TLinesKeeper {
 public:
  explicit TLinesKeeper(DataRecordSub& data)
      : data_(data), line1_(data.Line1), line2_(data.Line2), line3_(data.Line3) {}
  ~TLinesKeeper() {
    data_.Line1 = std::move(line1_);
    data_.Line2 = std::move(line2_);
    data_.Line3 = std::move(line3_);
  }
  TLinesKeeper(const TLinesKeeper&) = delete;
  TLinesKeeper& operator=(const TLinesKeeper&) = delete;

 private:
  DataRecordSub& data_;
  QString line1_;
  QString line2_;
  QString line3_;
};

constexpr int kFirstLastEndFrame = 50000;

// A reading error's message with the file and the line it stopped at before
// it: "x.txt", line 5: '' is not a valid integer value.
QString AtLine(const QString& fileName, std::int64_t line, const EZembaError& error) {
  return QStringLiteral("\"%1\", line %2: %3").arg(fileName).arg(line).arg(error.message());
}

}  // namespace

TSubtitleStore::TSubtitleStore() : TSubtitleStore(SystemLegacyChoice()) {}

TSubtitleStore::TSubtitleStore(QByteArray legacyCodePage)
    : TSubtitleStore(TLegacyCodePage{std::move(legacyCodePage), false}) {}

TSubtitleStore::TSubtitleStore(TLegacyCodePage legacy) : legacy_(std::move(legacy)) {}

void TSubtitleStore::LoadSubFile(const QString& path, const TSubRateSources* sources) {
  TLinesKeeper keeper(dataSub_);
  if (FirstTextByte(ReadSubFileStart(path, 7)) == '{') {
    LoadFrameSubs(path);
  } else {
    LoadTimeSubs(path, sources);
  }
}

void TSubtitleStore::LoadFrameSubs(const QString& path) {
  TLinesKeeper keeper(dataSub_);
  dataSub_.SubFileName = QFileInfo(path).fileName();
  ReadFile(path, false);
}

void TSubtitleStore::LoadTimeSubs(const QString& path, const TSubRateSources* sources) {
  TLinesKeeper keeper(dataSub_);
  dataSub_.SubFileName = QFileInfo(path).fileName();
  if (sources) CalcSubMsPerFrame(dataSub_.SubFileName, *sources);
  ReadFile(path, true);
}

void TSubtitleStore::ReadFile(const QString& path, bool timeBased) {
  TSubFilePieces pieces(path, legacy_);  // open until the reading ends
  dataSub_.StartFrame.clear();
  dataSub_.EndFrame.clear();
  EmptyLines();
  lastEndFrame_ = kFirstLastEndFrame;
  subList_.BeginReading(dataSub_.SubFileName);
  const QByteArray name = dataSub_.SubFileName.toUtf8();
  TSubReading reading{subList_, QUtf8StringView(name), lastEndFrame_, pieces.Decoder()};
  try {
    if (timeBased) {
      ReadTimeSubs(pieces, reading, rate_);
    } else {
      ReadFrameSubs(pieces, reading);
    }
  } catch (const ESubFileTooLarge&) {
    // A file that grew over the limit while it was read is refused whole, as
    // one over it from the start is.
    subList_.DropReading();
    throw;
  } catch (const EConvertError& e) {
    throw EConvertError(AtLine(dataSub_.SubFileName, reading.StopLine, e));
  } catch (const EDivByZero& e) {
    throw EDivByZero(AtLine(dataSub_.SubFileName, reading.StopLine, e));
  }
}

void TSubtitleStore::CalcSubMsPerFrame(const QString& subFileName, const TSubRateSources& sources) {
  ::CalcSubMsPerFrame(rate_, subFileName, sources);
}

void TSubtitleStore::SetSubRate(int32_t msPerFrame, double frameRate) {
  rate_.MsPerFrame = msPerFrame;
  rate_.FrameRate = frameRate;
}

void TSubtitleStore::SelectSubFile(const QString& subFileName) {
  EmptyLines();
  curSubFile_ = subFileName;
  if (curSubFile_.isEmpty()) {
    index_.Clear();
    return;
  }
  BuildSubIndex();
}

void TSubtitleStore::BuildSubIndex() { ::BuildSubIndex(subList_, curSubFile_, index_); }

void TSubtitleStore::EmptyLines() {
  dataSub_.Line1.clear();
  dataSub_.Line2.clear();
  dataSub_.Line3.clear();
}
