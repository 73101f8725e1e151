// dorvalen: the desktop program.
#include <QApplication>

#include "gui/app/program.hpp"
#include "platform/system_locale.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("dorvalen");
  // No display name: Qt would append it to every window title, and the captions are the program's own.
  QApplication::setDesktopFileName("dorvalen");
  QLocale::setDefault(dv::program_locale(QLocale::system()));
  return dv::program_start(app);
}
