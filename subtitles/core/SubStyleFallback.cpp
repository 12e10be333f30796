#include "subtitles/core/SubStyleFallback.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>

#include "subtitles/core/SubPicture.h"

namespace {

// The glyphs of text in font that no face found holds.
int MissingGlyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int missing = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    missing += static_cast<int>(std::count(glyphs.begin(), glyphs.end(), 0u));
  }
  return missing;
}

// The style that piece can be drawn in: style, or less of it where less
// draws more of the letters.
std::uint8_t DrawableStyle(const QString& piece, std::uint8_t style, const QFont& font) {
  int missing = MissingGlyphs(piece, StyledFont(font, style));
  for (const std::uint8_t dropped : {std::uint8_t{kItalic}, std::uint8_t{kBold}}) {
    if (missing == 0 || !(style & dropped)) continue;
    const auto less = static_cast<std::uint8_t>(style & ~dropped);
    const int lessMissing = MissingGlyphs(piece, StyledFont(font, less));
    if (lessMissing < missing) style = less, missing = lessMissing;
  }
  return style;
}

// The script that a character sets; none for those that take their
// neighbours' (blanks, punctuation, digits, combining marks).
QChar::Script OwnScript(char32_t c) {
  const QChar::Script script = QChar::script(c);
  return script == QChar::Script_Common || script == QChar::Script_Inherited ? QChar::Script_Unknown : script;
}

// Calls piece(from, length) for the pieces of text [from, to) in one script.
template <class Piece>
void ForEachScriptPiece(const QString& text, qsizetype from, qsizetype to, Piece&& piece) {
  qsizetype start = from;
  QChar::Script current = QChar::Script_Unknown;
  for (qsizetype i = from; i < to;) {
    char32_t c = text.at(i).unicode();
    qsizetype size = 1;
    if (text.at(i).isHighSurrogate() && i + 1 < to && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      size = 2;
    }
    const QChar::Script script = OwnScript(c);
    if (script != QChar::Script_Unknown) {
      if (current != QChar::Script_Unknown && script != current) {
        piece(start, i - start);
        start = i;
      }
      current = script;
    }
    i += size;
  }
  if (to > start) piece(start, to - start);
}

}  // namespace

std::vector<TStyledRun> DrawableRuns(const QString& text, const std::vector<TStyledRun>& runs,
                                     const QFont& font) {
  std::vector<TStyledRun> drawable;
  const auto append = [&drawable](int length, std::uint8_t style) {
    if (!drawable.empty() && drawable.back().Style == style) {
      drawable.back().Length += length;
    } else {
      drawable.push_back({length, style});
    }
  };
  qsizetype from = 0;
  for (const TStyledRun& run : runs) {
    if (!(run.Style & (kItalic | kBold))) {
      append(run.Length, run.Style);
    } else {
      ForEachScriptPiece(text, from, from + run.Length, [&](qsizetype start, qsizetype length) {
        append(static_cast<int>(length), DrawableStyle(text.mid(start, length), run.Style, font));
      });
    }
    from += run.Length;
  }
  if (std::all_of(drawable.begin(), drawable.end(),
                  [](const TStyledRun& run) { return run.Style == kPlain; })) {
    drawable.clear();
  }
  return drawable;
}
