// The player buttons' pictures stand out from their faces in the theme the
// program runs under (CTest runs this program under the default theme,
// Adwaita-Dark and the GTK platform theme with Adwaita:dark), and a disabled
// button looks disabled.

#include <QStyle>
#include <QToolButton>
#include <map>

#include "app/SpineFixture.h"
#include "platform/MediaButtonIcons.h"
#include "platform/core/PlayerState.h"
#include "support/Contrast.h"

namespace {

// The picture's contrast in a grab of a button: its middle, as large as the
// picture, holds the face (the most frequent colour) and the picture (the
// colour farthest from it).
double PictureContrast(QToolButton* button) {
  const QImage image = button->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QSize icon = button->iconSize();
  QRect middle(QPoint(0, 0), icon * ratio);
  middle.moveCenter(QRect(QPoint(0, 0), image.size()).center());
  middle &= image.rect();
  return contrast::OfDrawingIn(image, middle);
}

class ButtonPictures : public SpineTest {
 protected:
  void SetUp() override {
    const QByteArray wanted = qgetenv("ZEMBA_EXPECT_DARK_THEME");
    SpineTest::SetUp();
    // A theme that is not installed leaves the light default: nothing to check.
    if (!wanted.isEmpty() && QApplication::palette().color(QPalette::Window).lightness() >= 128) {
      GTEST_SKIP() << "the dark theme did not load: " << wanted.constData();
    }
  }
};

TEST_F(ButtonPictures, EnabledStandOutAndDisabledLookDisabled) {
  TMediaPlayer& bar = *MainForm->mpVideoPlayer;
  std::map<TMPBtnType, double> enabled;
  bar.SetEnabledButtons(TButtonSet(0x01FF));
  for (TMPBtnType kind : {btPlay, btPause, btStop, btNext, btPrev, btEject}) {
    enabled[kind] = PictureContrast(bar.Button(kind));
    EXPECT_GE(enabled[kind], 3.0) << MediaButtonName(kind).toStdString();
  }
  bar.SetEnabledButtons(NoMovieButtons);
  for (TMPBtnType kind : {btPlay, btPause, btStop, btNext, btPrev, btEject}) {
    const double disabled = PictureContrast(bar.Button(kind));
    EXPECT_LT(disabled * 1.5, enabled[kind]) << MediaButtonName(kind).toStdString() << ": " << disabled;
  }
}

}  // namespace
