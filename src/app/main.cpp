// dorvalen: the desktop program.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("dorvalen");
  QApplication::setApplicationDisplayName("Dorvalen");
  return 0;
}
