// subdump: reads subtitle files as the player does when they are added for a
// movie of the given frame rate, and prints the subtitle list head first, one
// entry a line: file name, start frame, end frame and the three lines,
// separated by tabs, in UTF-8, with tab, newline and backslash escaped. A
// line's styles show as tags: <i>...</i>, <b>...</b>, <u>...</u>, and
// {y:i}, {y:b}, {y:u} for a style on to the line's end, {Y:i}, {Y:b}, {Y:u}
// to the subtitle's end.
//
//   subdump --fps RATE [--codepage NAME] FILE...
//
// RATE is a decimal (25, 23.976) or a fraction (24000/1001). NAME is the
// legacy code page of files that are no UTF-8 or UTF-16 (an iconv name such
// as CP1251 or CP932); by default the one found from each file's bytes, else
// the one of the user's locale. A reading failure prints its message
// on standard error after the entries read so far, and the exit code is 1.

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "subtitles/core/SubEncoding.h"
#include "subtitles/core/SubTags.h"
#include "subtitles/core/SubtitleStore.h"

namespace {

constexpr int kUsageError = 2;

void PrintUsage() {
  std::fputs(
      "usage: subdump --fps RATE [--codepage NAME] FILE...\n"
      "  RATE: frames per second, as 25, 23.976 or 24000/1001\n"
      "  NAME: code page of legacy files, such as CP1251 or CP932 (default: found\n"
      "        from each file, else the locale's)\n"
      "Prints one entry a line: file, start frame, end frame, line 1 to 3, by tabs.\n"
      "Styled text shows between <i> </i> (italic), <b> </b> (bold), <u> </u>\n"
      "(underlined), a tag open at a line's end going on in the next line;\n"
      "{y:i}, {y:b}, {y:u} turn a style on to the line's end, {Y:i}, {Y:b}, {Y:u}\n"
      "to the subtitle's end.\n",
      stderr);
}

std::optional<double> ParseRate(const QString& text) {
  bool ok = false;
  double rate = 0;
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  if (slash < 0) {
    rate = text.toDouble(&ok);
  } else {
    bool okDen = false;
    const double num = text.left(slash).toDouble(&ok);
    const double den = text.mid(slash + 1).toDouble(&okDen);
    ok = ok && okDen && den != 0;
    if (ok) rate = num / den;
  }
  if (!ok || !std::isfinite(rate) || rate <= 0) return std::nullopt;
  return rate;
}

void AppendEscaped(std::string& out, QUtf8StringView text) {
  using namespace subtags;
  for (const char c : std::string_view(text.data(), static_cast<std::size_t>(text.size()))) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      // The styles of a line, as the tags that set them.
      case kItalicOn: out += "<i>"; break;
      case kItalicOff: out += "</i>"; break;
      case kBoldOn: out += "<b>"; break;
      case kBoldOff: out += "</b>"; break;
      case kUnderlineOn: out += "<u>"; break;
      case kUnderlineOff: out += "</u>"; break;
      case kItalicOnward: out += "{Y:i}"; break;
      case kBoldOnward: out += "{Y:b}"; break;
      case kUnderlineOnward: out += "{Y:u}"; break;
      case kItalicLine: out += "{y:i}"; break;
      case kBoldLine: out += "{y:b}"; break;
      case kUnderlineLine: out += "{y:u}"; break;
      case kTop: out += "{\\an8}"; break;
      default: out += c;
    }
  }
}

void PrintList(const TSubList& list) {
  std::string out;
  for (const ListRecordSub* node = list.Head(); node; node = node->Next) {
    const SubRecordView d = node->Data();
    for (const QUtf8StringView field : {d.SubFileName, d.StartFrame, d.EndFrame, d.Line1, d.Line2}) {
      AppendEscaped(out, field);
      out += '\t';
    }
    AppendEscaped(out, d.Line3);
    out += '\n';
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<double> rate;
  // Found from each file unless forced.
  TLegacyCodePage codePage = SystemLegacyChoice();
  QStringList files;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if ((arg == QLatin1String("--fps") || arg == QLatin1String("--codepage")) && i + 1 < argc) {
      const QString value = QString::fromLocal8Bit(argv[++i]);
      if (arg == QLatin1String("--fps")) {
        rate = ParseRate(value);
        if (!rate) {
          std::fprintf(stderr, "subdump: not a frame rate: %s\n", argv[i]);
          return kUsageError;
        }
      } else {
        codePage = {value.toLatin1(), false};
      }
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      PrintUsage();
      return 0;
    } else if (arg.startsWith(QLatin1String("--"))) {
      PrintUsage();
      return kUsageError;
    } else {
      files << arg;
    }
  }
  if (!rate || files.isEmpty()) {
    PrintUsage();
    return kUsageError;
  }

  TSubtitleStore store(codePage);
  try {
    store.SetSubRate(MsPerFrameOfRate(*rate), *rate);
    for (const QString& file : files) {
      try {
        store.LoadSubFile(file, nullptr);
      } catch (const EZembaError& e) {
        PrintList(store.SubList());
        std::fprintf(stderr, "%s: %s\n", file.toLocal8Bit().constData(), e.message().toUtf8().constData());
        return 1;
      }
    }
  } catch (const EZembaError& e) {
    std::fprintf(stderr, "subdump: %s\n", e.message().toUtf8().constData());
    return 1;
  }
  PrintList(store.SubList());
  return 0;
}
