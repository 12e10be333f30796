// The subtitle style and its preview: the window, the dialogs confirmed and
// cancelled from the window and from the menu, and transparency kept in step
// between the menu item, the check box and the background swatch.

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/SpineFixture.h"
#include "platform/Panel.h"
#include "subtitles/PreviewForm.h"
#include "subtitles/SubPaintBox.h"
#include "subtitles/SubStyleDialogs.h"
#include "subtitles/core/SubPicture.h"

namespace {

class SubStyle : public SpineTest {
 protected:
  // Answers the next modal dialog with answer; counts the dialogs answered.
  void Answer(std::function<void(QDialog&)> answer) {
    auto* poll = new QTimer(MainForm);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, answer] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      ++dialogs;
      poll->deleteLater();
      poll->stop();
      answer(*dialog);
    });
    poll->start(10);
  }
  void Cancel() {
    Answer([](QDialog& d) { d.reject(); });
  }

  static QColor SwatchColor(const TPanel* swatch) { return swatch->palette().color(QPalette::Window); }

  // What the style is made of, for comparing before and after.
  struct Snapshot {
    QFont font;
    QColor color, bkColor, swatch, bkSwatch;
    TSubPicture preview;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot Take() {
    const TPreviewForm& p = *PreviewForm;
    return {p.fdFontSub->Font,         p.cdColorSub->Color,         p.cdBkColorSub->Color,
            SwatchColor(p.pnColorSub), SwatchColor(p.pnBkColorSub), p.pbPreviewSub->Picture()};
  }

  // The menu item, the check box and the swatch agree.
  static void ExpectTransparencyInStep(bool transparent) {
    EXPECT_EQ(MainForm->mnTransparent->isChecked(), transparent);
    EXPECT_EQ(PreviewForm->cbTransparent->isChecked(), transparent);
    EXPECT_EQ(PreviewForm->pnBkColorSub->isEnabled(), !transparent);
    EXPECT_EQ(PreviewForm->pbPreviewSub->Picture().Band.has_value(), !transparent);
  }

  int dialogs = 0;
};

TEST_F(SubStyle, TheWindowStartsWithArial22WhiteOnOpaqueBlack) {
  const TPreviewForm& p = *PreviewForm;
  EXPECT_EQ(p.windowTitle(), "Preview subtitles");
  EXPECT_EQ(p.size(), QSize(371, 287));
  EXPECT_EQ(p.pbPreviewSub->geometry(), QRect(8, 16, 353, 135));
  EXPECT_EQ(p.fdFontSub->Font.family(), "Arial");
  EXPECT_EQ(p.fdFontSub->Font.pointSize(), 22);
  EXPECT_EQ(SwatchColor(p.pnColorSub), QColor(Qt::white));
  EXPECT_EQ(SwatchColor(p.pnBkColorSub), QColor(Qt::black));
  ExpectTransparencyInStep(false);
  // The preview: sky blue, three sample lines at one x, tops 35, 75, 115 less 22.
  const TSubPicture& preview = p.pbPreviewSub->Picture();
  EXPECT_EQ(p.pbPreviewSub->Fill(), QColor(166, 202, 240));
  ASSERT_EQ(preview.Cells.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(preview.Cells[i].Text, QStringLiteral("Sample Line%1").arg(i + 1));
    EXPECT_EQ(preview.Cells[i].TopLeft, QPoint(preview.Cells[0].TopLeft.x(), 13 + 40 * i));
  }
  EXPECT_EQ(preview.Color, QColor(Qt::white));
  EXPECT_EQ(preview.Band, QColor(Qt::black));
  EXPECT_FALSE(preview.Font.bold());
}

TEST_F(SubStyle, CancellingADialogChangesNothing) {
  const Snapshot before = Take();
  const std::function<void()> commands[] = {
      [] { PreviewForm->btFontSub->click(); },         [] { emit PreviewForm->pnColorSub->Click(); },
      [] { emit PreviewForm->pnBkColorSub->Click(); }, [] { MainForm->mnFontSub->trigger(); },
      [] { MainForm->mnColorSub->trigger(); },         [] { MainForm->mnBkColorSub->trigger(); },
  };
  for (const auto& command : commands) {
    Cancel();
    command();
  }
  EXPECT_EQ(dialogs, 6);
  EXPECT_TRUE(Take() == before);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SubStyle, ConfirmedChoicesReachTheSwatchesAndThePreviewWhileHidden) {
  ASSERT_FALSE(PreviewForm->isVisible());
  Answer([](QDialog& d) {
    static_cast<QFontDialog&>(d).setCurrentFont(QFont(QStringLiteral("Arial"), 30));
    d.accept();
  });
  MainForm->mnFontSub->trigger();
  Answer([](QDialog& d) {
    static_cast<QColorDialog&>(d).setCurrentColor(QColor(255, 255, 0));
    d.accept();
  });
  MainForm->mnColorSub->trigger();
  Answer([](QDialog& d) {
    static_cast<QColorDialog&>(d).setCurrentColor(QColor(0, 0, 128));
    d.accept();
  });
  MainForm->mnBkColorSub->trigger();
  ASSERT_EQ(dialogs, 3);
  const TSubPicture& preview = PreviewForm->pbPreviewSub->Picture();
  EXPECT_EQ(PreviewForm->fdFontSub->Font.pointSize(), 30);
  EXPECT_EQ(preview.Cells[0].TopLeft.y(), 35 - 30);
  EXPECT_EQ(preview.Color, QColor(255, 255, 0));
  EXPECT_EQ(preview.Band, QColor(0, 0, 128));
  EXPECT_EQ(SwatchColor(PreviewForm->pnColorSub), QColor(255, 255, 0));
  EXPECT_EQ(SwatchColor(PreviewForm->pnBkColorSub), QColor(0, 0, 128));
}

// The dialog opens on the face the subtitles are drawn in ("Arial" is drawn in
// the face put in its place, which the dialog lists under its own name), and
// OK keeps whatever was not changed: the face, and so the band's width.
TEST_F(SubStyle, TheFontDialogOpensOnTheFaceDrawnAndKeepsWhatWasNotChanged) {
  const auto bandWidth = [] {
    const TSubPicture picture = StyledPicture(SubStyleOf(PreviewForm->fdFontSub->Font, {}, {}, false), 96);
    return QFontMetrics(picture.Font).horizontalAdvance(QStringLiteral("W"));
  };
  const QFont before = PreviewForm->fdFontSub->Font;
  const int width = bandWidth();
  const QString drawn = QFontInfo(StyledPicture(SubStyleOf(before, {}, {}, false), 96).Font).family();
  const struct {
    const char* change;
    int points;  // 0: none
    int expectedPoints;
  } cases[] = {{"nothing", 0, 22}, {"the size only", 30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    QFont opened;
    Answer([&opened, points = c.points](QDialog& d) {
      auto& dialog = static_cast<QFontDialog&>(d);
      opened = dialog.currentFont();
      if (points) {
        QFont font = opened;
        font.setPointSize(points);
        dialog.setCurrentFont(font);
      }
      d.accept();
    });
    MainForm->mnFontSub->trigger();
    EXPECT_EQ(opened.family(), drawn);
    EXPECT_EQ(opened.pointSize(), 22);
    EXPECT_EQ(PreviewForm->fdFontSub->Font.family(), before.family());
    EXPECT_EQ(PreviewForm->fdFontSub->Font.bold(), before.bold());
    EXPECT_EQ(PreviewForm->fdFontSub->Font.pointSize(), c.expectedPoints);
    if (!c.points) {
      EXPECT_EQ(bandWidth(), width);
    }
  }
  EXPECT_EQ(dialogs, 2);
}

TEST_F(SubStyle, TransparencyFromTheMenuAndTheCheckBoxStaysInStep) {
  // Switch from either side, in any order, several times.
  const std::pair<std::function<void()>, bool> steps[] = {
      {[] { MainForm->mnTransparent->trigger(); }, true},
      {[] { MainForm->mnTransparent->trigger(); }, false},
      {[] { PreviewForm->cbTransparent->click(); }, true},
      {[] { MainForm->mnTransparent->trigger(); }, false},
      {[] { MainForm->mnTransparent->trigger(); }, true},
      {[] { PreviewForm->cbTransparent->click(); }, false},
      {[] { PreviewForm->cbTransparent->click(); }, true},
  };
  for (const auto& [step, transparent] : steps) {
    step();
    ExpectTransparencyInStep(transparent);
  }
  // While transparent, "Background color" opens no dialog and the swatch is disabled.
  Cancel();
  MainForm->mnBkColorSub->trigger();
  QTest::qWait(50);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SubStyle, ThePreviewMenuCheckFollowsTheWindow) {
  const std::function<void()> closers[] = {
      [] { PreviewForm->btOK->click(); },
      [] { PreviewForm->close(); },
      [] { MainForm->mnPreviewSub->trigger(); },
  };
  for (const auto& close : closers) {
    MainForm->mnPreviewSub->trigger();
    EXPECT_TRUE(PreviewForm->isVisible());
    EXPECT_TRUE(MainForm->mnPreviewSub->isChecked());
    close();
    EXPECT_FALSE(PreviewForm->isVisible());
    EXPECT_FALSE(MainForm->mnPreviewSub->isChecked());
  }
}

TEST_F(SubStyle, ThePreviewPaintsItsTextInTheFontItsBandsAreMeasuredWith) {
  const QColor band(13, 117, 211), text(251, 7, 129);
  PreviewForm->cdBkColorSub->Color = band;
  PreviewForm->cdColorSub->Color = text;
  PreviewForm->show();
  QFont serif(QStringLiteral("DejaVu Serif"));
  serif.setPointSize(18);
  // A face that is not installed falls to another; which one must not
  // depend on the window's own font (here one that asks for a serif face).
  QFont missing(QStringLiteral("No Such Face"));
  missing.setPointSize(22);
  QFont windowFont = PreviewForm->pbPreviewSub->font();
  windowFont.setStyleHint(QFont::Serif);
  windowFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  PreviewForm->pbPreviewSub->setFont(windowFont);
  for (const QFont& font : {PreviewForm->fdFontSub->Font, serif, missing}) {
    PreviewForm->fdFontSub->Font = font;
    PreviewForm->pbPreviewSub->update();
    const QImage image = PreviewForm->pbPreviewSub->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The first sample line: its band and the text's ink on it.
    QRect bandBox, inkBox;
    const int points = font.pointSize();
    for (int y = std::max(1, 35 - points); y < 75 - points; ++y) {
      for (int x = 1; x < image.width() - 1; ++x) {
        if (image.pixel(x, y) == band.rgb()) bandBox |= QRect(x, y, 1, 1);
        if (image.pixel(x, y) == text.rgb()) inkBox |= QRect(x, y, 1, 1);
      }
    }
    ASSERT_FALSE(inkBox.isEmpty()) << font.family().toStdString();
    // The band is the text's advance: the ink lies within it, short of it
    // only by the letters' side bearings, and centred on it.
    EXPECT_TRUE(bandBox.contains(inkBox)) << font.family().toStdString();
    EXPECT_LE(bandBox.width() - inkBox.width(), 7) << font.family().toStdString();
    const int leftGap = inkBox.left() - bandBox.left(), rightGap = bandBox.right() - inkBox.right();
    EXPECT_LE(std::abs(leftGap - rightGap), 4) << font.family().toStdString();
  }
}

}  // namespace
