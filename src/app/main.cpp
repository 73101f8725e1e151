// dorvalen: the desktop program.
#include <QApplication>

#include "gui/app/program.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("dorvalen");
  QApplication::setApplicationDisplayName("Dorvalen");
  QApplication::setDesktopFileName("dorvalen");
  return dv::program_start(app);
}
