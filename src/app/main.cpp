// dorvalen: the desktop program.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "core/engine/startup.hpp"
#include "gui/app/program.hpp"
#include "platform/system_locale.hpp"

int main(int argc, char** argv) {
  // Answered before any window system is needed, so that it works without a display too.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("dorvalen %s\n", dv::dotted_version().c_str());
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("dorvalen");
  // No display name: Qt would append it to every window title, and the captions are the program's own.
  QApplication::setDesktopFileName("dorvalen");
  QLocale::setDefault(dv::program_locale(QLocale::system()));
  return dv::program_start(app);
}
