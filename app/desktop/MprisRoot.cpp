#include "app/desktop/MprisRoot.h"

#include <QAction>
#include <QGuiApplication>
#include <QTimer>

#include "app/Forms.h"
#include "app/MainForm.h"
#include "app/desktop/MprisService.h"
#include "windows/BringForward.h"

TMprisRoot::TMprisRoot(TMprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QString TMprisRoot::identity() const { return kApplicationTitle; }

QString TMprisRoot::desktopEntry() const { return QGuiApplication::desktopFileName(); }

QStringList TMprisRoot::supportedMimeTypes() const {
  return {QStringLiteral("video/mpeg"), QStringLiteral("video/x-msvideo"), QStringLiteral("video/x-ms-asf"),
          QStringLiteral("text/x-microdvd"), QStringLiteral("text/plain")};
}

void TMprisRoot::Raise() {
  TMainForm& form = service_->Form();
  form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
  ShowInFront(&form);
  form.activateWindow();
}

void TMprisRoot::Quit() {
  // Once the call is answered; as a log-out does, also while a box is open
  // (every event loop ends, the box's included).
  TMainForm& form = service_->Form();
  QTimer::singleShot(0, this, [&form] {
    form.mnExit->trigger();
    QCoreApplication::exit(0);
  });
}
