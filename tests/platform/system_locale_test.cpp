/*
 * Checks how a system QLocale turns into the program's locale and into the names and patterns used
 * for dates. The date cases format one day through the names of a locale and parse the text again
 * with the same names, so writing and reading must agree. Expected values are literal, so they
 * also depend on the locale data Qt supplies.
 */
#include <gtest/gtest.h>

#include "core/base/date_box.hpp"
#include "platform/system_locale.hpp"

namespace dv {
namespace {

TEST(ProgramLocale, ALocaleWithoutLanguageSpeaksGerman) {
  struct Case {
    const char* system;
    // de_AT must come back unchanged: the fallback to de_DE is for locales without a language, not
    // for other German regions.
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
  // Months count from zero, so index 11 is December.
  EXPECT_EQ(names.month_long[11], "décembre");
}

TEST(LocaleNames, EnglishRegionsKeepTheirOrderOfDayAndMonth) {
  struct Case {
    const char* locale;
    const char* date; // 15 January 1980
  } cases[] = {{"en_US", "1/15/1980"}, {"en_GB", "15/01/1980"}, {"de_DE", "15.01.1980"}};
  // Day 15 cannot be a month, so swapping day and month cannot go unnoticed.
  const Date day = make_date(1980, 1, 15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const LocaleNames names = locale_names(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(date_box_text(day, names), c.date);
    // What a box shows it reads back.
    EXPECT_EQ(read_date_box(c.date, names, 2026), day);
  }
  // The English names stay the built-in ones.
  EXPECT_EQ(locale_names(QLocale("en_US")).month_long[0], "January");
}

} // namespace
} // namespace dv
