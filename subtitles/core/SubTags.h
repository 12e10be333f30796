#pragma once
// Style tags in subtitle text: <i> <b> <u> (and their closing tags, which
// may come on a later line of the subtitle) in time-based files, {y:i} {y:b}
// {y:u} (that text line) and {Y:...} (that line and those after it) in
// frame-based ones. The readers turn each into a mark,
// a control byte that no text line otherwise holds, and drop every other tag
// (<font color="...">, {c:$0000ff}); the mark travels with the line's text to
// the drawing, which paints the runs between marks in the style's face made
// italic, bold or underlined. Override codes in braces ({\an8}, {\i1},
// {\pos(10,20)}) are dropped too; of them, {\an7}, {\an8} and {\an9} leave
// a mark that places the subtitle at the top of the picture.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace subtags {

inline constexpr char kItalicOn = '\x01', kItalicOff = '\x02';
inline constexpr char kBoldOn = '\x03', kBoldOff = '\x04';
inline constexpr char kUnderlineOn = '\x05', kUnderlineOff = '\x06';
// On from here to the end of the subtitle, over its later lines too.
inline constexpr char kItalicOnward = '\x11', kBoldOnward = '\x12', kUnderlineOnward = '\x13';
// On from here to the end of this text line only.
inline constexpr char kItalicLine = '\x14', kBoldLine = '\x15', kUnderlineLine = '\x16';
// The subtitle stands at the top of the picture.
inline constexpr char kTop = '\x17';

// The most marks one tag writes.
inline constexpr std::size_t kMaxTagMarks = 3;

// Whether a byte is a mark.
constexpr bool IsMark(char16_t c) { return (c >= 0x01 && c <= 0x06) || (c >= 0x11 && c <= 0x17); }

// Whether a tag may start at byte c.
constexpr bool MayStartTag(unsigned char c) { return c == '<' || c == '{'; }

// The tag that starts at p (a "<" or a "{"), within [p, end): "<", an
// optional "/", a letter, anything but "<" up to ">"; or "{", a letter, ":",
// anything but "{" up to "}"; or "{\", anything but "{" up to "}". With barEnds a "|" ends the search too (it
// parts the lines of a frame-based entry). Returns the end of the tag with
// its marks written at o, or nullptr (and nothing written) for no tag.
const char* TakeTag(const char* p, const char* end, bool barEnds, char*& o);

// A tag that a line end cuts in two: "<", an optional "/" and letters that
// end the text [begin, end), its ">" due at the start of the next line.
// Returns where it starts, or nullptr.
const char* CutTagAt(const char* begin, const char* end);
// The mark of the cut tag [p, end) once its ">" has come, as TakeTag writes
// it for the whole tag: that of <i>, </b> and the like, or 0 for any other.
char CutTagMark(const char* p, const char* end);

}  // namespace subtags

// Italic, bold and underlined, as bits.
enum TSubTextStyle : std::uint8_t { kPlain = 0, kItalic = 1, kBold = 2, kUnderline = 4 };

// A run of a line's text in one style.
struct TStyledRun {
  int Length = 0;  // in UTF-16 units of the text
  std::uint8_t Style = kPlain;
  bool operator==(const TStyledRun&) const = default;
};

// A line's text without its marks, its runs (none when all is plain), and
// whether it asks for the top of the picture.
struct TStyledLine {
  QString Text;
  std::vector<TStyledRun> Runs;
  bool Top = false;
};

// Splits a line with marks into its text and runs. open holds the styles
// that the lines before left on (a tag not closed yet, a {Y:...} code), and
// becomes those this line leaves on; a {y:...} code's style ends with its line.
TStyledLine StyledLine(const QString& line, std::uint8_t& open);

// The text of a line without its marks.
QString WithoutMarks(const QString& line);
