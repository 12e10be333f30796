#include "subtitles/core/SubTags.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

// {\an8\i1}: override codes, each after a backslash. They are dropped; a
// placement at the top (7, 8 or 9: left, centre, right) leaves its mark.
const char* OverrideCodes(const char* p, const char* end, bool barEnds, char*& o) {
  const char* const close = Closing(p + 2, end, '{', '}', barEnds);
  if (!close) return nullptr;
  bool top = false;
  for (const char* v = p + 1; v != close; ++v) {
    if (*v != '\\') continue;
    const char* const code = v + 1;
    const char* after = code;
    while (after != close && *after != '\\') ++after;
    const std::string_view name(code, static_cast<std::size_t>(after - code));
    top = top || name == "an7" || name == "an8" || name == "an9";
  }
  if (top) *o++ = kTop;
  return close + 1;
}

const char* BraceTag(const char* p, const char* end, bool barEnds, char*& o) {
  if (end - p >= 3 && p[1] == '\\') return OverrideCodes(p, end, barEnds, o);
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
      constexpr char kLine[] = {kItalicLine, kBoldLine, kUnderlineLine};
      constexpr char kOnward[] = {kItalicOnward, kBoldOnward, kUnderlineOnward};
      *o++ = p[1] == 'Y' ? kOnward[at] : kLine[at];
    }
  }
  return close + 1;
}

}  // namespace

const char* TakeTag(const char* p, const char* end, bool barEnds, char*& o) {
  return *p == '<' ? AngleTag(p, end, barEnds, o) : BraceTag(p, end, barEnds, o);
}

const char* CutTagAt(const char* begin, const char* end) {
  const char* name = end;
  while (name != begin && IsLetter(name[-1])) --name;
  if (name == end) return nullptr;
  const char* p = name != begin && name[-1] == '/' ? name - 1 : name;
  return p != begin && p[-1] == '<' ? p - 1 : nullptr;
}

char CutTagMark(const char* p, const char* end) {
  const char* const name = p[1] == '/' ? p + 2 : p + 1;
  return end - name == 1 ? MarkOf(*name, name == p + 1) : 0;
}

}  // namespace subtags

TStyledLine StyledLine(const QString& line, std::uint8_t& open) {
  using namespace subtags;
  // Most lines have no marks: they are taken as they stand, unsplit.
  if (open == kPlain && std::none_of(line.begin(), line.end(), [](QChar c) { return IsMark(c.unicode()); })) {
    return {line, {}};
  }
  TStyledLine styled;
  // The styles of tags, which the next lines take over while open, and of
  // {y:...} codes, which end with the line.
  std::uint8_t tagged = open, lineOnly = kPlain;
  styled.Runs.push_back({0, tagged});
  for (const QChar c : line) {
    const char16_t u = c.unicode();
    if (!IsMark(u)) {
      styled.Text += c;
      ++styled.Runs.back().Length;
      continue;
    }
    if (u == kTop) {
      styled.Top = true;
      continue;
    }
    std::uint8_t on = kPlain, off = kPlain;
    bool forLine = false;
    switch (static_cast<char>(u)) {
      case kItalicOn:
      case kItalicOnward: on = kItalic; break;
      case kBoldOn:
      case kBoldOnward: on = kBold; break;
      case kUnderlineOn:
      case kUnderlineOnward: on = kUnderline; break;
      case kItalicOff: off = kItalic; break;
      case kBoldOff: off = kBold; break;
      case kUnderlineOff: off = kUnderline; break;
      case kItalicLine: on = kItalic, forLine = true; break;
      case kBoldLine: on = kBold, forLine = true; break;
      case kUnderlineLine: on = kUnderline, forLine = true; break;
    }
    (forLine ? lineOnly : tagged) |= on;
    tagged &= static_cast<std::uint8_t>(~off);
    lineOnly &= static_cast<std::uint8_t>(~off);
    const std::uint8_t style = tagged | lineOnly;
    if (style != styled.Runs.back().Style) styled.Runs.push_back({0, style});
  }
  open = tagged;
  // Runs without text are no runs; a line all plain needs none.
  std::erase_if(styled.Runs, [](const TStyledRun& run) { return run.Length == 0; });
  if (std::all_of(styled.Runs.begin(), styled.Runs.end(),
                  [](const TStyledRun& run) { return run.Style == kPlain; })) {
    styled.Runs.clear();
  }
  return styled;
}

QString WithoutMarks(const QString& line) {
  QString text = line;
  text.removeIf([](QChar c) { return subtags::IsMark(c.unicode()); });
  return text;
}
