// dorvalen: the desktop program.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "core/engine/startup.hpp"
#include "core/settings/switches.hpp"
#include "core/strings/catalogue.hpp"
#include "gui/app/program.hpp"
#include "platform/system_locale.hpp"

int main(int argc, char** argv) {
  // Answered before any window system is needed, so that it works without a display too.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") {
      std::printf("dorvalen %s\n", dv::dotted_version().c_str());
      return 0;
    }
    if (argument == "--help" || argument == "-h") {
      // In the desktop's language: the settings are not read before a window system is there.
      std::fputs(dv::translated_message(dv::desktop_language(), dv::command_line_help()).c_str(), stdout);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("dorvalen");
  // No display name: Qt would append it to every window title, and the captions are the program's own.
  QApplication::setDesktopFileName("dorvalen");
  QLocale::setDefault(dv::program_locale(QLocale::system()));
  return dv::program_start(app);
}
