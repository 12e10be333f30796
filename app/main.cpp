// Program entry: the application with its title, the nine windows, and the
// message loop until the main window closes.

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <clocale>
#include <cstdlib>

#include "app/Forms.h"
#include "app/MainForm.h"
#include "app/core/QtTranslations.h"
#include "app/desktop/DesktopLink.h"
#include "app/desktop/ExitSignals.h"
#include "platform/core/HeapArenas.h"

int main(int argc, char** argv) {
  IgnoreBrokenPipes();
  LimitHeapArenas();
  QApplication app(argc, argv);
  // The playback engine refuses to start under a locale with a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  SetApplicationTitle();
  InstallQtTranslations(app);
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zemba.VideoPlayer2"));
  if (!CreateFormsOrExplain(TMediaPlayerOptions{})) return EXIT_FAILURE;
  int result = 0;
  {
    // Screen savers held off while a movie plays, media keys and controls;
    // everything held is given back when the loop ends.
    TDesktopLink desktop(*MainForm, QDBusConnection::sessionBus());
    // A log-out, kill or closed terminal is an Exit; an open message box does
    // not hold it up.
    TExitSignals exitSignals([] {
      MainForm->mnExit->trigger();
      QCoreApplication::exit(0);
    });
    MainForm->show();
    result = QApplication::exec();
  }
  DestroyForms();
  return result;
}
