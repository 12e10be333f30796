#pragma once
// A subtitle file read piece by piece, so that the whole file is never held
// in memory: a file of hundreds of megabytes then costs its list and one
// piece. The pieces make exactly what the whole file would, encoding included
// (see TakeTextEncoding). A UTF-16 file (with its byte-order mark) is read
// as the same text in UTF-8, turned into it piece by piece, and so is a file
// in a double-byte code page.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubFile.h"
#include "subtitles/core/SubReading.h"

class TSubFilePieces final : public TSubPieces {
 public:
  // Opens the file and reads its first piece, with the errors of TSubFile.
  // Pieces hold at most pieceBytes, more only for a line that is longer.
  explicit TSubFilePieces(const QString& path, TLegacyCodePage legacy,
                          std::int64_t maxBytes = kMaxSubFileBytes,
                          std::size_t pieceBytes = std::size_t{1} << 20);

  // The decoder of the file's text. Until the first byte from 128 it is only
  // provisional (ASCII reads the same in every encoding); the piece holding
  // that byte is handed out once the whole file has decided it.
  const TSubTextDecoder& Decoder() const { return decoder_; }

  // Pieces end after a line feed, which no line end spans, or where the file
  // ends; a Ctrl-Z ends the file. A line longer than pieceBytes is a piece of
  // its own, and the buffer that held it goes back to its usual size before
  // the next piece: the reader's copy of that line and the buffer's are the
  // only two copies at any time.
  std::string_view Next(const char*& readLimit) override;
  // Reads the file again up to the last piece: only a failed reading asks.
  std::int64_t LineOf(const char* at) override;

 private:
  // Fills the buffer after the bytes kept from the last piece.
  void Fill();
  // Reads up to `wanted` bytes of the file's text: the file's bytes, or for a
  // UTF-16 file the next of its text in UTF-8.
  std::size_t ReadText(char* to, std::size_t wanted);
  // Gives the buffer capacity_ bytes, keeping what it holds.
  void Grow();
  // Back to the usual capacity, once a long line has been handed out.
  void Shrink();
  // Chooses the encoding for a piece whose byte at offset `high` of the file is
  // the first from 128: UTF-8 if the piece and everything after it are UTF-8.
  void Decide(std::string_view piece, std::int64_t pieceEnd, std::int64_t high);

  TSubFile file_;
  TLegacyCodePage legacy_;
  TSubTextDecoder decoder_ = TSubTextDecoder::Utf8();
  bool decided_ = false;
  struct TFree {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, TFree> buffer_;  // grown with realloc, which moves a large one without a copy
  std::size_t capacity_ = 0;
  std::size_t usualCapacity_ = 0;
  std::size_t begin_ = 0, end_ = 0;   // the bytes not handed out yet
  std::int64_t offset_ = 0;           // of the file at begin_
  bool atEnd_ = false;                // the file's end (or a Ctrl-Z) is in the buffer
  std::string converted_;             // the last piece as UTF-8, for a double-byte code page
  const char* pieceStart_ = nullptr;  // of the piece handed out last
  std::int64_t pieceOffset_ = 0;      // its offset in the file

  // A UTF-16 file: its text turned into UTF-8 as far as read, and the line
  // feeds of the pieces handed out before the last one (offsets in the file
  // do not count its lines).
  std::optional<TUtf16ToUtf8> utf16_;
  std::string utf8_;
  std::size_t utf8Taken_ = 0;
  bool utf16Read_ = false;
  std::int64_t linesBefore_ = 0;
  std::int64_t pieceLines_ = 0;
};
