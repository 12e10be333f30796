#include "subtitles/core/SubFilePieces.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "subtitles/core/SubBytes.h"

TSubFilePieces::TSubFilePieces(const QString& path, TLegacyCodePage legacy, std::int64_t maxBytes,
                               std::size_t pieceBytes)
    : file_(path, maxBytes), legacy_(std::move(legacy)) {
  // One byte more than a file that fits holds, so that the first read also
  // finds its end; at least a byte-order mark's worth.
  const auto fitting =
      static_cast<std::size_t>(std::min<std::int64_t>(file_.Size(), static_cast<std::int64_t>(pieceBytes)));
  capacity_ = std::max<std::size_t>(fitting, 3) + 1;
  usualCapacity_ = capacity_;
  char mark[2];
  const TUtf16Order order = Utf16OrderOf(std::string_view(mark, file_.ReadAt(mark, 2, 0)));
  if (order != TUtf16Order::None) {
    // Its text is read as UTF-8, its byte-order mark passed over.
    utf16_.emplace(order);
    decided_ = true;
    char skipped[2];
    (void)file_.Read(skipped, 2);
  }
  Grow();
  Fill();
  if (utf16_) return;
  if (HasUtf8Bom(std::string_view(buffer_.get(), end_))) {
    begin_ = 3;
    offset_ = 3;
    decided_ = true;
  }
}

std::size_t TSubFilePieces::ReadText(char* to, std::size_t wanted) {
  if (!utf16_) return file_.Read(to, wanted);
  // A UTF-16 file's text is turned into UTF-8 a chunk at a time: it costs no
  // more memory than the same text in UTF-8.
  constexpr std::size_t kChunk = 1 << 20;
  while (utf8_.size() - utf8Taken_ < wanted && !utf16Read_) {
    utf8_.erase(0, utf8Taken_);
    utf8Taken_ = 0;
    const auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    const std::size_t read = file_.Read(chunk.get(), kChunk);
    utf16Read_ = read < kChunk;
    utf16_->Convert(std::string_view(chunk.get(), read), utf16Read_, utf8_);
  }
  const std::size_t given = std::min(wanted, utf8_.size() - utf8Taken_);
  std::memcpy(to, utf8_.data() + utf8Taken_, given);
  utf8Taken_ += given;
  return given;
}

void TSubFilePieces::Grow() {
  char* const grown = static_cast<char*>(std::realloc(buffer_.get(), capacity_));
  if (!grown) throw std::bad_alloc();
  (void)buffer_.release();
  buffer_.reset(grown);
}

void TSubFilePieces::Shrink() {
  std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  capacity_ = usualCapacity_;
  Grow();
}

void TSubFilePieces::Fill() {
  if (begin_ != 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) {
    // A line longer than the buffer: it grows to hold the line.
    capacity_ *= 2;
    Grow();
  }
  char* const from = buffer_.get() + end_;
  const std::size_t wanted = capacity_ - end_;
  const std::size_t read = ReadText(from, wanted);
  // Ctrl-Z ends a subtitle file: nothing after it is read as text.
  if (const void* ctrlZ = std::memchr(from, subbytes::kCtrlZ, read)) {
    end_ += static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - from);
    atEnd_ = true;
  } else {
    end_ += read;
    atEnd_ = read < wanted;
  }
}

std::string_view TSubFilePieces::Next(const char*& readLimit) {
  if (capacity_ > usualCapacity_ && end_ - begin_ < usualCapacity_) Shrink();
  std::size_t length = 0;
  for (;;) {
    const char* const from = buffer_.get() + begin_;
    // A grown buffer holds a long line: pieces of the usual size up to it, then
    // the line alone, so that the buffer can shrink before the reader takes
    // the lines after it.
    if (capacity_ > usualCapacity_) {
      const std::size_t window = std::min(end_ - begin_, usualCapacity_);
      const void* lf = ::memrchr(from, subbytes::kLF, window);
      if (!lf) lf = std::memchr(from + window, subbytes::kLF, end_ - begin_ - window);
      if (lf) {
        length = static_cast<std::size_t>(static_cast<const char*>(lf) - from) + 1;
        break;
      }
    }
    if (atEnd_) {
      length = end_ - begin_;
      break;
    }
    if (const void* lf = ::memrchr(from, subbytes::kLF, end_ - begin_)) {
      length = static_cast<std::size_t>(static_cast<const char*>(lf) - from) + 1;
      break;
    }
    Fill();
  }
  const std::string_view piece(buffer_.get() + begin_, length);
  if (!decided_) {
    const std::size_t high = FirstHighByte(piece);
    if (high != piece.size()) {
      Decide(piece, offset_ + static_cast<std::int64_t>(length), offset_ + static_cast<std::int64_t>(high));
    }
  }
  if (utf16_) {
    linesBefore_ += pieceLines_;
    pieceLines_ = std::count(piece.begin(), piece.end(), '\n');
  }
  pieceStart_ = piece.data();
  pieceOffset_ = offset_;
  begin_ += length;
  offset_ += static_cast<std::int64_t>(length);
  readLimit = buffer_.get() + end_;
  if (decoder_.Converts()) {
    // Pieces end after a line feed, which is never part of a double-byte
    // character: each converts on its own.
    decoder_.ToUtf8(piece, converted_);
    pieceStart_ = converted_.data();
    readLimit = converted_.data() + converted_.size();
    return converted_;
  }
  return piece;
}

std::int64_t TSubFilePieces::LineOf(const char* at) {
  std::int64_t lineFeeds = std::count(pieceStart_, at, '\n');
  if (utf16_) return linesBefore_ + lineFeeds + 1;
  constexpr std::size_t kChunk = 1 << 20;
  const auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
  for (std::int64_t from = 0; from < pieceOffset_;) {
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(kChunk, pieceOffset_ - from));
    const std::size_t read = file_.ReadAt(chunk.get(), wanted, from);
    if (read == 0) break;
    lineFeeds += std::count(chunk.get(), chunk.get() + read, '\n');
    from += static_cast<std::int64_t>(read);
  }
  return lineFeeds + 1;
}

void TSubFilePieces::Decide(std::string_view piece, std::int64_t pieceEnd, std::int64_t high) {
  decided_ = true;
  // The pieces before were ASCII. As one string, the file is UTF-8 when this
  // piece is and all that follows it (after the Ctrl-Z too): that is read in
  // chunks, each ending where a character starts.
  bool multiByte = false;
  bool utf8 = IsValidUtf8(piece, multiByte);
  if (utf8) {
    constexpr std::size_t kChunk = 1 << 20;
    const auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    for (std::int64_t at = pieceEnd; utf8;) {
      const std::size_t read = file_.ReadAt(chunk.get(), kChunk, at);
      if (read == 0) break;
      std::size_t checked = read;
      if (read == kChunk) {
        checked = read - 1;
        while (checked > 0 && (static_cast<unsigned char>(chunk[checked]) & 0xC0) == 0x80) --checked;
        if (checked == 0) checked = read;  // no character starts in it: no UTF-8 anyway
      }
      utf8 = IsValidUtf8(std::string_view(chunk.get(), checked), multiByte);
      at += static_cast<std::int64_t>(checked);
    }
  }
  if (utf8) {
    decoder_ = TSubTextDecoder::Utf8();
    return;
  }
  std::string sample;
  if (legacy_.Detect) {
    const TDetectionSample where = DetectionSample(static_cast<std::size_t>(high));
    sample.resize(where.Length);
    sample.resize(file_.ReadAt(sample.data(), where.Length, static_cast<std::int64_t>(where.Start)));
  }
  decoder_ = LegacyDecoder(sample, legacy_);
}
