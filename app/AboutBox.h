#pragma once
// TAboutBox: the program's name, version, date and credits, with its picture.

#include <QDialog>

class QLabel;
class QPushButton;
class TPanel;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  TPanel* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* btOK = nullptr;
};

extern TAboutBox* AboutBox;
