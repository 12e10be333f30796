// Text that every desktop style leaves readable, measured from grabs (CTest
// runs these under the default style and under Adwaita-Dark): the preview
// window's buttons at 4.5:1 at least, and the play list's entries at 4.5:1
// while their list is enabled, plainer than a disabled list's.

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/SpineFixture.h"
#include "platform/DirectoryListBox.h"
#include "platform/FileListBox.h"
#include "playlist/OpenForm.h"
#include "subtitles/PreviewForm.h"
#include "support/Contrast.h"
#include "support/Files.h"

namespace {

class DesktopStyle : public SpineTest {};

// The contrast of what is drawn in the middle of a widget (its edges left out).
double ContrastInside(QWidget* widget, const QRect& rect) {
  const QImage image = widget->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRect inside = rect.adjusted(3, 3, -3, -3);
  const QRect pixels(QPoint(qRound(inside.left() * ratio), qRound(inside.top() * ratio)),
                     QSize(qRound(inside.width() * ratio), qRound(inside.height() * ratio)));
  return contrast::OfDrawingIn(image, pixels.intersected(image.rect()));
}

TEST_F(DesktopStyle, ThePreviewButtonsAreReadable) {
  PreviewForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(PreviewForm));
  for (QPushButton* button : {PreviewForm->btFontSub, PreviewForm->btOK}) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_GE(ContrastInside(button, button->rect()), 4.5);
  }
}

TEST_F(DesktopStyle, ListEntriesAreReadableAndLookEnabledWhileTheirListIs) {
  QTemporaryDir folder;
  for (const char* name : {"Alpha.mpg", "Alpha.sub"}) {
    ASSERT_TRUE(WriteFile(folder.filePath(QLatin1String(name)), "x"));
  }
  OpenForm->DirectoryListBox->SetDirectory(folder.path());
  OpenForm->flbVideoFiles->Add(QStringLiteral("Alpha.mpg"));
  OpenForm->flbSubtitles->Add(QStringLiteral("Alpha.sub"));
  OpenForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(OpenForm));
  for (TFileListBox* list : {OpenForm->flbVideoFiles, OpenForm->flbSubtitles, OpenForm->flbNavigator}) {
    SCOPED_TRACE(list->objectName().toStdString());
    list->SetItemIndex(-1);
    const QRect entry = list->visualItemRect(list->item(0));
    list->setEnabled(false);
    const double disabled = ContrastInside(list->viewport(), entry);
    list->setEnabled(true);
    const double enabled = ContrastInside(list->viewport(), entry);
    EXPECT_GE(enabled, 4.5);
    EXPECT_GT(enabled, disabled * 1.3) << "disabled " << disabled;
  }
}

}  // namespace
