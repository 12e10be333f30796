#pragma once
// TPreviewForm: the "Preview subtitles" window. It holds the subtitle style:
// the font dialog's font (typeface and size), the text colour and the
// background colour of the two colour dialogs; the transparency flag is the
// check mark of the main menu's "Transparent", which the check box here always
// shows too. Three sample lines preview the style. The main menu's subtitle
// commands call the very same routines with this window's components.

#include <QWidget>

#include "subtitles/core/SubPicture.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class TColorDialog;
class TFontDialog;
class TPaintBox;
class TPanel;

class TPreviewForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPreviewForm(QWidget* parent = nullptr);

  QGroupBox* gbFontColor = nullptr;
  QPushButton* btFontSub = nullptr;
  TPanel* pnColorSub = nullptr;
  QGroupBox* gbBkColor = nullptr;
  QCheckBox* cbTransparent = nullptr;
  TPanel* pnBkColorSub = nullptr;
  QGroupBox* gbPreview = nullptr;
  TPaintBox* pbPreviewSub = nullptr;
  QPushButton* btOK = nullptr;
  TFontDialog* fdFontSub = nullptr;
  TColorDialog* cdColorSub = nullptr;
  TColorDialog* cdBkColorSub = nullptr;

  // The style routines. A cancelled dialog changes nothing, not even the preview.
  void DrawPreviewSub(const TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk, TPaintBox& box,
                      bool transparent);
  void ChooseFontSub(TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk, TPaintBox& box,
                     bool transparent);
  void ChooseColorSub(const TFontDialog& fd, TColorDialog& cd, const TColorDialog& cdBk, TPanel& swatch,
                      TPaintBox& box, bool transparent);
  void ChooseBkColorSub(const TFontDialog& fd, const TColorDialog& cd, TColorDialog& cdBk, TPanel& swatch,
                        TPaintBox& box);
  void SetTransparentSub(const TFontDialog& fd, const TColorDialog& cd, const TColorDialog& cdBk,
                         TPaintBox& box, bool opaque);

  // Event handlers.
  void btFontSubClick();
  void pnColorSubClick();
  void pnBkColorSubClick();
  void cbTransparentClick();
  void pbPreviewSubPaint();
  void btOKClick();

 signals:
  // A style routine has run with a confirmed choice: the subtitle on screen
  // is to be painted in the style the holders now keep.
  void StyleChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
};

extern TPreviewForm* PreviewForm;
