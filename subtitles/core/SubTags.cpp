#include "subtitles/core/SubTags.h"

#include <algorithm>
#include <cstring>

namespace subtags {

namespace {

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first of `close` after p, before end, a byte `open` or (with barEnds) a bar.
const char* Closing(const char* p, const char* end, char open, char close, bool barEnds) {
  for (; p != end; ++p) {
    if (*p == close) return p;
    if (*p == open || (barEnds && *p == '|')) return nullptr;
  }
  return nullptr;
}

// The mark of a style letter turned on or off, or 0.
char MarkOf(char letter, bool on) {
  switch (Lower(letter)) {
    case 'i': return on ? kItalicOn : kItalicOff;
    case 'b': return on ? kBoldOn : kBoldOff;
    case 'u': return on ? kUnderlineOn : kUnderlineOff;
    default: return 0;
  }
}

const char* AngleTag(const char* p, const char* end, bool barEnds, char*& o) {
  const char* name = p + 1;
  const bool closing = name != end && *name == '/';
  if (closing) ++name;
  if (name == end || !IsLetter(*name)) return nullptr;
  const char* const close = Closing(name, end, '<', '>', barEnds);
  if (!close) return nullptr;
  // <i>, </i>, <b>, <u> (a blank or a slash may follow the letter); any
  // other tag writes nothing.
  const char after = name + 1 != end ? name[1] : '>';
  if (after == '>' || after == ' ' || after == '/') {
    if (const char mark = MarkOf(*name, !closing)) *o++ = mark;
  }
  return close + 1;
}

const char* BraceTag(const char* p, const char* end, bool barEnds, char*& o) {
  if (end - p < 4 || !IsLetter(p[1]) || p[2] != ':') return nullptr;
  const char* const close = Closing(p + 3, end, '{', '}', barEnds);
  if (!close) return nullptr;
  if (p[1] == 'y' || p[1] == 'Y') {
    // {y:i,b}: the styles of this line; {Y:...}: of this line and the next.
    bool seen[3] = {};
    for (const char* v = p + 3; v != close; ++v) {
      const char letter = Lower(*v);
      const int at = letter == 'i' ? 0 : letter == 'b' ? 1 : letter == 'u' ? 2 : -1;
      if (at < 0 || seen[at]) continue;
      seen[at] = true;
      constexpr char kOn[] = {kItalicOn, kBoldOn, kUnderlineOn};
      constexpr char kOnward[] = {kItalicOnward, kBoldOnward, kUnderlineOnward};
      *o++ = p[1] == 'Y' ? kOnward[at] : kOn[at];
    }
  }
  return close + 1;
}

}  // namespace

const char* TakeTag(const char* p, const char* end, bool barEnds, char*& o) {
  return *p == '<' ? AngleTag(p, end, barEnds, o) : BraceTag(p, end, barEnds, o);
}

}  // namespace subtags

TStyledLine StyledLine(const QString& line, std::uint8_t& onward) {
  using namespace subtags;
  // Most lines have no marks: they are taken as they stand, unsplit.
  if (onward == kPlain && std::none_of(line.begin(), line.end(), [](QChar c) { return IsMark(c.unicode()); })) {
    return {line, {}};
  }
  TStyledLine styled;
  std::uint8_t style = onward;
  const auto take = [&](std::uint8_t next) {
    if (next == style) return;
    style = next;
    styled.Runs.push_back({0, style});
  };
  styled.Runs.push_back({0, style});
  bool marked = style != kPlain;
  for (const QChar c : line) {
    const char16_t u = c.unicode();
    if (!IsMark(u)) {
      styled.Text += c;
      ++styled.Runs.back().Length;
      continue;
    }
    marked = true;
    switch (static_cast<char>(u)) {
      case kItalicOn: take(style | kItalic); break;
      case kItalicOff: take(style & ~kItalic); break;
      case kBoldOn: take(style | kBold); break;
      case kBoldOff: take(style & ~kBold); break;
      case kUnderlineOn: take(style | kUnderline); break;
      case kUnderlineOff: take(style & ~kUnderline); break;
      case kItalicOnward: onward |= kItalic; take(style | kItalic); break;
      case kBoldOnward: onward |= kBold; take(style | kBold); break;
      case kUnderlineOnward: onward |= kUnderline; take(style | kUnderline); break;
    }
  }
  // Runs without text are no runs; a line all plain needs none.
  std::erase_if(styled.Runs, [](const TStyledRun& run) { return run.Length == 0; });
  if (!marked || (styled.Runs.size() == 1 && styled.Runs[0].Style == kPlain)) styled.Runs.clear();
  return styled;
}

QString WithoutMarks(const QString& line) {
  QString text = line;
  text.removeIf([](QChar c) { return subtags::IsMark(c.unicode()); });
  return text;
}
