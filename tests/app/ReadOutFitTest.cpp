// The main window's read-outs hold their longest texts in the font in use, the
// fixed-colour texts stay readable under a dark desktop theme, and the normal
// video window has its outer size.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QWindow>

#include "app/SpineFixture.h"
#include "platform/Panel.h"
#include "subtitles/PreviewForm.h"
#include "support/Contrast.h"
#include "windows/NormalScreen.h"

namespace {

using ReadOutFit = SpineTest;

TEST_F(ReadOutFit, EveryReadOutLabelHoldsItsLongestTextsInBothDisplayModes) {
  const QStringList statuses = {"Not Ready", "Stopped", "Playing", "Seeking", "Paused", "Loading"};
  const QStringList positions = {"00:00:00", "0596:31:23", "010:00:00", "0", "999999999"};
  struct Row {
    QLabel* label;
    QStringList texts;
  };
  const Row rows[] = {
      {MainForm->Label1, {"Status:"}},
      {MainForm->Label2, {"Current Time:", "Current Frame:"}},
      {MainForm->Label3, {"Total Time:", "Total Frames:"}},
      {MainForm->Label4, {"Frames/Sec:"}},
      {MainForm->Label5, {"Resolution:"}},
      {MainForm->Label6, {"KB/Sec:"}},
      {MainForm->lbStatus, statuses},
      {MainForm->lbCurrent, positions},
      {MainForm->lbTotal, positions},
      {MainForm->lbFrmsPerSec, {"0", "25", "1000"}},
      {MainForm->lbResolution, {"none", "1280x720", "1920x1080", "8192x4320"}},
      {MainForm->lbKbPerSec, {"0", "1465", "9999999"}},
  };
  const QRect panel = MainForm->pnDisplay->rect();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label->objectName().toStdString());
    for (const QString& text : row.texts) {
      row.label->setText(text);
      EXPECT_GE(row.label->contentsRect().width(), row.label->fontMetrics().horizontalAdvance(text))
          << text.toStdString();
    }
    EXPECT_TRUE(panel.contains(row.label->geometry()));
  }
  // The columns keep their order and at least their places, and never overlap.
  for (int line = 0; line < 3; ++line) {
    const QLabel* cells[] = {rows[line].label, rows[6 + line].label, rows[3 + line].label,
                             rows[9 + line].label};
    const int places[] = {8, 80, 144, 208};
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(cells[i]->x(), places[i]) << cells[i]->objectName().toStdString();
      if (i > 0) {
        EXPECT_LT(cells[i - 1]->geometry().right(), cells[i]->x()) << cells[i]->objectName().toStdString();
      }
    }
  }
}

// However wide the read-outs make their panel, the bar and the button panel
// above it end where it ends, and the window a margin after them.
TEST_F(ReadOutFit, TheBarAndTheButtonPanelEndWithTheReadOutPanel) {
  const int right = MainForm->pnDisplay->geometry().right();
  EXPECT_EQ(MainForm->pbProgress->geometry().right(), right);
  EXPECT_EQ(MainForm->pnNavigator->geometry().right(), right);
  EXPECT_EQ(MainForm->centralWidget()->width(), right + 1 + 8);
}

// A rectangle of a widget in the pixels of its grab (two for one at 200 %).
QRect InImage(const QImage& image, const QRect& rect) {
  const qreal ratio = image.devicePixelRatio();
  return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect();
}

QColor PixelAt(const QImage& image, QPoint at) {
  return image.pixel(InImage(image, QRect(at, QSize(1, 1))).topLeft());
}

// The contrast of the text drawn in a rectangle of a widget's grab: the most
// frequent colour there is the background, the colour farthest from it the text's.
double TextContrast(const QImage& image, const QRect& widgetRect) {
  return contrast::OfDrawingIn(image, InImage(image, widgetRect));
}

class DarkTheme : public SpineTest {
 protected:
  void SetUp() override {
    // A dark desktop theme, as the application gets it at start.
    saved_ = QApplication::palette();
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      dark.setColor(role, QColor(230, 230, 230));
    }
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    QApplication::setPalette(dark);
    SpineTest::SetUp();
  }
  void TearDown() override {
    SpineTest::TearDown();
    QApplication::setPalette(saved_);
  }

 private:
  QPalette saved_;
};

TEST_F(DarkTheme, FixedColourTextsStandOnTheLightFaceColour) {
  QWidget* client = MainForm->centralWidget();
  const QImage image = client->grab().toImage();
  for (QLabel* label : MainForm->pnDisplay->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QRect text(label->mapTo(client, QPoint(0, 0)),
                     QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
    EXPECT_GE(TextContrast(image, text), 4.5);
  }
  EXPECT_EQ(PixelAt(image, QPoint(2, client->height() - 2)), QColor(240, 240, 240));

  PreviewForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(PreviewForm));
  const QImage preview = PreviewForm->grab().toImage();
  EXPECT_EQ(PixelAt(preview, QPoint(4, PreviewForm->height() - 4)), QColor(240, 240, 240));
  for (QWidget* captioned :
       {static_cast<QWidget*>(PreviewForm->gbFontColor), static_cast<QWidget*>(PreviewForm->gbPreview),
        static_cast<QWidget*>(PreviewForm->cbTransparent)}) {
    SCOPED_TRACE(captioned->objectName().toStdString());
    const QRect strip(captioned->mapTo(PreviewForm, QPoint(0, 0)),
                      QSize(captioned->width(), captioned->fontMetrics().height() + 2));
    EXPECT_GE(TextContrast(preview, strip), 4.5);
  }
}

TEST_F(ReadOutFit, TheNormalVideoWindowHasItsOuterSizeAndEndsAboveTheMainWindow) {
  NormalScreenForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(NormalScreenForm));
  const QMargins frame = NormalScreenForm->windowHandle()->frameMargins();
  EXPECT_EQ(NormalScreenForm->frameGeometry().size(), QSize(787, 476));
  EXPECT_EQ(NormalScreenForm->size(), QSize(787, 476).shrunkBy(frame));
  // (0, -1) lies one pixel above the screen: the least move brings it to 0.
  EXPECT_EQ(NormalScreenForm->frameGeometry().topLeft(), QPoint(0, 0));

  // A size given by the user stays, also when the window is shown again.
  NormalScreenForm->resize(640, 360);
  NormalScreenForm->hide();
  NormalScreenForm->show();
  EXPECT_EQ(NormalScreenForm->size(), QSize(640, 360));
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

}  // namespace
