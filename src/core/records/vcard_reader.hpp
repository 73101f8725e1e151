#pragma once
// The cards of an address book's vCard file (versions 2.1, 3.0 and 4.0): each card's name and
// dates, as the birthday import needs them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

struct CardDate {
  std::string label; // empty for the birthday, else what the day is ("Jahrestag", or the card's label)
  int year = 0;      // 0 when the card gives no year
  int month = 0;
  int day = 0;
  bool operator==(const CardDate&) const = default;
};

struct Card {
  std::string name; // FN, else the given and family names of N
  std::vector<CardDate> dates;
  std::string problem;                    // why the card cannot be read; empty when it can
  std::vector<std::string> date_problems; // a date property each that cannot be read, the others stay
  bool operator==(const Card&) const = default;
};

// A vCard date: yyyy-mm-dd or yyyymmdd, either one with a time after "T", --mm-dd or --mmdd. The
// year 1604 stands for none, as some address books write it. Nothing for other texts and for days
// no year has.
std::optional<CardDate> parse_vcard_date(std::string_view text);

// Every card of a file's bytes (UTF-8 or, after a byte order mark, UTF-16). Folded lines are joined,
// quoted-printable values decoded, values without CHARSET taken as UTF-8 when valid, else Windows-1252, and
// escapes resolved. Dates come from BDAY, ANNIVERSARY, X-ANNIVERSARY, X-EVOLUTION-ANNIVERSARY and X-ABDATE
// (labelled by the X-ABLabel of its group); a date that cannot be read, text values included, is noted in
// date_problems and leaves the card's other dates as they are.
std::vector<Card> read_vcards(std::string_view bytes);

} // namespace dv
