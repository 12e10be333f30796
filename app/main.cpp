#include <QApplication>
#include <QMainWindow>
#include <clocale>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The playback engine refuses to start under a locale with a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationDisplayName(QStringLiteral("ZEMBA Video Player 2"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ZEMBA Video Player 2"));
  window.show();
  return app.exec();
}
