// Where a subtitle is drawn over the picture: the rows, the centring, the
// bands, and what the chosen font leaves out. Each case looks at the image of
// the video window's subtitle layer.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "subtitles/PreviewForm.h"
#include "subtitles/SubDrawing.h"
#include "subtitles/core/SubList.h"
#include "subtitles/core/SubPicture.h"
#include "subtitles/SubStyleDialogs.h"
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

TEST_F(SubDrawing, ALineWiderThanTheWindowIsCutAtBothSides) {
  const QString wide = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
  const QImage image = Draw(wide, "", "");
  EXPECT_TRUE(AnyIn(image, kH - 42, kH, Reddish, 0, 3));
  EXPECT_TRUE(AnyIn(image, kH - 42, kH, Reddish, kW - 3, kW));
}

TEST_F(SubDrawing, BoldAndItalicFontsAreDrawnUprightAndRegular) {
  const QImage regular = Draw("Styled", "", "");
  QFont boldItalic(QStringLiteral("Arial"), 22);
  boldItalic.setBold(true);
  boldItalic.setItalic(true);
  boldItalic.setUnderline(true);
  EXPECT_EQ(Draw("Styled", "", "", true, boldItalic), regular);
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
