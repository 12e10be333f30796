/*
 * Builds a fixed-size dialog: a bevelled panel with a picture and text labels, and an OK button
 * below it. The constructor lays everything out once in pixels, the labels relative to the panel
 * and the button relative to the dialog. Qt's parent links own the child widgets, so deleting the
 * dialog in DestroyForms frees them too.
 */
#include "app/AboutBox.h"

#include <QLabel>
#include <QPushButton>

#include "app/ProgramPicture.h"
#include "platform/FormControls.h"
#include "platform/FormFont.h"
#include "platform/Panel.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setFont(FormFont());
  setFixedSize(398, 277);

  Panel1 = new TPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 385, 225);
  Panel1->SetBevelOuter(TBevelCut::bvLowered);
  Panel1->SetBevelInner(TBevelCut::bvRaised);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 161, 209);
  // The picture is requested at the label's own size, so setGeometry has to come first.
  ProgramIcon->setPixmap(ProgramPicture(ProgramIcon->size(), devicePixelRatioF()));
  ProgramIcon->setAccessibleName(QStringLiteral("ZEMBA Video Player 2"));

  Label8 = MakeLabel(Panel1, "Label8", QStringLiteral("ZEMBA Video Player 2"), {184, 16});
  QFont bold = Label8->font();
  bold.setBold(true);
  Label8->setFont(bold);
  // Bold text usually runs wider, so the label is sized again after the font change, or the end of
  // the title could be cut off.
  Label8->adjustSize();
  Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("Software development:"), {184, 40});
  Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("ZEMBA team lead: player engine"), {184, 56});
  Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("ZEMBA team: windows and menus"), {184, 72});
  Label4 = MakeLabel(Panel1, "Label4", QStringLiteral("ZEMBA team: play list, subtitles"), {184, 88});
  Label5 = MakeLabel(Panel1, "Label5", QStringLiteral("Version: 2.01"), {184, 104});
  Label7 = MakeLabel(Panel1, "Label7", QStringLiteral("9.24.2002"), {320, 200});
  Label7->setWordWrap(true);

  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setGeometry(159, 244, 75, 25);
  btOK->setDefault(true);
  // accept() ends the exec() in mnAboutClick and hides the dialog; the object stays alive for the
  // next opening.
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
}
