/*
 * Turns the dates of one year into labelled lines; compute_year_dates supplies the dates and
 * list_date_text the date part, so only labels, order and optional lines are settled here. The
 * order is fixed and not strictly by date: Maria Himmelfahrt in August follows the last counted
 * Sunday after Trinity. The number of lines changes from year to year.
 */
#include "core/astro/church_year.hpp"

#include <array>

#include "core/astro/holidays.hpp"

namespace dv {

std::vector<std::string> church_year_list(int year, const LocaleNames& names) {
  if (!holiday_year_supported(year)) return {};
  const YearDates y = compute_year_dates(year);
  std::vector<std::string> out;
  const auto add = [&](const std::string& label, Date day) {
    out.push_back(label + list_date_text(day, names));
  };

  add("Neujahr: ", y.new_year);
  // This Sunday lies on 1 to 7 January. On the 6th or 7th none is left before Epiphany and the
  // line is dropped.
  if (y.first_sunday_of_year < y.epiphany) add("zweiter Sonntag nach Weihnachten: ", y.first_sunday_of_year);
  add("Epiphanias (Hl. 3 Könige): ", y.epiphany);
  for (int n = 1; n <= y.epiphany_sunday_count; ++n)
    add(std::to_string(n) + ". Sonntag nach Epiphanias: ", y.sundays_after_epiphany[n - 1]);
  add("Letzter Sonntag nach Epiphanias: ", y.last_sunday_after_epiphany);
  static const std::array<const char*, 3> kBeforeLent = {"Septuagesimä: ", "Sexagesimä: ", "Estomihi: "};
  // The two label arrays share sundays_before_easter: entries 0 to 2 here, 3 to 7 in the Lent
  // loop. Together they use up its 8 entries, so another label would read past the end.
  for (size_t n = 0; n < kBeforeLent.size(); ++n) add(kBeforeLent[n], y.sundays_before_easter[n]);
  add("Aschermittwoch: ", y.ash_wednesday);
  static const std::array<const char*, 5> kLent = {
      "Invokavit: ", "Reminiscere: ", "Okuli: ", "Laetare: ", "Judika: "};
  for (size_t n = 0; n < kLent.size(); ++n) add(kLent[n], y.sundays_before_easter[kBeforeLent.size() + n]);
  add("Palmsonntag: ", y.palm_sunday);
  add("Gründonnerstag: ", y.maundy_thursday);
  add("Karfreitag: ", y.good_friday);
  add("Ostersonntag: ", y.easter_sunday);
  add("Ostermontag: ", y.easter_monday);
  static const std::array<const char*, 5> kAfterEaster = {
      "Quasimodogeniti: ", "Misericordias Domini: ", "Jubilate: ", "Kantate: ", "Rogate: "};
  // Stops one short of the six entries, because Ascension (Easter + 39) comes between Rogate (+
  // 35) and Exaudi (+ 42).
  for (size_t n = 0; n < kAfterEaster.size(); ++n) add(kAfterEaster[n], y.sundays_after_easter[n]);
  add("Christi Himmelfahrt: ", y.ascension);
  add("Exaudi: ", y.sundays_after_easter[5]);
  add("Pfingstsonntag: ", y.whit_sunday);
  add("Pfingstmontag: ", y.whit_monday);
  add("Trinitatis: ", y.trinity_sundays[0]);
  add("Fronleichnam: ", y.corpus_christi);
  // Entry 0 is Trinity Sunday itself, so n is the index here, without the - 1 of the Epiphany
  // loop.
  for (int n = 1; n <= y.trinity_sunday_count; ++n)
    add(std::to_string(n) + ". Sonntag nach Trinitatis: ", y.trinity_sundays[n]);
  add("Maria Himmelfahrt: ", y.assumption);
  add("Erntedank: ", y.harvest_festival);
  add("Tag der dt. Einheit: ", y.german_unity);
  add("Allerheiligen: ", y.all_saints);
  add("Drittletzter Sonntag im Kirchenjahr: ", y.third_last_sunday);
  add("Vorletzter Sonntag im Kirchenjahr: ", y.second_last_sunday);
  add("Buß- und Bettag: ", y.repentance_day);
  add("Ewigkeitssonntag: ", y.sunday_of_eternity);
  for (int n = 0; n < 4; ++n) add(std::to_string(n + 1) + ". Advent: ", y.advent[n]);
  add("Hl. Abend: ", y.christmas_eve);
  add("1. Weihnachtstfeiertag: ", y.christmas_day);
  add("2. Weihnachtstfeiertag: ", y.boxing_day);
  // The Sunday lies on 25 to 31 December; on the 25th or 26th it would only repeat a Christmas
  // holiday.
  if (y.first_sunday_after_christmas > y.boxing_day)
    add("erster Sonntag nach Weihnachten: ", y.first_sunday_after_christmas);
  add("Sylvester: ", y.new_years_eve);
  return out;
}

} // namespace dv
