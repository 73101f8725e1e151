/*
 * Checks that a locale naming no language, such as C or POSIX, becomes German while the others
 * pass unchanged, and which date pattern and month name French gives.
 */
#include <gtest/gtest.h>

#include "platform/system_locale.hpp"

namespace dv {
namespace {

TEST(ProgramLocale, ALocaleWithoutLanguageSpeaksGerman) {
  struct Case {
    const char* system;
    const char* program;
  } cases[] = {
      {"C", "de_DE"},     {"POSIX", "de_DE"}, {"C.UTF-8", "de_DE"},
      {"en_US", "en_US"}, {"fr_FR", "fr_FR"}, {"de_AT", "de_AT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    EXPECT_EQ(program_locale(QLocale(QString::fromLatin1(c.system))).name().toStdString(), c.program);
  }
}

TEST(LocaleNames, FrenchComesFromTheSystemWithAFourDigitYear) {
  const LocaleNames names = locale_names(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(names.short_date_pattern, "dd/MM/yyyy");
  // Months count from 0, so index 11 is December.
  EXPECT_EQ(names.month_long[11], "décembre");
}

} // namespace
} // namespace dv
