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
  QLabel* ProgramIcon = nullptr;  // the program's picture
  QLabel* Label8 = nullptr;       // "ZEMBA Video Player 2", in bold
  QLabel* Label1 = nullptr;       // "Software development:"
  QLabel* Label2 = nullptr;       // "ZEMBA team lead: player engine"
  QLabel* Label3 = nullptr;       // "ZEMBA team: windows and menus"
  QLabel* Label4 = nullptr;       // "ZEMBA team: play list, subtitles"
  QLabel* Label5 = nullptr;       // "Version: 2.01"
  QLabel* Label7 = nullptr;       // "9.24.2002", the release date
  QPushButton* btOK = nullptr;
};

extern TAboutBox* AboutBox;
