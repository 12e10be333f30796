#pragma once
// What the two jump dialogs share: they are modeless, the check mark of their
// menu item and the bevel of their panel on the main window tell whether they
// are open, and "Cancel", Escape or the close box only close them. Return
// presses the focused button, and "Jump" from the fields.

#include <QDialog>

class QAction;
class TPanel;

class TJumpDialog : public QDialog {
  Q_OBJECT

 public:
  void btCancelClick();
  // The dialog is closed: its menu item loses the check mark, its panel is raised.
  void FormClose();

 protected:
  TJumpDialog(QWidget* parent, const QString& name, const QString& caption);

  // The main window's menu item and panel that open this dialog.
  virtual QAction* MenuItem() const = 0;
  virtual TPanel* Panel() const = 0;

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
