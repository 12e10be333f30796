// Program entry: the application with its title, the nine windows, and the
// message loop until the main window closes.

#include <QApplication>
#include <clocale>

#include "app/Forms.h"
#include "app/MainForm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The playback engine refuses to start under a locale with a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  SetApplicationTitle();
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zemba.VideoPlayer2"));
  CreateForms(TMediaPlayerOptions{});
  MainForm->show();
  const int result = QApplication::exec();
  DestroyForms();
  return result;
}
