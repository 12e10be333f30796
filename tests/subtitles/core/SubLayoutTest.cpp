// Where the rows of a subtitle stand: lines wrapped within the picture's
// width, each in its own direction, stacked from the bottom or, asked for,
// from the top; and the style a run keeps in a script its face lacks.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>

#include "subtitles/core/SubLayout.h"
#include "subtitles/core/SubPicture.h"
#include "subtitles/core/SubStyleFallback.h"
#include "support/QtPrinters.h"

// Declared outside the unnamed namespace, beside the run's own type, so that the framework finds
// it by argument lookup and a failed comparison lists each run as {length,style number}.
void PrintTo(const TStyledRun& run, std::ostream* os) {
  *os << "{" << run.Length << "," << int{run.Style} << "}";
}

namespace {

// The expected places below are worked out from these three: the lowest row of a bottom-anchored
// picture stands at 360 - 22 - 20 = 318.
constexpr int kW = 480;
constexpr int kH = 360;
constexpr int kPoints = 22;

const QString kLatin150 = QStringLiteral(
    "We walked along the river until the lights of the town were far behind us, and nobody said a word "
    "about the letter that had come that morning by hand.");
const QString kChinese48 = QStringLiteral(
    "她有一只猫它每天早上都坐在窗台上看着外面的鸟儿飞来飞去然后慢慢地睡着了直到太阳落山才醒来吃饭了吧");
const QString kVietnamese =
    QStringLiteral("Chúng tôi đã đi dọc theo bờ sông cho đến khi ánh đèn thị trấn khuất xa.");

const QString kThai =
    QStringLiteral("ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรคระหว่างคำดังนั้นบรรทัดที่ยาวเกินไปจึงต้องตัดตามคำหรือตามตัวอักษร");

// The font set here stays in the picture, so the tests measure the rows with the same font the
// picture carries.
TSubPicture Laid(const QString& l1, const QString& l2 = {}, const QString& l3 = {}) {
  TSubPicture picture;
  picture.Font = SubFont(QStringLiteral("Arial"), kPoints, 96);
  LayoutSubLines(picture, l1, l2, l3, QSize(kW, kH), kPoints);
  return picture;
}

// The lines the rows make, a wrapped line as one with the blanks it was
// wrapped at.
QStringList LinesOf(const TSubPicture& picture) {
  QStringList lines;
  // Set while the cell just read was wrapped, so the next one belongs to the same line. It starts
  // false, so lines.back() is reached only after a line has been added.
  bool continued = false;
  for (const TTextCell& cell : picture.Cells) {
    if (continued) {
      lines.back() += cell.Text;
    } else {
      lines << cell.Text;
    }
    // The blanks come back before the next cell's text is joined on: "We walked" wrapped at " "
    // and then "along" give "We walked along" as one line.
    if (cell.Wrapped) lines.back() += cell.Break;
    continued = cell.Wrapped;
  }
  return lines;
}

TEST(LayoutSubLines, LinesWiderThanThePictureWrapIntoRowsInsideItKeepingTheirOrderAndAnchoring) {
  struct Case {
    const char* name;
    QStringList lines;  // Line1 to Line3
    int rows;           // rows with text; 0: more than the lines
    bool top;
  };
  // An empty line yields no cell, so {"", "two", ""} expects one cell, at 318, where "two" would
  // also stand below a first line with text. The Chinese, the Thai and the 56 letters M contain no
  // blank to wrap at.
  const Case cases[] = {
      {"FitsAsToday", {"one", "two", ""}, 2, false},
      {"EmptyFirstLineKeepsItsRow", {"", "two", ""}, 1, false},
      {"Latin150", {kLatin150, "", ""}, 0, false},
      {"Chinese48", {kChinese48, "", ""}, 0, false},
      {"Vietnamese", {kVietnamese, "", ""}, 0, false},
      {"ThaiWithoutSpaces", {kThai, "", ""}, 0, false},
      {"OneLongWord", {QString(56, u'M'), "", ""}, 0, false},
      {"WrappedAboveAShortLine", {kLatin150, "short", ""}, 0, false},
      {"AtTheTop", {QStringLiteral("\x17") + kLatin150, "second", ""}, 0, true},
  };
  const int cellHeight = QFontMetrics(SubFont(QStringLiteral("Arial"), kPoints, 96)).height();
  for (const Case& c : cases) {
    const TSubPicture picture = Laid(c.lines[0], c.lines[1], c.lines[2]);
    const auto& cells = picture.Cells;
    // Stops the test here, because cells.size() - 1 below is unsigned and would wrap round for an
    // empty picture.
    ASSERT_FALSE(cells.empty()) << c.name;
    // What LinesOf can give back: empty lines have no cell, and the leading 0x17 that asks for the
    // top is not part of the text shown.
    QStringList texts = c.lines;
    texts.removeAll(QString());
    for (QString& text : texts) text.remove(QChar(0x17));
    EXPECT_EQ(LinesOf(picture), texts) << c.name;
    if (c.rows) {
      EXPECT_EQ(static_cast<int>(cells.size()), c.rows) << c.name;
    } else {
      EXPECT_GT(cells.size(), static_cast<std::size_t>(texts.size())) << c.name;
    }
    // Rows 40 pixels apart from the lowest row, H - size - 20, upward; or
    // from 20 pixels below the top downward.
    const int first = c.top ? 20 : kH - kPoints - 20 - 40 * static_cast<int>(cells.size() - 1);
    // Two rows from the bottom stand at 278 and 318. Eight are the most that fit upward, the
    // highest at 318 - 280 = 38; a ninth would start at -2.
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const TTextCell& cell = cells[i];
      const int width = CellWidth(cell, picture.Font);
      EXPECT_EQ(cell.TopLeft.y(), first + 40 * static_cast<int>(i)) << c.name << " row " << i;
      EXPECT_EQ(cell.TopLeft.x(), (kW - width) / 2) << c.name << " row " << i;
      EXPECT_GE(cell.TopLeft.x(), 0) << c.name << " row " << i;
      EXPECT_LE(cell.TopLeft.x() + width, kW) << c.name << " row " << i;
      EXPECT_TRUE(cell.TopLeft.y() >= 0 && cell.TopLeft.y() + cellHeight <= kH) << c.name << " row " << i;
      // The blank at a wrap belongs in Break; left in the text it would count in the width and
      // push the centred row to the left.
      EXPECT_FALSE(cell.Text.endsWith(u' ')) << c.name << " row " << i;
    }
  }
}

TEST(LayoutSubLines, EachLineTakesTheDirectionOfItsFirstStrongCharacter) {
  struct Case {
    QString line;
    bool rightToLeft;
  };
  // Dashes, quotes, dots and digits are not strong characters, so "- " and "«123» ..." leave the
  // choice to the Hebrew after them. "123" has no strong character at all and stays left to right.
  const Case cases[] = {
      {QStringLiteral("Hello, world!"), false},
      {QStringLiteral("השם עבר את הבדיקה."), true},
      {QStringLiteral("- כן, זה Linux."), true},
      {QStringLiteral("آدرس باید فایل zip یا srt باشه."), true},
      {QStringLiteral("zip آدرس"), false},
      {QStringLiteral("«123» ...שלום"), true},
      {QStringLiteral("123"), false},
  };
  for (const Case& c : cases) {
    const TSubPicture picture = Laid(c.line);
    ASSERT_EQ(picture.Cells.size(), 1u) << c.line.toStdString();
    EXPECT_EQ(picture.Cells[0].RightToLeft, c.rightToLeft) << c.line.toStdString();
  }
}

TEST(DrawableRuns, AStyleThatNoFaceDrawsInAScriptGivesWayThereAndHoldsElsewhere) {
  const QFont font = SubFont(QStringLiteral("Arial"), kPoints, 96);
  const QString arabic = QStringLiteral("مرحبا");
  struct Case {
    const char* name;
    QString text;
    std::vector<TStyledRun> runs;
    std::vector<TStyledRun> drawable;
  };
  // Lengths count UTF-16 units. In the mixed case 11 is 3 + 5 + 3, and the blank after the Arabic
  // goes with it, giving 3, 6 and 2. Where no style is left in the whole text, the expected list
  // is empty, not one plain run.
  const Case cases[] = {
      {"LatinItalic", "abc", {{3, kItalic}}, {{3, kItalic}}},
      {"HebrewItalic", QStringLiteral("שלום"), {{4, kItalic}}, {{4, kItalic}}},
      {"ArabicItalicUpright", arabic, {{5, kItalic}}, {}},
      {"ArabicKeepsBoldAndUnderline", arabic, {{5, kItalic | kBold | kUnderline}}, {{5, kBold | kUnderline}}},
      {"OnlyTheArabicPieceOfARun",
       "ab " + arabic + " cd",
       {{11, kItalic}},
       {{3, kItalic}, {6, kPlain}, {2, kItalic}}},
      {"PlainRunsStay", "x " + arabic, {{2, kPlain}, {5, kUnderline}}, {{2, kPlain}, {5, kUnderline}}},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawableRuns(c.text, c.runs, font), c.drawable) << c.name;
}

}  // namespace
