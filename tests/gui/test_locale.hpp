#pragma once
// The locale a GUI test runs in, whatever LANG, LC_ALL or LANGUAGE say on the machine. Each test
// class calls it from its static initMain(), which QTEST_MAIN runs before QApplication reads the
// environment; QLocale::system() keeps what it read then for the whole process.
#include <QtGlobal>

namespace dv::test {

inline void use_locale(const char* name) {
  qputenv("LC_ALL", name);
  // Qt lets the first language of LANGUAGE override LC_ALL.
  qunsetenv("LANGUAGE");
}

// The C locale, for which the program takes its own German names and dates.
inline void use_test_locale() { use_locale("C.UTF-8"); }

} // namespace dv::test
