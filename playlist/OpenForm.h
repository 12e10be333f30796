#pragma once
// TOpenForm: the play-list window.

#include <QWidget>

class TOpenForm : public QWidget {
  Q_OBJECT

 public:
  explicit TOpenForm(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

extern TOpenForm* OpenForm;
