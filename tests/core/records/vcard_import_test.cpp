/*
 * Feeds vCard files to the import and checks the records, counts and messages that come out. The
 * import has two stages: planning reads the cards and the present target and sorts the dates into
 * new ones, doubles and unreadable ones, and the second stage writes the chosen records of that
 * plan. Both stages get the same request, and a caller may deselect records between them. Some
 * tests plan a second time after the import to show that the records just written are recognised
 * as present.
 */
#include "core/records/vcard_import.hpp"

#include "core/engine/expand.hpp"
#include "core/records/records_fixture.hpp"
#include "support/read_back.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using Lines = std::vector<std::string>;

class VcardImport : public RecordsTest {
protected:
  void SetUp() override {
    // Must come first, because it creates the folder that the next line uses.
    RecordsTest::SetUp();
    engine.program_folder = dir.string();
    // The second and third parts of a format go before and after the name, so the first one turns
    // "Anna Berg" into "B Anna Berg A". The format called "Jahrestag" is a decoy: anniversaries
    // take their text from the request.
    engine.birthday_formats =
        std::vector<EntryFormat>{{"Erster", "B", "A"}, {"Jahrestag", "Jahrestag:", "(<event_d.mmmm>)"}};
    request.source = "karten.vcf";
    request.target = "ziel.dvx";
    request.lead_text = "7";
    // Adds "Jahrestage" to the fixture's list, so that the group of an anniversary record is known
    // when it is read back.
    engine.group_list = {"", "Geburtstage", "Termine", "Jahrestage"};
  }
  // The properties go in as they are, so each must bring its own CR LF; otherwise END:VCARD would
  // join the last one.
  static std::string card(const std::string& properties) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + properties + "END:VCARD\r\n";
  }
  // A birthday record as the import writes it.
  static Lines record(const std::string& date, const std::string& text,
                      const std::string& group = "geburtstage") {
    // The record starts with an empty line, which separates it from what stands before it, even in
    // a new file. The lead of 7 comes from the request in the set-up.
    return {"",   "<record>", "<date=" + date + ">", "<active_before=7>", "<group=" + group + ">",
            text, "</record>"};
  }
  // Dates with a year are written as day numbers, not as day, month and year; 24.12.1970, for
  // example, is 25926.
  static std::string serial(int year, int month, int day) {
    return std::to_string(make_date(year, month, day).serial());
  }

  VcardImportRequest request;
};

TEST_F(VcardImport, EachDateBecomesTheRecordOfItsKind) {
  // The year 1604 is treated as no year: Lea gets the text without an age, but her date is written
  // in full, and 1604 does have a 29 February. For Eva the shared prefix "item1" ties the label
  // "Namenstag" to its date, and her other date has neither a label nor a year.
  write("karten.vcf", card("FN:Anna Berg\r\nBDAY:1970-12-24\r\nANNIVERSARY:1995-06-10\r\n") +
                          card("FN:Otto\r\nBDAY:--0315\r\n") + card("FN:Lea\r\nBDAY:1604-02-29\r\n") +
                          card("FN:Eva\r\nitem1.X-ABDATE:2010-05-01\r\nitem1.X-ABLabel:Namenstag\r\n"
                               "X-ANNIVERSARY:--10-01\r\n"));
  request.selected_format = 0;
  const VcardPlan plan = plan_vcard_import(engine, request);
  const VcardImportResult result = import_vcard(engine, request, plan);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.imported, 6);
  // The number counts anniversaries too: three birthdays and three anniversaries from four cards.
  EXPECT_EQ(result.status, "6 Geburtstage importiert, 0 schon vorhanden, 0 Karten ohne Datum");
  Lines expected;
  const std::string coming = " am <event_dddd>, <event_d.mmmm> - <days_before_event_text>";
  for (const Lines& r :
       {record(serial(1970, 12, 24), "B Anna Berg A"),
        record(serial(1995, 6, 10), "Anna Berg: " + kDefaultAnniversaryText, "Jahrestage"),
        record("15.03.", "Otto hat <days_before_event_text> Geburtstag"),
        record("29.02.1604", "Lea hat <days_before_event_text> Geburtstag"),
        record(serial(2010, 5, 1), "Eva: <years_after_date>. Namenstag" + coming, "Jahrestage"),
        record("01.10.", "Eva: Jahrestag" + coming, "Jahrestage")})
    expected.insert(expected.end(), r.begin(), r.end());
  EXPECT_EQ(read(path("ziel.dvx")), crlf(expected));
  EXPECT_FALSE(std::filesystem::exists(path("ziel.bak"))) << "a new file has nothing to back up";
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(VcardImport, TextsFollowTheChoices) {
  write("karten.vcf", card("FN:Anna\r\nBDAY:1970-12-24\r\nX-ANNIVERSARY:1995-06-10\r\n") +
                          card("FN:Otto\r\nBDAY:--03-15\r\n"));
  struct Case {
    const char* what;
    std::vector<EntryFormat> formats;
    int selected;
    std::string yearless;
    Lines texts;
    // A default, so that just the case with its own anniversary text has to name one.
    std::string anniversary = kDefaultAnniversaryText;
  } cases[] = {
      {"second format chosen",
       {{"Erster", "B", "A"}, {"Zweiter", "B2", "A2"}},
       1,
       kDefaultYearlessText,
       {"B2 Anna A2", "Anna: " + kDefaultAnniversaryText, "Otto hat <days_before_event_text> Geburtstag"}},
      {"own text without a year",
       {{"Erster", "B", "A"}},
       -1,
       "feiert <event_d.m.>",
       {"B Anna A", "Anna: " + kDefaultAnniversaryText, "Otto feiert <event_d.m.>"}},
      {"no formats at all",
       {},
       -1,
       kDefaultYearlessText,
       {" Anna ", "Anna: " + kDefaultAnniversaryText, "Otto hat <days_before_event_text> Geburtstag"}},
      {"own anniversary text",
       {{"Erster", "B", "A"}, {"Jahrestag", "Jahrestag:", ""}},
       0,
       kDefaultYearlessText,
       {"B Anna A", "Anna: <years_after_date> Jahre verheiratet",
        "Otto hat <days_before_event_text> Geburtstag"},
       "<years_after_date> Jahre verheiratet"},
  };
  // Only plans and writes nothing, so no target comes into being and no case finds doubles from
  // the one before. A selection of -1 falls back on the first format, and without formats the name
  // still gets a space on either side.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.birthday_formats = c.formats;
    // Appointment formats are present in each case to show that birthdays do not take them, not
    // even when their own list is empty.
    engine.appointment_formats = std::vector<EntryFormat>{{"Termin", "Termin:", "am <d.m.>"}};
    request.selected_format = c.selected;
    request.yearless_text = c.yearless;
    request.anniversary_text = c.anniversary;
    const VcardPlan plan = plan_vcard_import(engine, request);
    Lines texts;
    for (const VcardRecord& r : plan.records) texts.push_back(r.record.text_line);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(VcardImport, DoublesAreSkippedAndCounted) {
  // The year plays no part in finding a double: Anna's card says 1981 and the target 1970, and
  // Otto's record has no year at all, yet both count as present. Day, month, name and the birthday
  // group must agree.
  const std::string before = crlf(
      {"<record>", "<date=" + serial(1970, 12, 24) + ">", "<group=Geburtstage>", "B Anna Berg A", "</record>",
       "<record>", "<date=15.03.>", "<group=geburtstage>", "Otto hat Geburtstag", "</record>",
       // Not a birthday, and a birthday of another day: neither makes a double.
       "<record>", "<date=" + serial(1970, 5, 5) + ">", "<group=termine>", "Lea", "</record>", "<record>",
       "<date=" + serial(1970, 5, 6) + ">", "<group=geburtstage>", "Eva", "</record>"});
  write("ziel.dvx", before);
  write("karten.vcf", card("FN:Anna Berg\r\nBDAY:1981-12-24\r\n") + card("FN:Otto\r\nBDAY:2000-03-15\r\n") +
                          card("FN:Lea\r\nBDAY:1990-05-05\r\n") + card("FN:Eva\r\nBDAY:--0505\r\n") +
                          card("FN:Lea\r\nBDAY:1990-05-05\r\n") + card("FN:Ohne\r\nTEL:1\r\n") +
                          card("FN:Kaputt\r\nBDAY:bald\r\n"));
  const VcardPlan plan = plan_vcard_import(engine, request);
  ASSERT_EQ(plan.records.size(), 2u);
  EXPECT_EQ(plan.records[0].name, "Lea");
  EXPECT_EQ(plan.records[1].name, "Eva");
  // Anna and Otto are in the target, and the second card for Lea repeats one that is already in
  // the plan. Doubles are therefore looked for among the new records as well.
  EXPECT_EQ(plan.present, 3) << "two from the file, one repeated card";
  EXPECT_EQ(plan.without_date, 1);
  ASSERT_EQ(plan.unreadable.size(), 1u);
  EXPECT_EQ(unreadable_card_text(plan.unreadable[0]), "Kaputt: Datum nicht lesbar: bald");
  const VcardImportResult result = import_vcard(engine, request, plan);
  EXPECT_EQ(result.status,
            "2 Geburtstage importiert, 3 schon vorhanden, 1 Karte ohne Datum, 1 Karte unlesbar");
  Lines added = record(serial(1990, 5, 5), "B Lea A");
  const Lines eva = record("05.05.", "Eva hat <days_before_event_text> Geburtstag");
  added.insert(added.end(), eva.begin(), eva.end());
  // The old content stays byte for byte and the new records follow in the order of the cards.
  EXPECT_EQ(read(path("ziel.dvx")), before + crlf(added));
  EXPECT_EQ(read(path("ziel.bak")), before);
  // The same file again finds every date present.
  const VcardPlan again = plan_vcard_import(engine, request);
  EXPECT_TRUE(again.records.empty());
  // All five readable dates are now found: Anna, Otto, Eva and both cards for Lea.
  EXPECT_EQ(again.present, 5);
}

TEST_F(VcardImport, ADoubleHoldsTheNameAsAWhole) {
  struct Case {
    const char* text; // of the target's birthday on 1 January
    const char* name; // of the card born on 1 January
    bool present;
  } cases[] = {
      {"Geburtstag: Anna wird <years_after_date>", "Anna", true},
      {"Anna", "Anna", true},
      {"Anna Berg (Jahrestag)", "Anna Berg", true},
      {"Jürgen Müller hat Geburtstag", "Jürgen Müller", true},
      {"Annabell hat Geburtstag", "Anna", false},
      {"Hanna hat Geburtstag", "Anna", false},
      {"Anna Bergmann", "Anna Berg", false},
      {"Müllerin", "Müller", false},
      {"anna", "Anna", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.name);
    // Both dates are 1 January, with years that do not matter, so the name alone decides. It has
    // to appear in the same case and must not be part of a longer word: "Anna" is not found in
    // "Annabell" or "Hanna", but brackets or the end of the text may follow it.
    write("ziel.dvx", crlf({"<record>", "<date=01.01.1970>", "<group=geburtstage>", c.text, "</record>"}));
    write("karten.vcf", card(std::string("FN:") + c.name + "\r\nBDAY:1980-01-01\r\n"));
    EXPECT_EQ(plan_vcard_import(engine, request).present, c.present ? 1 : 0);
  }
}

TEST_F(VcardImport, LeftOutRecordsAreNotWritten) {
  write("karten.vcf", card("FN:Eins\r\nBDAY:2001-01-01\r\n") + card("FN:Zwei\r\nBDAY:2002-02-02\r\n"));
  VcardPlan plan = plan_vcard_import(engine, request);
  ASSERT_EQ(plan.records.size(), 2u);
  // Deselecting leaves the record in the plan. The import must look at the flag, and its status
  // counts what was written, with the singular for one.
  plan.records[0].chosen = false;
  const VcardImportResult result = import_vcard(engine, request, plan);
  EXPECT_EQ(result.status, "1 Geburtstag importiert, 0 schon vorhanden, 0 Karten ohne Datum");
  EXPECT_EQ(read(path("ziel.dvx")), crlf(record(serial(2002, 2, 2), "B Zwei A")));
}

TEST_F(VcardImport, NamesReadBackAsTheCardSaid) {
  // Names that would otherwise be tag lines, end the record or expand a placeholder.
  const char* names[] = {"</record>",     "<date=1.1.1900",        "<group=termine>", "<active_before=30000",
                         "Eve <sunrise>", "<add_file=/etc/x.dvx>", "Tom > Jerry",     "Jo <"};
  // Empty parts around the name leave a text line that is nothing but the name, the case in which
  // a name could most easily pass for a tag line.
  engine.birthday_formats = std::vector<EntryFormat>{{"Leer", "", ""}};
  request.selected_format = 0;
  request.lead_text = "14";
  std::string cards;
  // Each card has two dates, and the birthday is planned before the anniversary. The records of
  // name i are therefore found at 2 * i and 2 * i + 1 below.
  for (const char* name : names)
    cards += card(std::string("FN:") + name + "\r\nBDAY:1980-05-03\r\nANNIVERSARY:20100818\r\n");
  write("karten.vcf", cards);
  const VcardPlan plan = plan_vcard_import(engine, request);
  EXPECT_TRUE(plan.unreadable.empty());
  ASSERT_TRUE(import_vcard(engine, request, plan).ok);
  // Moved after the import, as the texts are expanded from here on. From 10 to 18 August are the 8
  // days in the expected text, and 2010 to 2027 are its 17 years.
  engine.reference_date = make_date(2027, 8, 10);
  const std::vector<test::ReadBack> records = test::read_back(engine, path("ziel.dvx"));
  ASSERT_EQ(records.size(), 2 * std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i]);
    std::string shown = names[i];
    // The angle brackets in names are written as the look-alike characters U+2039 and U+203A,
    // which do not open or close a tag. The replacement contains no "<" byte itself, so the loop
    // comes to an end; it takes the place of one byte with three.
    for (size_t at; (at = shown.find('<')) != std::string::npos;) shown.replace(at, 1, "\u2039");
    for (size_t at; (at = shown.find('>')) != std::string::npos;) shown.replace(at, 1, "\u203A");
    const test::ReadBack& birthday = records[2 * i];
    EXPECT_EQ(birthday.date, make_date(1980, 5, 3));
    EXPECT_EQ(birthday.group, "Geburtstage");
    EXPECT_EQ(birthday.lead, 14);
    // The birthday of 2027 is already over on the reference date, so the next event falls in 2028.
    Date event = make_date(2028, 5, 3);
    EXPECT_EQ(expand_template(engine, birthday.template_text, birthday.date, event), shown + "\n");
    const test::ReadBack& anniversary = records[2 * i + 1];
    EXPECT_EQ(anniversary.date, make_date(2010, 8, 18));
    EXPECT_EQ(anniversary.group, "Jahrestage");
    EXPECT_EQ(anniversary.lead, 14);
    event = make_date(2027, 8, 18);
    EXPECT_EQ(expand_template(engine, anniversary.template_text, anniversary.date, event),
              shown + ": 17. Hochzeitstag am Mittwoch, 18. August - in 8 Tagen\n");
  }
  EXPECT_TRUE(prompts.messages.empty());
  // The same names again are found present.
  EXPECT_EQ(plan_vcard_import(engine, request).present, static_cast<long long>(2 * std::size(names)));
}

TEST_F(VcardImport, AnUnreadableDateLeavesTheCardsOtherDates) {
  write("karten.vcf", card("FN:Ida Lang\r\nBDAY:1980-05-03\r\nANNIVERSARY;VALUE=text:circa 1800\r\n") +
                          card("FN:Kaputt\r\nBDAY:bald\r\n"));
  const VcardPlan plan = plan_vcard_import(engine, request);
  ASSERT_EQ(plan.records.size(), 1u);
  EXPECT_EQ(plan.records[0].name, "Ida Lang");
  // Holds one entry for each bad date: Ida's anniversary, although her birthday was accepted, and
  // the only date of the other card.
  ASSERT_EQ(plan.unreadable.size(), 2u);
  EXPECT_EQ(unreadable_card_text(plan.unreadable[0]), "Ida Lang: Datum nicht lesbar: circa 1800");
  // The status tells the two apart. A card that gave no date at all counts as unreadable, while a
  // bad date on a card that gave another one is counted as a date.
  EXPECT_EQ(import_vcard(engine, request, plan).status,
            "1 Geburtstag importiert, 0 schon vorhanden, 0 Karten ohne Datum, 1 Karte unlesbar, 1 Datum "
            "nicht lesbar");
  EXPECT_EQ(read(path("ziel.dvx")), crlf(record(serial(1980, 5, 3), "B Ida Lang A")));
}

TEST_F(VcardImport, SourcesWithoutCardsAreNamedAndWriteNothing) {
  write("kalender.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  struct Case {
    const char* source;
    std::string message;
  } cases[] = {
      {"fehlt.vcf", "Datei nicht gefunden"},
      {"kalender.ics", "Die Datei enthält keine vCard:\r\n" + path("kalender.ics")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The prompts gather messages over the whole test, so they are cleared for the count of one
    // below to hold in each case.
    prompts.messages.clear();
    request.source = c.source;
    const VcardPlan plan = plan_vcard_import(engine, request);
    EXPECT_FALSE(plan.source_read);
    // The import is given the failed plan on purpose. It must refuse without creating the target
    // and without a second message, as planning has already reported the cause.
    const VcardImportResult result = import_vcard(engine, request, plan);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find(c.message), std::string::npos) << prompts.messages[0].text;
    EXPECT_NE(prompts.messages[0].text.find(c.source), std::string::npos) << "the file is named";
    EXPECT_FALSE(std::filesystem::exists(path("ziel.dvx")));
  }
}

TEST_F(VcardImport, AUtf16FileImports) {
  // The byte order mark of little-endian UTF-16: in each unit that follows, the low byte comes
  // first.
  std::string bytes = "\xFF\xFE";
  for (const char c : card("FN:Zo\xC3\xAB\r\nBDAY:1970-12-24\r\n")) {
    // The card is ASCII but for "ë" (U+00EB), which is one unit.
    if (static_cast<unsigned char>(c) == 0xC3) continue;
    // "ë" is the bytes C3 AB in UTF-8. The first is skipped above and the second becomes EB, which
    // with the zero byte added below makes the unit 00EB. The other characters keep their value.
    bytes += static_cast<unsigned char>(c) == 0xAB ? '\xEB' : c;
    bytes += '\0';
  }
  write("karten.vcf", bytes);
  const VcardPlan plan = plan_vcard_import(engine, request);
  ASSERT_EQ(plan.records.size(), 1u);
  EXPECT_EQ(plan.records[0].name, "Zoë");
  EXPECT_EQ(plan.records[0].record.text_line, "B Zoë A");
}

TEST_F(VcardImport, TenThousandCards) {
  std::string bytes;
  // The names differ, so no card is a double of another. Month and day are built to have two
  // digits and to exist in every month: i = 123 gives 1973-04-13, with the day always between 10
  // and 19.
  for (int i = 0; i < 10000; ++i)
    bytes +=
        card("FN:Person " + std::to_string(i) + "\r\nBDAY:19" + std::to_string(50 + i % 50) + "-" +
             (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "-1" + std::to_string(i % 10) + "\r\n");
  write("karten.vcf", bytes);
  const VcardPlan plan = plan_vcard_import(engine, request);
  EXPECT_EQ(plan.records.size(), 10000u);
  const VcardImportResult result = import_vcard(engine, request, plan);
  EXPECT_EQ(result.imported, 10000);
  const std::string written = read(path("ziel.dvx"));
  size_t records = 0;
  // An end tag has a slash after the bracket and so does not match; what is counted are starts.
  // Going on from at + 1 keeps the search from finding the same place again.
  for (size_t at = written.find("<record>"); at != std::string::npos; at = written.find("<record>", at + 1))
    ++records;
  EXPECT_EQ(records, 10000u);
}

} // namespace
} // namespace dv
