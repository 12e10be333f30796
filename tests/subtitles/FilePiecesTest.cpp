// A file read piece by piece makes what the whole file makes: the same
// entries, last end frame and error, in the same encoding, wherever the
// pieces end.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "SubTestSupport.h"
#include "subtitles/core/FrameSubReader.h"
#include "subtitles/core/SubFilePieces.h"
#include "subtitles/core/TimeSubReader.h"

namespace {

// All that one reading leaves behind, gathered so that a single == compares it. The error stays
// empty when the reader did not throw.
struct TOutcome {
  std::vector<std::string> entries;  // head first
  int32_t lastEndFrame = 0;
  std::string error;
  bool operator==(const TOutcome&) const = default;
};

void PrintTo(const TOutcome& o, std::ostream* os) {
  *os << o.entries.size() << " entries, last end " << o.lastEndFrame << ", error \"" << o.error << "\"";
  for (const std::string& e : o.entries) *os << "\n  " << e;
}

// Given to both ways of reading, so that a difference between them can come only from how the
// bytes were cut.
const TLegacyCodePage kLegacy{"CP1252", true};

// Reads with the reader of the kind, from pieces when given, else from bytes whole.
TOutcome Read(bool timeBased, std::string_view bytes, TSubFilePieces* pieces) {
  const QString name = QStringLiteral("t.sub");
  const QByteArray utf8Name = name.toUtf8();
  TSubList list;
  list.BeginReading(name);
  // Both readings start from the same nonzero value, so one that wrongly changed or kept it would
  // differ from the other.
  int32_t lastEndFrame = 50000;
  TOutcome outcome;
  const TSubRate rate{40, 25};
  try {
    TSubTextDecoder whole;
    // Whole bytes need their encoding settled before they are read; a piecewise source brings its
    // own decoder instead.
    if (!pieces) whole = TakeTextEncoding(bytes, kLegacy);
    TSubReading reading{list, QUtf8StringView(utf8Name), lastEndFrame, pieces ? pieces->Decoder() : whole};
    TWholeSubBytes all(bytes);
    // The cast gives both branches the common base type, which the conditional needs to yield a
    // reference. The whole-bytes object is built in either case but read only without pieces.
    TSubPieces& source = pieces ? static_cast<TSubPieces&>(*pieces) : all;
    if (timeBased) {
      ReadTimeSubs(source, reading, rate);
    } else {
      ReadFrameSubs(source, reading);
    }
  } catch (const EZembaError& e) {
    // Caught here and not in the test, so that the entries made before the error are still
    // collected below and compared as well.
    outcome.error = e.message().toStdString();
  }
  for (const ListRecordSub* n = list.Head(); n; n = n->Next) {
    const DataRecordSub d = n->Record();
    outcome.entries.push_back(
        (d.StartFrame + u'|' + d.EndFrame + u'|' + d.Line1 + u'|' + d.Line2 + u'|' + d.Line3).toStdString());
  }
  outcome.lastEndFrame = lastEndFrame;
  return outcome;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

TEST(FilePieces, MakeWhatTheWholeFileMakes) {
  // Its letters take two bytes each, so pieces of one byte end inside every one of them.
  const std::string cyrillicUtf8 = "{10}{20}\xD0\x9A\xD1\x83\xD0\xB4\xD0\xB0|\xD1\x82\xD1\x8B\r\n";
  const std::string cyrillic1251 = "{30}{40}\xCA\xF3\xE4\xE0 \xF2\xFB \xE8\xE4\xB8\xF8\xFC?\r\n";
  const std::string timeBlock = "1\r\n00:00:01,000 --> 00:00:02,500\r\nOne line\r\n\r\n";
  const std::string timeUtf8 = "2\n0:0:3,0 --> 0:0:4,0\n\xD0\x94\xD0\xB0\n\n";
  std::vector<std::pair<std::string, std::string>> cases = {
      {"UTF-8, then one line in Windows-1251", Repeat(cyrillicUtf8, 40) + cyrillic1251 + cyrillicUtf8},
      {"ASCII, then Windows-1251 from far into the file",
       Repeat("{1}{2}Plain text|line\r\n", 200) + Repeat(cyrillic1251, 30)},
      {"UTF-8, Ctrl-Z, then a Windows-1251 byte", Repeat(cyrillicUtf8, 10) + "\x1A{5}{6}\xCA\n"},
      {"Ctrl-Z inside a line", "{1}{2}ab\r\n{3}{4}cd\x1A" + cyrillicUtf8},
      {"byte-order mark", "\xEF\xBB\xBF" + Repeat(cyrillicUtf8, 5) + "{7}{8}\xFF\n"},
      {"CR line ends that take bytes up to the next LF",
       "{1}{2}a\r{3}{4}b\r\r{5}{6}c\n{7}{8}d\r\n{9}{10}e\r"},
      {"a line longer than the pieces", "{1}{2}" + std::string(5000, 'x') + "|y\n{3}{4}z"},
      {"time-based blocks, a last block cut short",
       Repeat(timeBlock, 20) + Repeat(timeUtf8, 3) + "3\r\n0:0:5,0 --> 0:0:6,1"},
      {"time-based, a field beyond 32 bits far in",
       Repeat(timeBlock, 30) + "4\n99999999999:0:0,0 --> 0:0:1,0\nx\n\n"},
      {"empty", ""},
  };
  // Real files join the handmade cases, with the file name as label; a file added to the folder is
  // tested without a change here.
  const QDir corpus(QStringLiteral(SUBS_CORPUS_DIR));
  for (const QString& name : corpus.entryList(QDir::Files)) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    cases.emplace_back(name.toStdString(), bytes.toStdString());
  }

  SubFiles files;
  for (const auto& [label, bytes] : cases) {
    const QString path = files.Write(QStringLiteral("case.sub"), bytes);
    // Every case goes through both readers, also the one its format is not meant for: what a
    // reader makes of foreign text must not depend on the pieces either.
    for (const bool timeBased : {false, true}) {
      const TOutcome whole = Read(timeBased, bytes, nullptr);
      // One byte cuts through every CR LF pair and arrow, and the line of 5000 letters spans some
      // fifty pieces of 100. At 1 << 20, or 1048576 bytes, each handmade case fits in one piece.
      for (const std::size_t pieceBytes : {1, 7, 100, 1 << 20}) {
        // Made anew for each size and reader, so that each reading starts at the beginning of the
        // file.
        TSubFilePieces pieces(path, kLegacy, kMaxSubFileBytes, pieceBytes);
        EXPECT_EQ(Read(timeBased, bytes, &pieces), whole)
            << label << (timeBased ? ", time-based" : ", frame-based") << ", pieces of " << pieceBytes;
      }
    }
  }
}
