/*
 * Checks the German church-year list against fixed expectations: the wording and order of its
 * lines, their dates, and the years for which it has any. Every test gets its lists from list_of
 * and then compares labels, looks for a whole line, or looks for a line by its beginning. The
 * dates are literals, not computed here, so an error in the date arithmetic under test cannot
 * repeat itself in the expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/astro/church_year.hpp"

namespace dv {
namespace {

std::vector<std::string> list_of(int year) { return church_year_list(year, german_names()); }

// Exact match: label, weekday, day and month must all agree.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The match is anchored at the start, so "1. Sonntag nach Trinitatis" does not hit the line of the
// 21st Sunday, as a search anywhere in the line would. It suits checks for absence, where there is
// no date to name.
bool has_label(const std::vector<std::string>& lines, const std::string& label) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(label); });
}

// The order goes by blocks, not strictly by date: Maria Himmelfahrt (15 August) comes after the
// 21st Sunday after Trinitatis (4 November). Comparing whole vectors also catches missing, extra
// and repeated lines.
TEST(ChurchYear, LabelsInOrderFor2001) {
  std::vector<std::string> expected = {"Neujahr", "Epiphanias (Hl. 3 Könige)"};
  // The four numbered Sundays are 7 to 28 January. The fifth, 4 February, is ten weeks before
  // Easter and takes the "Letzter" label instead of a number.
  for (int n = 1; n <= 4; ++n) expected.push_back(std::to_string(n) + ". Sonntag nach Epiphanias");
  for (const char* label : {"Letzter Sonntag nach Epiphanias",
                            "Septuagesimä",
                            "Sexagesimä",
                            "Estomihi",
                            "Aschermittwoch",
                            "Invokavit",
                            "Reminiscere",
                            "Okuli",
                            "Laetare",
                            "Judika",
                            "Palmsonntag",
                            "Gründonnerstag",
                            "Karfreitag",
                            "Ostersonntag",
                            "Ostermontag",
                            "Quasimodogeniti",
                            "Misericordias Domini",
                            "Jubilate",
                            "Kantate",
                            "Rogate",
                            "Christi Himmelfahrt",
                            "Exaudi",
                            "Pfingstsonntag",
                            "Pfingstmontag",
                            "Trinitatis",
                            "Fronleichnam"})
    expected.push_back(label);
  // Trinitatis is 10 June, and 21 weeks later it is 4 November. The Sunday after that is already
  // the Drittletzter, so the count ends here.
  for (int n = 1; n <= 21; ++n) expected.push_back(std::to_string(n) + ". Sonntag nach Trinitatis");
  for (const char* label :
       {"Maria Himmelfahrt", "Erntedank", "Tag der dt. Einheit", "Allerheiligen",
        "Drittletzter Sonntag im Kirchenjahr", "Vorletzter Sonntag im Kirchenjahr", "Buß- und Bettag",
        "Ewigkeitssonntag", "1. Advent", "2. Advent", "3. Advent", "4. Advent", "Hl. Abend",
        "1. Weihnachtstfeiertag", "2. Weihnachtstfeiertag", "erster Sonntag nach Weihnachten", "Sylvester"})
    expected.push_back(label);

  std::vector<std::string> labels;
  // Cuts at the first ": ", leaving the label. A line without that separator would stay whole and
  // fail the comparison.
  for (const std::string& line : list_of(2001)) labels.push_back(line.substr(0, line.find(": ")));
  EXPECT_EQ(labels, expected);
}

TEST(ChurchYear, DatesOf2001) {
  const auto lines = list_of(2001);
  for (const char* line : {
           "1. Sonntag nach Epiphanias: Sonntag, 7. Januar",
           "4. Sonntag nach Epiphanias: Sonntag, 28. Januar",
           "Letzter Sonntag nach Epiphanias: Sonntag, 4. Februar",
           "Septuagesimä: Sonntag, 11. Februar",
           "Judika: Sonntag, 1. April",
           "Exaudi: Sonntag, 27. Mai",
           "Trinitatis: Sonntag, 10. Juni",
           "1. Sonntag nach Trinitatis: Sonntag, 17. Juni",
           "21. Sonntag nach Trinitatis: Sonntag, 4. November",
           "Drittletzter Sonntag im Kirchenjahr: Sonntag, 11. November",
           "Vorletzter Sonntag im Kirchenjahr: Sonntag, 18. November",
           "Ewigkeitssonntag: Sonntag, 25. November",
           "erster Sonntag nach Weihnachten: Sonntag, 30. Dezember",
       })
    EXPECT_TRUE(has_line(lines, line)) << line;
  // 1 January 2001 is a Monday, so the first Sunday is the 7th, already past Epiphanias, and none
  // is left for this label.
  EXPECT_FALSE(has_label(lines, "zweiter Sonntag nach Weihnachten"));
}

TEST(ChurchYear, ConditionalLines) {
  EXPECT_TRUE(has_line(list_of(2003), "zweiter Sonntag nach Weihnachten: Sonntag, 5. Januar"));
  // The position matters too: 5 January belongs between Neujahr and Epiphanias.
  EXPECT_EQ(list_of(2003)[1], "zweiter Sonntag nach Weihnachten: Sonntag, 5. Januar");

  const auto y2005 = list_of(2005);
  EXPECT_TRUE(has_line(y2005, "4. Advent: Sonntag, 18. Dezember"));
  // 25 December 2005 is itself a Sunday and the next one is 1 January 2006, outside the listed
  // year.
  EXPECT_FALSE(has_label(y2005, "erster Sonntag nach Weihnachten"));
}

TEST(ChurchYear, EarlyEasterLeavesNoNumberedSundayAfterEpiphany) {
  // Easter is 23 March in both years. Ten weeks earlier is 13 January in the leap year 2008 and 12
  // January in 1913, each the first Sunday after 6 January, so "Letzter" replaces the number 1.
  const std::pair<int, const char*> cases[] = {
      {2008, "Letzter Sonntag nach Epiphanias: Sonntag, 13. Januar"},
      {1913, "Letzter Sonntag nach Epiphanias: Sonntag, 12. Januar"},
  };
  for (const auto& [year, line] : cases) {
    const auto lines = list_of(year);
    EXPECT_FALSE(has_label(lines, "1. Sonntag nach Epiphanias")) << year;
    EXPECT_TRUE(has_line(lines, line)) << year;
  }
}

TEST(ChurchYear, ManySundaysAfterEpiphanyIn2011) {
  const auto lines = list_of(2011);
  EXPECT_TRUE(has_line(lines, "1. Sonntag nach Epiphanias: Sonntag, 9. Januar"));
  EXPECT_TRUE(has_line(lines, "5. Sonntag nach Epiphanias: Sonntag, 6. Februar"));
  // The sixth Sunday, 13 February, is the one labelled "Letzter".
  EXPECT_FALSE(has_label(lines, "6. Sonntag nach Epiphanias"));
  EXPECT_TRUE(has_line(lines, "Letzter Sonntag nach Epiphanias: Sonntag, 13. Februar"));
  EXPECT_TRUE(has_label(lines, "19. Sonntag nach Trinitatis"));
  // Trinitatis is 19 June, so the 19th Sunday is 30 October; 6 November is already the third-last
  // Sunday before Advent.
  EXPECT_FALSE(has_label(lines, "20. Sonntag nach Trinitatis"));
}

TEST(ChurchYear, EmptyOutside1901To2098) {
  EXPECT_TRUE(list_of(1900).empty());
  EXPECT_TRUE(list_of(2099).empty());
  EXPECT_FALSE(list_of(1901).empty());
  EXPECT_FALSE(list_of(2098).empty());
}

} // namespace
} // namespace dv
