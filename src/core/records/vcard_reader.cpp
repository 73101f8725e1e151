/*
 * Turns the raw bytes of a vCard file into Card values in stages. The bytes are brought to UTF-8
 * if they are UTF-16, cut into physical lines, joined into logical lines, and each of these is
 * parsed into a Property whose value is decoded. read_vcards opens a CardBuilder at BEGIN:VCARD,
 * feeds it the properties that follow and takes the finished card at END:VCARD. Faults do not stop
 * the reading: they are stored as texts in the card they concern. parse_vcard_date stands on its
 * own and serves the builder for each date property.
 */
#include "core/records/vcard_reader.hpp"

#include <algorithm>

#include "core/base/date.hpp"
#include "core/base/text.hpp"

namespace dv {

namespace {

// Callers test with this before number(), which takes each character for a digit. An empty text
// fails, so a missing part is not read as 0.
bool digits_only(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Without an overflow check: the slices passed in here have at most four digits.
int number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// The physical lines of the file; CR LF, LF and a lone CR end a line.
std::vector<std::string_view> physical_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // CR LF is one line end. Taken as two it would leave an empty line between, and a folded
    // continuation would then be joined to that instead of to its property.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without a line end still counts, while a line end at the very end adds no empty
  // line.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// The part before the first colon, where names and parameters stand.
std::string_view header_of(std::string_view line) {
  // Without a colon find gives npos, and the smaller size makes the whole line the header.
  return line.substr(0, std::min(line.find(':'), line.size()));
}

bool is_quoted_printable(std::string_view line) {
  return to_upper(header_of(line)).find("QUOTED-PRINTABLE") != std::string::npos;
}

// Logical lines: a line beginning with a blank or TAB continues the one before without that
// character; a quoted-printable line ending in "=" goes on in the next line.
std::vector<std::string> unfolded_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : physical_lines(bytes)) {
    // Tested before the blank rule, because a blank that starts the next quoted-printable line
    // belongs to the value and must stay. The header check keeps other values that end in "=",
    // such as base64 data, from swallowing the next property. The joined line is tested again on
    // the next round, so a value may run over many lines.
    if (!lines.empty() && !lines.back().empty() && lines.back().back() == '=' &&
        is_quoted_printable(lines.back())) {
      lines.back().pop_back();
      lines.back() += line;
    } else if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      lines.back() += line.substr(1);
    } else {
      lines.emplace_back(line);
    }
  }
  return lines;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string quoted_printable_decoded(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // Both digits must exist and be hexadecimal, else the "=" is kept as it is: "=C3=A4" gives the
    // two bytes C3 A4, "=X1" stays "=X1".
    const int high = value[i] == '=' && i + 2 < value.size() ? hex_digit(value[i + 1]) : -1;
    const int low = high >= 0 ? hex_digit(value[i + 2]) : -1;
    if (low >= 0) {
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

struct Property {
  std::string group; // upper case, empty when none
  std::string name;  // upper case
  std::string value; // decoded to UTF-8, escapes still in
};

Property parse_property(std::string_view line) {
  const std::string_view header = header_of(line);
  // The 1 skips the colon; on a line without one the minimum puts the start at the end and the
  // value is empty.
  const std::string_view raw = line.substr(std::min(header.size() + 1, line.size()));
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t semicolon = header.find(';', at);
    parts.push_back(header.substr(at, semicolon - at));
    if (semicolon == std::string_view::npos) break;
    at = semicolon + 1;
  }
  Property p;
  p.name = to_upper(parts[0]);
  // "item1.X-ABDATE" gives the group "ITEM1" and the name "X-ABDATE". Upper case on both lets
  // add() and finish() compare them directly.
  if (const size_t dot = p.name.rfind('.'); dot != std::string::npos) {
    p.group = p.name.substr(0, dot);
    p.name.erase(0, dot + 1);
  }
  bool quoted_printable = false;
  std::string charset;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string param = to_upper(parts[i]);
    if (param == "QUOTED-PRINTABLE" || param == "ENCODING=QUOTED-PRINTABLE") quoted_printable = true;
    if (param.starts_with("CHARSET=")) charset = param.substr(8);
  }
  // The escapes stand for bytes of the charset, so they are resolved before the conversion: "=E4"
  // with CHARSET=ISO-8859-1 becomes the byte E4 and then the UTF-8 bytes C3 A4.
  const std::string bytes = quoted_printable ? quoted_printable_decoded(raw) : std::string(raw);
  // A named charset other than UTF-8 is one of the Latin ones; Windows-1252 holds them all but a few.
  p.value = charset.empty() || charset == "UTF-8" ? decode_text(bytes) : cp1252_to_utf8(bytes);
  return p;
}

// A text value's components, split at unescaped semicolons, escapes resolved; a line break
// becomes a blank, as a name has one line.
std::vector<std::string> text_components(std::string_view value) {
  // Starts with one component, so callers may take element 0 even of an empty value.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == ';') {
      parts.emplace_back();
    } else if (c == '\\' && i + 1 < value.size()) {
      // The character after a backslash is taken over without being looked at as a separator:
      // "Meier\;Co;Erika" gives "Meier;Co" and "Erika". A backslash at the very end has nothing to
      // escape and stays.
      const char next = value[++i];
      parts.back() += next == 'n' || next == 'N' ? ' ' : next;
    } else {
      parts.back() += c;
    }
  }
  for (std::string& part : parts) part = std::string(trim_blanks(part));
  return parts;
}

// N has the family name first: "Meier;Erika" gives "Erika Meier". With either part empty no blank
// is set.
std::string joined_name(const std::vector<std::string>& n) {
  const std::string given = n.size() > 1 ? n[1] : "";
  if (given.empty() || n[0].empty()) return given + n[0];
  return given + " " + n[0];
}

// An address book's own label "_$!<Anniversary>!$_" as the word it stands for.
std::string label_text(const std::string& label) {
  std::string text = label;
  // Both markers have four characters, hence the 8: of the 19 characters of "_$!<Anniversary>!$_"
  // the 11 in the middle remain.
  if (text.starts_with("_$!<") && text.ends_with(">!$_")) text = text.substr(4, text.size() - 8);
  if (text.empty() || equal_ignoring_case(text, "Anniversary")) return "Jahrestag";
  return text;
}

// One card's properties as a card.
class CardBuilder {
public:
  void add(const Property& p) {
    if (p.name == "FN") {
      full_name_ = text_components(p.value)[0];
    } else if (p.name == "N") {
      name_ = joined_name(text_components(p.value));
    } else if (p.name == "BDAY") {
      add_date(p.value, "");
    } else if (p.name == "ANNIVERSARY" || p.name == "X-ANNIVERSARY" || p.name == "X-EVOLUTION-ANNIVERSARY") {
      add_date(p.value, "Jahrestag");
    } else if (p.name == "X-ABDATE") {
      // Only a date that was read gets a position, as an unreadable one adds nothing to
      // card_.dates. Dates are only appended, so the position stays right until finish().
      if (add_date(p.value, "Jahrestag")) grouped_.emplace_back(p.group, card_.dates.size() - 1);
    } else if (p.name == "X-ABLABEL") {
      labels_.emplace_back(p.group, label_text(text_components(p.value)[0]));
    }
  }

  Card finish() {
    card_.name = full_name_.empty() ? name_ : full_name_;
    // Labels are matched only now because a group's X-ABLABEL may stand before or after its date.
    // Dates without a group keep "Jahrestag"; if a group has several labels, the last one wins.
    for (const auto& [group, position] : grouped_)
      for (const auto& [label_group, text] : labels_)
        if (!group.empty() && label_group == group) card_.dates[position].label = text;
    if (card_.problem.empty() && card_.name.empty() && !card_.dates.empty())
      card_.problem = "Karte ohne Namen";
    return card_;
  }

  void fail(const std::string& problem) {
    // The first problem is kept, and finish() does not replace it with the one about a missing
    // name.
    if (card_.problem.empty()) card_.problem = problem;
  }

private:
  bool add_date(const std::string& value, const std::string& label) {
    std::optional<CardDate> date = parse_vcard_date(value);
    if (!date) {
      card_.date_problems.push_back("Datum nicht lesbar: " + value);
      return false;
    }
    date->label = label;
    card_.dates.push_back(*date);
    return true;
  }

  Card card_;
  std::string full_name_;
  std::string name_;
  std::vector<std::pair<std::string, size_t>> grouped_; // group, position of its X-ABDATE date
  std::vector<std::pair<std::string, std::string>> labels_;
};

// The length follows from the size of the code point: U+00E4 lies below 0x800 and becomes C3 A4.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 after its byte order mark as UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](size_t i) -> char32_t {
    const auto high = static_cast<unsigned char>(bytes[big_endian ? i : i + 1]);
    const auto low = static_cast<unsigned char>(bytes[big_endian ? i + 1 : i]);
    return static_cast<char32_t>(high << 8 | low);
  };
  // Starts behind the two bytes of the mark; an odd byte at the end is dropped.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
      // second unit is used up here, so the index moves past it.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    append_utf8(out, c);
  }
  return out;
}

} // namespace

std::optional<CardDate> parse_vcard_date(std::string_view text) {
  text = trim_blanks(text);
  if (const size_t t = text.find('T'); t != std::string_view::npos) text = text.substr(0, t);
  CardDate date;
  // A text that fits none of the forms leaves month and day at 0, which the range check below
  // turns into nothing.
  if (text.starts_with("--")) {
    text.remove_prefix(2);
    if (text.size() == 5 && text[2] == '-') {
      date.month = digits_only(text.substr(0, 2)) ? number(text.substr(0, 2)) : 0;
      date.day = digits_only(text.substr(3)) ? number(text.substr(3)) : 0;
    } else if (text.size() == 4 && digits_only(text)) {
      date.month = number(text.substr(0, 2));
      date.day = number(text.substr(2));
    }
  } else if (text.size() == 10 && text[4] == '-' && text[7] == '-' && digits_only(text.substr(0, 4)) &&
             digits_only(text.substr(5, 2)) && digits_only(text.substr(8))) {
    date = {"", number(text.substr(0, 4)), number(text.substr(5, 2)), number(text.substr(8))};
  } else if (text.size() == 8 && digits_only(text)) {
    date = {"", number(text.substr(0, 4)), number(text.substr(4, 2)), number(text.substr(6))};
  }
  // Comes before the day check, so "1604-02-29" and "--0229" both end as 29 February without a
  // year.
  if (date.year == 1604) date.year = 0;
  // Without a year any day a leap year has is a day of the card's person.
  const int year = date.year ? date.year : 2000;
  // The month is checked first, so days_in_month is asked only about months 1 to 12.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > days_in_month(year, date.month))
    return std::nullopt;
  if (date.year && (date.year < 100 || date.year > 9999)) return std::nullopt;
  return date;
}

std::vector<Card> read_vcards(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    // The result is UTF-8, which holds no FF or FE byte, so the call below cannot come back to
    // this branch.
    const std::string utf8 = utf16_to_utf8(bytes, bytes[0] == '\xFE');
    return read_vcards(utf8);
  }
  std::vector<Card> cards;
  std::optional<CardBuilder> card;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  for (const std::string& line : unfolded_lines(bytes)) {
    if (trim_blanks(line).empty()) continue;
    const Property p = parse_property(line);
    const std::string value = to_upper(trim_blanks(p.value));
    if (p.name == "BEGIN" && value == "VCARD") {
      // A new BEGIN while a card is open means its END is missing. The card is kept with what it
      // has and marked, so the next one does not take in its properties.
      if (card) {
        card->fail("Karte ohne Ende (END:VCARD fehlt)");
        cards.push_back(card->finish());
      }
      card.emplace();
    } else if (p.name == "END" && value == "VCARD" && card) {
      cards.push_back(card->finish());
      card.reset();
    } else if (card) {
      card->add(p);
    }
  }
  // The file ended inside a card.
  if (card) {
    card->fail("Karte ohne Ende (END:VCARD fehlt)");
    cards.push_back(card->finish());
  }
  return cards;
}

} // namespace dv
