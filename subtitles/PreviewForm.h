#pragma once
// TPreviewForm: the subtitle style window with its preview.

#include <QWidget>

class TPreviewForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPreviewForm(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

extern TPreviewForm* PreviewForm;
