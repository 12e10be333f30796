#pragma once
// Files dragged from the file manager onto the play-list window: each is
// added as if it had been picked in the navigator and "Add" pressed, with the
// same rules and messages (the navigator moves to the file's folder, so a
// file it would not list is not added). Each Add is a handler of its own: an
// error ends that Add alone.

#include <QObject>

class TOpenForm;

class TPlayListDrop : public QObject {
  Q_OBJECT

 public:
  // Makes `form` accept drops; the filter lives as long as the window.
  explicit TPlayListDrop(TOpenForm* form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Add(const QString& path);

  TOpenForm* form_;
};
