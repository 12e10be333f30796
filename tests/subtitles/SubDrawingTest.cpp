// Where a subtitle is drawn over the picture: the rows, the centring, the
// bands, and what the chosen font leaves out. Each case looks at the image of
// the video window's subtitle layer.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <iostream>
#include <vector>

#include "subtitles/PreviewForm.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/SubStyleDialogs.h"
#include "subtitles/core/SubList.h"
#include "subtitles/core/SubPicture.h"
#include "windows/SubtitleLayer.h"

namespace {

constexpr int kW = 480;
constexpr int kH = 360;
const QColor kText(255, 0, 0);
const QColor kBand(0, 0, 255);

bool Painted(QRgb pixel) { return qAlpha(pixel) != 0; }
bool Reddish(QRgb pixel) { return qAlpha(pixel) != 0 && qRed(pixel) > 100 && qBlue(pixel) < 100; }

class SubDrawing : public ::testing::Test {
 protected:
  SubDrawing() : layer(&window, nullptr) {
    window.resize(kW, kH);
    window.show();
  }

  QImage Draw(const QString& l1, const QString& l2, const QString& l3, bool transparent = true,
              const QFont& font = QFont(QStringLiteral("Arial"), 22)) {
    layer.Clear();
    TFontDialog fd(nullptr, QStringLiteral("fd"), font);
    TColorDialog cd(nullptr, QStringLiteral("cd"), kText);
    TColorDialog cdBk(nullptr, QStringLiteral("cdBk"), kBand);
    DataRecordSub lines;
    lines.Line1 = l1;
    lines.Line2 = l2;
    lines.Line3 = l3;
    DrawSubLines(layer, SubStyleOf(fd, cd, cdBk, transparent), lines);
    return layer.Snapshot();
  }

  // The height of a text cell of Arial at 22 points.
  int CellHeight() const {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(29);
    return QFontMetrics(font).height();
  }

  // Whether any pixel of rows [top, bottom) passes test; with columns in [left, right).
  template <class Test>
  static bool AnyIn(const QImage& image, int top, int bottom, Test test, int left = 0, int right = kW) {
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
      for (int x = std::max(0, left); x < std::min(right, image.width()); ++x) {
        if (test(image.pixel(x, y))) return true;
      }
    }
    return false;
  }

  // The rows hold text and their bands fill exactly the rows' cells: every
  // row of pixels is painted if and only if it lies in one of them.
  void ExpectRows(const QImage& image, std::vector<int> tops) {
    const int cell = CellHeight();
    for (int y = 0; y < image.height(); ++y) {
      bool inRow = false;
      for (int top : tops) inRow = inRow || (y >= top && y < top + cell);
      EXPECT_EQ(AnyIn(image, y, y + 1, Painted), inRow) << "row " << y;
    }
    for (int top : tops) EXPECT_TRUE(AnyIn(image, top, top + cell, Reddish)) << "top " << top;
  }

  QWidget window;
  TSubtitleLayer layer;
};

TEST_F(SubDrawing, TheDefaultFaceIsAMetricCompatibleStandInThatFitsTheRowStep) {
  // "Arial" at 22 points must find Liberation Sans (fonts-liberation2), whose
  // 29-pixel cell stays lower than the 40 pixels between rows; a wider face
  // that other fonts would give makes the rows touch.
  const QFont font = SubFont(QStringLiteral("Arial"), 22, 96);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
  EXPECT_LT(QFontMetrics(font).height(), 40);
}

TEST_F(SubDrawing, LinesStackUpwardFromTheBottom40PixelsApart) {
  // With 22 points the rows' tops lie at H - 122, H - 82 and H - 42.
  ExpectRows(Draw("one", "", "", false), {kH - 42});
  ExpectRows(Draw("one", "two", "", false), {kH - 82, kH - 42});
  ExpectRows(Draw("one", "two", "three", false), {kH - 122, kH - 82, kH - 42});
  // An empty Line1 before Line2: Line2 in the lowest row, the row above empty.
  ExpectRows(Draw("", "two", "", false), {kH - 42});
}

TEST_F(SubDrawing, EachLineIsCentredByItsOwnWidthOnABandAsLargeAsItsCell) {
  const QImage image = Draw("a", "a much longer second line", "", false);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(29);
  const QFontMetrics metrics(font);
  const int cell = metrics.height();
  // Rows lie 40 pixels apart; with a cell taller than that (fonts that stand in
  // for Arial differ), the lower row's band covers the upper one's last pixels.
  const auto visibleRows = [&](int top) { return top == kH - 82 ? std::min(cell, 40) : cell; };
  const auto band = [&](int top) {
    QRect box;
    for (int y = top; y < top + visibleRows(top); ++y) {
      for (int x = 0; x < kW; ++x) {
        if (image.pixel(x, y) == kBand.rgb()) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  };
  for (const auto& [top, text] : {std::pair{kH - 82, QStringLiteral("a")},
                                  std::pair{kH - 42, QStringLiteral("a much longer second line")}}) {
    const QRect box = band(top);
    const int width = metrics.horizontalAdvance(text);
    EXPECT_EQ(box.top(), top) << text.toStdString();
    EXPECT_EQ(box.height(), visibleRows(top)) << text.toStdString();
    EXPECT_EQ(box.width(), width) << text.toStdString();
    EXPECT_EQ(box.left(), (kW - width) / 2) << text.toStdString();
  }
  // Nothing of the band colour outside the two rows.
  EXPECT_FALSE(AnyIn(image, 0, kH - 82, [](QRgb p) { return p == kBand.rgb(); }));
}

TEST_F(SubDrawing, ALineWiderThanThePictureIsWrappedInsideItFromTheBottomUp) {
  const QString latin150 = QStringLiteral(
      "We walked along the river until the lights of the town were far behind us, and nobody said a word "
      "about the letter that had come that morning by hand.");
  const QString chinese48 = QStringLiteral(
      "她有一只猫它每天早上都坐在窗台上看着外面的鸟儿飞来飞去然后慢慢地睡着了直到太阳落山才醒来吃饭了吧");
  for (const QString& line : {latin150, chinese48, QString(56, u'M')}) {
    const QImage image = Draw(line, "", "");
    const auto& cells = layer.Picture().Cells;
    ASSERT_GT(cells.size(), 1u) << line.toStdString();
    // No ink at either edge, the lowest row where a single row would be,
    // the rows above it, and the whole text read out as one line.
    EXPECT_FALSE(AnyIn(image, 0, kH, Painted, 0, 1)) << line.toStdString();
    EXPECT_FALSE(AnyIn(image, 0, kH, Painted, kW - 1, kW)) << line.toStdString();
    EXPECT_EQ(cells.back().TopLeft.y(), kH - 42) << line.toStdString();
    const int cell = CellHeight();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int top = kH - 42 - 40 * static_cast<int>(cells.size() - 1 - i);
      EXPECT_TRUE(AnyIn(image, top, top + cell, Reddish)) << line.toStdString() << " row " << i;
    }
    EXPECT_FALSE(AnyIn(image, 0, kH - 42 - 40 * static_cast<int>(cells.size() - 1), Painted))
        << line.toStdString();
    EXPECT_EQ(layer.Lines(), QStringList{line});
  }
}

// Each line in the direction of its first strong character, whatever the
// interface's: as Qt lays it out in that direction, centred by its width.
TEST_F(SubDrawing, EachLineIsDrawnInItsOwnDirectionUnderEitherInterfaceDirection) {
  const QFont font = SubFont(QStringLiteral("Arial"), 22, layer.logicalDpiY());
  const auto reference = [&](const QString& text, Qt::LayoutDirection direction) {
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    painter.setFont(font);
    painter.setPen(kText);
    const QFontMetrics metrics(font);
    painter.drawText(QPoint((kW - metrics.horizontalAdvance(text)) / 2, kH - 42 + metrics.ascent()), text);
    return image;
  };
  struct Case {
    QString text;
    Qt::LayoutDirection own;
  };
  const Case cases[] = {
      {QStringLiteral("שלום Linux עולם."), Qt::RightToLeft},
      {QStringLiteral("- כן, 3 Linux."), Qt::RightToLeft},
      {QStringLiteral("Hello, world!"), Qt::LeftToRight},
  };
  for (const Qt::LayoutDirection ui : {Qt::LeftToRight, Qt::RightToLeft}) {
    QGuiApplication::setLayoutDirection(ui);
    for (const Case& c : cases) {
      const QImage own = reference(c.text, c.own);
      const QImage other = reference(c.text, c.own == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
      ASSERT_NE(own, other) << c.text.toStdString();  // the case shows the order
      EXPECT_EQ(Draw(c.text, "", ""), own) << c.text.toStdString() << " interface " << ui;
    }
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);

  // A line's styled runs are laid out together: the underlined first clause
  // of a right-to-left line stands at its right end, the rest at its left.
  const QString line = QStringLiteral("\x05שלום עולם,\x06 מה שלום הבית?");
  const QImage image = Draw(line, "", "");
  const int width = CellWidth(layer.Picture().Cells.at(0), font, &layer), left = (kW - width) / 2;
  const int underline = kH - 42 + QFontMetrics(font).ascent() + 1;
  EXPECT_FALSE(AnyIn(image, underline, kH - 42 + CellHeight(), Reddish, left, left + width / 2));
  EXPECT_TRUE(AnyIn(image, underline, kH - 42 + CellHeight(), Reddish, left + width / 2, left + width));
}

// An italic word in a script that no italic face holds is drawn upright
// rather than left out; in scripts that have one it stays italic.
TEST_F(SubDrawing, ItalicTextInAnyScriptIsDrawnWhereItStands) {
  const std::pair<QString, QFontDatabase::WritingSystem> cases[] = {
      {QStringLiteral("مرحبا بالعالم"), QFontDatabase::Arabic},
      {QStringLiteral("خداحافظ دوست من"), QFontDatabase::Arabic},
      {QStringLiteral("她有一只猫"), QFontDatabase::SimplifiedChinese},
      {QStringLiteral("สวัสดีครับ"), QFontDatabase::Thai},
      {QStringLiteral("שלום"), QFontDatabase::Hebrew}};
  for (const auto& [word, script] : cases) {
    if (QFontDatabase::families(script).isEmpty()) {
      std::cout << "No font for " << word.toStdString() << " is installed (tools/deps.sh installs them)\n";
      continue;
    }
    const QImage image = Draw("\x01" + word + "\x02", "", "", false);
    // The band's extent in the cell's top row, which no letter reaches.
    int left = kW, right = -1;
    for (int x = 0; x < kW; ++x) {
      if (image.pixel(x, kH - 42) == kBand.rgb()) left = std::min(left, x), right = std::max(right, x);
    }
    ASSERT_LT(left, right) << word.toStdString();
    // Ink over the whole band: in each of its four quarters.
    const int quarter = (right - left + 1) / 4;
    for (int q = 0; q < 4; ++q) {
      EXPECT_TRUE(AnyIn(image, kH - 42, kH - 42 + CellHeight(), Reddish, left + q * quarter,
                        left + (q + 1) * quarter))
          << word.toStdString() << " quarter " << q;
    }
  }
}

TEST_F(SubDrawing, ASubtitlePlacedAtTheTopStandsThereWithoutItsCodes) {
  // "{\an8}" at the start of a subtitle leaves the top mark (\x17) and no text.
  const QImage image = Draw(QStringLiteral("\x17♪ On the radio ♪"), "second line", "");
  const int cell = CellHeight();
  EXPECT_TRUE(AnyIn(image, 20, 20 + cell, Reddish));
  EXPECT_TRUE(AnyIn(image, 60, 60 + cell, Reddish));
  EXPECT_FALSE(AnyIn(image, 60 + cell, kH, Painted));
  EXPECT_FALSE(AnyIn(image, 0, 20, Painted));
  EXPECT_EQ(layer.Lines(), (QStringList{QStringLiteral("♪ On the radio ♪"), QStringLiteral("second line")}));
}

TEST_F(SubDrawing, BoldAndItalicFontsAreDrawnUprightAndRegular) {
  const QImage regular = Draw("Styled", "", "");
  QFont boldItalic(QStringLiteral("Arial"), 22);
  boldItalic.setBold(true);
  boldItalic.setItalic(true);
  boldItalic.setUnderline(true);
  EXPECT_EQ(Draw("Styled", "", "", true, boldItalic), regular);
}

// Tagged runs: the marks the readers leave for <i>, <b>, <u> are painted in
// the style's face made italic, bold or underlined, on a band as wide as the
// text painted.
TEST_F(SubDrawing, TaggedRunsAreDrawnItalicBoldAndUnderlinedOnABandOfThePaintedWidth) {
  const QFont plain = SubFont(QStringLiteral("Arial"), 22, layer.logicalDpiY());
  const auto advance = [&](std::uint8_t style, const QString& text) {
    return QFontMetrics(StyledFont(plain, style)).horizontalAdvance(text);
  };
  // The band's extent in the cell's top row, which no letter reaches.
  const auto band = [](const QImage& image) {
    int left = kW, right = -1;
    for (int x = 0; x < kW; ++x) {
      if (image.pixel(x, kH - 42) == kBand.rgb()) left = std::min(left, x), right = std::max(right, x);
    }
    return std::pair{left, right - left + 1};
  };
  struct Case {
    QString line;
    int width;
  };
  const Case cases[] = {
      {QStringLiteral("Styled"), advance(kPlain, QStringLiteral("Styled"))},
      {QStringLiteral("\x03Styled\x04"), advance(kBold, QStringLiteral("Styled"))},
      {QStringLiteral("Sty\x03led\x04"),
       advance(kPlain, QStringLiteral("Sty")) + advance(kBold, QStringLiteral("led"))},
      {QStringLiteral("\x01Sty\x03led"),
       advance(kItalic, QStringLiteral("Sty")) + advance(kItalic | kBold, QStringLiteral("led"))},
  };
  for (const Case& c : cases) {
    const auto [left, width] = band(Draw(c.line, "", "", false));
    EXPECT_EQ(width, c.width) << c.line.toStdString();
    EXPECT_EQ(left, (kW - c.width) / 2) << c.line.toStdString();
  }
  EXPECT_GT(advance(kBold, QStringLiteral("Styled")), advance(kPlain, QStringLiteral("Styled")));

  // The red pixels of the rows [top, bottom): their count and mean column.
  const auto ink = [](const QImage& image, int top, int bottom) {
    int count = 0;
    long long sum = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (Reddish(image.pixel(x, y))) ++count, sum += x;
      }
    }
    return std::pair{count, count ? static_cast<double>(sum) / count : 0.0};
  };
  const int top = kH - 42, ascent = QFontMetrics(plain).ascent();
  const QImage regular = Draw("HIH", "", "");
  const QImage italic = Draw("\x01HIH\x02", "", "");
  const QImage bold = Draw("\x03HIH\x04", "", "");
  const QImage underlined = Draw("\x05HIH\x06", "", "");
  // Italic leans right: its upper half stands further right of its lower
  // half than the upright letters do.
  const auto lean = [&](const QImage& image) {
    return ink(image, top, top + ascent / 2).second - ink(image, top + ascent / 2, top + ascent).second;
  };
  EXPECT_GT(lean(italic), lean(regular) + 1.0);
  // Bold strokes are thicker.
  EXPECT_GT(ink(bold, top, top + ascent).first, ink(regular, top, top + ascent).first * 5 / 4);
  // An underline below the baseline, none under upright letters.
  EXPECT_EQ(ink(regular, top + ascent + 1, top + CellHeight()).first, 0);
  EXPECT_GT(ink(underlined, top + ascent + 1, top + CellHeight()).first, advance(kPlain, "HIH") / 2);
  // What the layer reads out is the text alone.
  EXPECT_EQ(layer.Lines(), QStringList{QStringLiteral("HIH")});
}

TEST_F(SubDrawing, AllLinesEmptyPaintNothing) {
  Draw("", "", "");
  EXPECT_TRUE(layer.IsEmpty());
  EXPECT_FALSE(AnyIn(layer.Snapshot(), 0, kH, Painted));
}

TEST_F(SubDrawing, ANewSubtitleTakesTheOldOnesPlaceAndEmptyLinesWipeIt) {
  const QImage alone = Draw("In", "", "");
  Draw("A long first line", "a second", "and a third one");
  TFontDialog fd(nullptr, QStringLiteral("fd"), QFont(QStringLiteral("Arial"), 22));
  TColorDialog cd(nullptr, QStringLiteral("cd"), kText);
  TColorDialog cdBk(nullptr, QStringLiteral("cdBk"), kBand);
  const TSubStyle style = SubStyleOf(fd, cd, cdBk, true);
  DataRecordSub lines;
  lines.Line1 = QStringLiteral("In");
  DrawSubLines(layer, style, lines);
  EXPECT_EQ(layer.Snapshot(), alone);
  EXPECT_EQ(layer.Lines(), QStringList{QStringLiteral("In")});
  DrawSubLines(layer, style, DataRecordSub{});
  EXPECT_FALSE(AnyIn(layer.Snapshot(), 0, kH, Painted));
}

TEST_F(SubDrawing, TheLayerIsWipedWhenTheWindowResizes) {
  Draw("one", "", "");
  ASSERT_FALSE(layer.IsEmpty());
  window.resize(kW + 10, kH);
  EXPECT_TRUE(layer.IsEmpty());
  EXPECT_EQ(layer.size(), QSize(kW + 10, kH));
}

}  // namespace
