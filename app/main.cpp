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
  CreateForms(TMediaPlayerOptions{});
  MainForm->show();
  const int result = QApplication::exec();
  DestroyForms();
  return result;
}
