/*
 * Feeds date texts and whole vCard files to parse_vcard_date and read_vcards and compares the
 * complete results. Both tests walk a table of inputs and expected values. In an expected date,
 * year 0 means that the card gives no year, and an empty label marks a birthday. The utf16 helper
 * turns UTF-8 text into the bytes of the UTF-16 rows.
 */
#include "core/records/vcard_reader.hpp"

#include <gtest/gtest.h>

namespace dv {
namespace {

using Dates = std::vector<CardDate>;
using Cards = std::vector<Card>;

// The year 1604 is read as no year, so 1604-12-24 and --12-24 give the same date. 29 February
// stays valid without a year, while --0230 and 2001-02-29 are refused. A time after the date is
// dropped. Text without a day, such as 1970-12, gives no date at all and not a partial one.
TEST(VcardDate, Forms) {
  struct Case {
    const char* text;
    std::optional<CardDate> date;
  } cases[] = {
      {"1970-12-24", CardDate{"", 1970, 12, 24}},
      {"19701224", CardDate{"", 1970, 12, 24}},
      {"1970-12-24T00:00:00Z", CardDate{"", 1970, 12, 24}},
      {"19701224T000000", CardDate{"", 1970, 12, 24}},
      {" 1970-12-24 ", CardDate{"", 1970, 12, 24}},
      {"--12-24", CardDate{"", 0, 12, 24}},
      {"--1224", CardDate{"", 0, 12, 24}},
      {"--0229", CardDate{"", 0, 2, 29}},
      {"1604-12-24", CardDate{"", 0, 12, 24}},
      {"16040229", CardDate{"", 0, 2, 29}},
      {"2000-02-29", CardDate{"", 2000, 2, 29}},
      {"2001-02-29", std::nullopt},
      {"--0230", std::nullopt},
      {"1970-13-01", std::nullopt},
      {"1970-00-10", std::nullopt},
      {"0050-01-01", std::nullopt},
      {"--12", std::nullopt},
      {"1970-12", std::nullopt},
      {"24.12.1970", std::nullopt},
      {"circa 1800", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_vcard_date(c.text), c.date);
  }
}

// The UTF-16 form of a UTF-8 text, with its byte order mark.
std::string utf16(const std::u8string_view text, bool big_endian) {
  std::u16string units;
  // i moves on by whole characters. Nothing is checked, so the text must be complete, valid UTF-8,
  // as u8 literals are; a cut-off character would make the inner loop read past the end.
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For ü, C3 BC, it leaves 0x03, and the next step gives 0x03 << 6 | 0x3C = 0xFC.
    char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(length);
    // Code points from 0x10000 on need two units. U+1F600 less 0x10000 is 0xF600; its upper bits,
    // 0x3D, give D83D and its lower ten, 0x200, give DE00.
    if (c >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t u : units) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    // The braces make a string of exactly these two bytes, zero included: B becomes 42 00 in
    // little endian. Parentheses would pick the constructor that takes a count and a character.
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(VcardReader, CardsOfEachVersionAndForm) {
  struct Case {
    const char* what;
    // Not a C string as in the date table, since the UTF-16 rows hold zero bytes. In the
    // Windows-1252 row the literal is split after \xDF because the e that follows is a hexadecimal
    // digit and would join the escape.
    std::string bytes;
    // A Card lists name, dates, the text of what is wrong with the card, and texts for unreadable
    // dates. Dates stand in the order of their lines; in the item1/item2 row the labels come later
    // and in reverse order, so they must be matched by group. A second BEGIN ends an open card,
    // which is still returned with its problem text.
    Cards cards;
  } cases[] = {
      {"2.1, quoted-printable Latin-1 with umlauts",
       "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n"
       "BDAY:1970-12-24\r\nEND:VCARD\r\n",
       {{"Jürgen Müller", Dates{{"", 1970, 12, 24}}, ""}}},
      {"2.1, quoted-printable UTF-8 over a soft line break, bare parameter",
       "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;QUOTED-PRINTABLE:J=C3=BCrgen M=\r\n=C3=BCller\r\n"
       "BDAY:19701224\r\nEND:VCARD\r\n",
       {{"Jürgen Müller", Dates{{"", 1970, 12, 24}}, ""}}},
      {"2.1, quoted-printable ending in an encoded character",
       "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Andr=C3=A9\r\n"
       "BDAY:19701224\r\nEND:VCARD\r\n",
       {{"André", Dates{{"", 1970, 12, 24}}, ""}}},
      {"3.0 of a desktop address book, with its anniversary",
       "BEGIN:VCARD\nVERSION:3.0\nN:Berg;Anna;;;\nFN:Anna Berg\nBDAY:1980-05-03\n"
       "X-EVOLUTION-ANNIVERSARY:2005-06-10\nEND:VCARD\n",
       {{"Anna Berg", Dates{{"", 1980, 5, 3}, {"Jahrestag", 2005, 6, 10}}, ""}}},
      {"4.0 without year, anniversary with time",
       "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Otto Kurz\r\nBDAY:--1224\r\nANNIVERSARY:1999-09-09T00:00:00Z\r\n"
       "END:VCARD\r\n",
       {{"Otto Kurz", Dates{{"", 0, 12, 24}, {"Jahrestag", 1999, 9, 9}}, ""}}},
      {"labelled dates of groups, 1604 for no year",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eva Lang\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-02-29\r\n"
       "item1.X-ABDATE;type=pref:1604-03-15\r\nitem2.X-ABDATE:2010-05-01\r\n"
       "item2.X-ABLabel:Namenstag\r\nitem1.X-ABLabel:_$!<Anniversary>!$_\r\nX-ANNIVERSARY:--10-01\r\n"
       "END:VCARD\r\n",
       {{"Eva Lang",
         Dates{{"", 0, 2, 29}, {"Jahrestag", 0, 3, 15}, {"Namenstag", 2010, 5, 1}, {"Jahrestag", 0, 10, 1}},
         ""}}},
      {"a long name folded over three lines",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Maximilian Alexander von\r\n  Hohenberg-Lichten\r\n\tstein\r\n"
       "BDAY:--12-24\r\nEND:VCARD\r\n",
       {{"Maximilian Alexander von Hohenberg-Lichtenstein", Dates{{"", 0, 12, 24}}, ""}}},
      {"escapes, N used without FN",
       "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg\\, M\\;Co\\\\;Anna\\nMaria;;;\r\nBDAY:--0101\r\nEND:VCARD\r\n",
       {{"Anna Maria Berg, M;Co\\", Dates{{"", 0, 1, 1}}, ""}}},
      {"a Windows-1252 file, names and keys in any case",
       "begin:vcard\r\nversion:3.0\r\nfn:J\xFCrgen Stra\xDF"
       "e\r\nbday:1970-01-02\r\nend:vcard\r\n",
       {{"Jürgen Straße", Dates{{"", 1970, 1, 2}}, ""}}},
      {"UTF-8 with a byte order mark, several cards, one without a date",
       "\xEF\xBB\xBF"
       "BEGIN:VCARD\r\nFN:Ä Eins\r\nBDAY:2001-01-01\r\nEND:VCARD\r\n\r\nBEGIN:VCARD\r\nFN:Zwei\r\n"
       "TEL:123\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Drei\r\nBDAY:2003-03-03\r\nEND:VCARD\r\n",
       {{"Ä Eins", Dates{{"", 2001, 1, 1}}, ""}, {"Zwei", {}, ""}, {"Drei", Dates{{"", 2003, 3, 3}}, ""}}},
      {"broken cards: no end, an unreadable date, no name",
       "BEGIN:VCARD\r\nFN:Offen\r\nBDAY:2001-01-01\r\nBEGIN:VCARD\r\nFN:Falsch\r\nBDAY:irgendwann\r\n"
       "ANNIVERSARY:2001-02-02\r\nEND:VCARD\r\nBEGIN:VCARD\r\nBDAY:2001-01-01\r\nEND:VCARD\r\n"
       "BEGIN:VCARD\r\nFN:Ende fehlt\r\n",
       {{"Offen", Dates{{"", 2001, 1, 1}}, "Karte ohne Ende (END:VCARD fehlt)"},
        {"Falsch", Dates{{"Jahrestag", 2001, 2, 2}}, "", {"Datum nicht lesbar: irgendwann"}},
        {"", Dates{{"", 2001, 1, 1}}, "Karte ohne Namen"},
        {"Ende fehlt", {}, "Karte ohne Ende (END:VCARD fehlt)"}}},
      {"a text anniversary beside a birthday",
       "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ida Lang\r\nBDAY:19800503\r\nANNIVERSARY;VALUE=text:circa 1800\r\n"
       "END:VCARD\r\n",
       {{"Ida Lang", Dates{{"", 1980, 5, 3}}, "", {"Datum nicht lesbar: circa 1800"}}}},
      {"UTF-16 little endian with its byte order mark",
       utf16(u8"BEGIN:VCARD\r\nFN:J\u00FCrgen \U0001F600\r\nBDAY:1970-12-24\r\nEND:VCARD\r\n", false),
       {{"Jürgen \U0001F600", Dates{{"", 1970, 12, 24}}, ""}}},
      {"UTF-16 big endian with its byte order mark",
       utf16(u8"BEGIN:VCARD\nFN:Ärger\nBDAY:--0101\nEND:VCARD\n", true),
       {{"Ärger", Dates{{"", 0, 1, 1}}, ""}}},
      {"lines outside cards", "FN:Niemand\r\nBDAY:2001-01-01\r\n", {}},
  };
  for (const Case& c : cases) {
    // EXPECT goes on after a failure, so one run shows each failing row, named by the trace.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read_vcards(c.bytes), c.cards);
  }
}

} // namespace
} // namespace dv
