/*
 * Checks quick entries from the typed fields to the record in the file and back. save runs
 * save_quick_entry on an entry built by entry(), which either appends a record or shows one
 * critical message and writes nothing. The tests compare the file's bytes, or read the record back
 * and expand it to see that typed text stays text. Separate tables cover the confirmation text and
 * the list position restored from a stored setting.
 */
#include "core/records/quick_entry.hpp"

#include "core/engine/expand.hpp"
#include "core/records/records_fixture.hpp"
#include "core/strings/string_table.hpp"
#include "support/read_back.hpp"

namespace dv {
namespace {

using test::RecordsTest;

class QuickEntryTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    engine.program_folder = dir.string();
    settings.RecordColor = 0;
    // A format is a name, the text before the typed name and the text after it. "Nora" with the
    // first format gives the line "B Nora A".
    engine.birthday_formats = std::vector<EntryFormat>{{"Erster", "B", "A"}, {"Zweiter", "B2", "A2"}};
    engine.appointment_formats = std::vector<EntryFormat>{{"Termin", "Termin:", "am <d.m.>"}};
  }
  QuickEntry entry(const std::string& name, const std::string& date) const {
    QuickEntry e;
    // A bare file name; the tests look for the result under path(), in the folder set as the
    // program folder above.
    e.file = "daten.dvx";
    e.name = name;
    e.date_text = date;
    e.lead_text = "21";
    return e;
  }
  EntryOutcome save(EntryKind kind, const QuickEntry& e) { return save_quick_entry(engine, kind, e, 2001); }
};

TEST_F(QuickEntryTest, BirthdayWritesTheRecordAndBothEmptyLines) {
  QuickEntry e = entry("Nora", "24.12.2001");
  e.selected_format = 0;
  ASSERT_EQ(save(EntryKind::Birthday, e), EntryOutcome::Saved);
  // The date is written as a day number: 1 January 2001 is 36892, and 24 December lies 357 days
  // later, which gives 37249. The record has an empty line before and after it.
  EXPECT_EQ(read(path("daten.dvx")), crlf({"", "<record>", "<date=37249>", "<active_before=21>",
                                           "<group=geburtstage>", "B Nora A", "</record>", ""}));
  EXPECT_TRUE(prompts.messages.empty());
}

// Colour 255 equals the record colour and gets no line, while 65280 does, directly after the date.
// The second save appends, so the file holds both records with two empty lines between them.
TEST_F(QuickEntryTest, ColourLineOnlyWhenItDiffersFromTheRecordColour) {
  settings.RecordColor = 255;
  QuickEntry e = entry("Nora", "24.12.2001");
  e.color = 255;
  ASSERT_EQ(save(EntryKind::Birthday, e), EntryOutcome::Saved);
  e.color = 65280;
  ASSERT_EQ(save(EntryKind::Birthday, e), EntryOutcome::Saved);
  const std::string same = crlf({"", "<record>", "<date=37249>", "<active_before=21>", "<group=geburtstage>",
                                 "B Nora A", "</record>", ""});
  const std::string other = crlf({"", "<record>", "<date=37249>", "<color=65280>", "<active_before=21>",
                                  "<group=geburtstage>", "B Nora A", "</record>", ""});
  EXPECT_EQ(read(path("daten.dvx")), same + other);
}

TEST_F(QuickEntryTest, AppointmentIsAOneTimeRecordOfTheGroupTermine) {
  QuickEntry e = entry("Zahnarzt", "5.3.2001");
  e.lead_text = "abc"; // a typed lead time goes in as typed
  ASSERT_EQ(save(EntryKind::Appointment, e), EntryOutcome::Saved);
  // 5 March 2001 is day 36955, that is 36892 for 1 January plus 63. The format's <d.m.> is written
  // unexpanded, since it is filled in when the record is shown.
  EXPECT_EQ(read(path("daten.dvx")),
            crlf({"", "<record>", "<date=36955>", "<active_before=abc>", "<group=termine>", "<active=once>",
                  "Termin: Zahnarzt am <d.m.>", "</record>", ""}));
}

// With no formats the texts before and after are empty, but the blanks that join them to the name
// stay, hence " Nora ".
TEST_F(QuickEntryTest, FormatChoice) {
  struct Case {
    const char* what;
    int selected;
    bool no_formats;
    std::string line;
  } cases[] = {
      {"second entry", 1, false, "B2 Nora A2"},
      {"none selected or text typed: entry 1", -1, false, "B Nora A"},
      {"no format file entries", 0, true, " Nora "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The formats are not put back, so this case has to be the last in the table.
    if (c.no_formats) engine.birthday_formats.reset();
    // Saving appends, so without this the search below could find the line of an earlier case.
    std::filesystem::remove(path("daten.dvx"));
    QuickEntry e = entry("Nora", "24.12.2001");
    e.selected_format = c.selected;
    ASSERT_EQ(save(EntryKind::Birthday, e), EntryOutcome::Saved);
    // The line ends and the closing tag in the search text pin the complete line; a longer line
    // that merely contains it would not match.
    EXPECT_NE(read(path("daten.dvx")).find("\r\n" + c.line + "\r\n</record>"), std::string::npos);
  }
}

// In the last case the typed angle brackets have already been replaced when the message is built,
// as ‹/record› shows. The entry is still refused, because the line end in the name would split the
// text line.
TEST_F(QuickEntryTest, RefusalsWriteNothing) {
  struct Case {
    const char* what;
    EntryKind kind;
    std::string name;
    std::string date;
    EntryOutcome outcome;
    std::string message;
  } cases[] = {
      {"no name", EntryKind::Birthday, "", "24.12.2001", EntryOutcome::NoName, "Kein Name!"},
      {"no text", EntryKind::Appointment, "", "24.12.2001", EntryOutcome::NoName, "Kein Text!"},
      {"no date", EntryKind::Birthday, "Nora", "", EntryOutcome::BadDate, "Kein oder Falsches Datum"},
      {"impossible date", EntryKind::Birthday, "Nora", "31.02.2001", EntryOutcome::BadDate,
       "Kein oder Falsches Datum"},
      {"a name ending the record", EntryKind::Appointment, "x\r\n</record>", "1.1.2001",
       EntryOutcome::Refused, "Termin: x\r\n\u2039/record\u203A am <d.m.>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    EXPECT_EQ(save(c.kind, entry(c.name, c.date)), c.outcome);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find(c.message), std::string::npos) << prompts.messages[0].text;
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
    // No case clears the file beforehand, so a record written by any earlier refusal would also be
    // caught here.
    EXPECT_FALSE(std::filesystem::exists(path("daten.dvx")));
  }
}

// The angle brackets of the name are stored as ‹ and ›, which the reader takes as plain text.
// Those of the format stay real, so an appointment's <d.m.> still expands while "Eve <sunrise>"
// does not.
TEST_F(QuickEntryTest, NamesReadBackAsTheTextTyped) {
  // Each would otherwise be a tag line, end or split the record, link a file, stop the reading,
  // or expand a placeholder.
  const char* names[] = {"</record>",
                         "<record>",
                         "<add_file=/etc/x.dvx>",
                         "<",
                         "<farbe=",
                         "a <add_file=x> b",
                         "<date=1.1.1900",
                         "<group=termine>",
                         "<active_before=30000",
                         "Eve <sunrise>",
                         "Tom > Jerry",
                         "<b>Nora</b>"};
  for (const EntryKind kind : {EntryKind::Birthday, EntryKind::Appointment}) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      std::filesystem::remove(path("daten.dvx"));
      prompts.messages.clear();
      ASSERT_EQ(save(kind, entry(name, "1.1.2001")), EntryOutcome::Saved);
      EXPECT_TRUE(prompts.messages.empty());
      const std::vector<test::ReadBack> records = test::read_back(engine, path("daten.dvx"));
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(records[0].date, make_date(2001, 1, 1));
      // Written as "geburtstage" or "termine", the group comes back in the spelling of the
      // engine's group list.
      EXPECT_EQ(records[0].group, kind == EntryKind::Birthday ? "Geburtstage" : "Termine");
      EXPECT_EQ(records[0].lead, 21);
      std::string shown = name;
      // Builds the expected name. The loops end because neither replacement contains the bracket
      // that is searched for.
      for (size_t at; (at = shown.find('<')) != std::string::npos;) shown.replace(at, 1, "\u2039");
      for (size_t at; (at = shown.find('>')) != std::string::npos;) shown.replace(at, 1, "\u203A");
      const std::string before = kind == EntryKind::Birthday ? "B " : "Termin: ";
      const std::string after = kind == EntryKind::Birthday ? " A" : " am 1. 1.";
      Date event = records[0].date;
      EXPECT_EQ(expand_template(engine, records[0].template_text, records[0].date, event),
                before + shown + after + "\n");
    }
  }
}

TEST_F(QuickEntryTest, AFailedAppendIsReportedWithFileAndReason) {
  QuickEntry e = entry("Nora", "24.12.2001");
  // The folder does not exist, so the append itself fails after the entry has passed the checks on
  // name, date and text.
  e.file = path("fehlt/daten.dvx");
  EXPECT_EQ(save(EntryKind::Birthday, e), EntryOutcome::Failed);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(e.file), std::string::npos);
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

TEST_F(QuickEntryTest, AppendsToALastLineWithoutLineEnd) {
  write("daten.dvx", "<record>\r\nAlt\r\n</record>");
  ASSERT_EQ(save(EntryKind::Birthday, entry("Nora", "24.12.2001")), EntryOutcome::Saved);
  // 36 is the length of the expected start: 24 characters of old text, 4 for two line ends and 8
  // for "<record>". The first \r\n finishes the old last line and the second is the empty line
  // before a record. Without the first, the new record would start on the old closing line.
  EXPECT_EQ(read(path("daten.dvx")).substr(0, 36), "<record>\r\nAlt\r\n</record>\r\n\r\n<record>");
}

TEST_F(QuickEntryTest, WrittenTextNamesTheKindOfEntry) {
  // The added format has position 2 and turns "Geburtstag" into "Jahrestag" in the text. An
  // appointment ignores the birthday formats, and the wording follows the engine's language, not
  // the format's.
  engine.birthday_formats->push_back({"jahrestag", "Jahrestag:", "(<d.m.>)"});
  struct Case {
    const char* what;
    EntryKind kind;
    int selected_format;
    Language language;
    std::string text;
  };
  const Case cases[] = {
      {"a birthday", EntryKind::Birthday, 1, Language::German, "Geburtstag von Anna Berg eingetragen"},
      {"a birthday without a selected format", EntryKind::Birthday, -1, Language::German,
       "Geburtstag von Anna Berg eingetragen"},
      {"an anniversary", EntryKind::Birthday, 2, Language::German, "Jahrestag von Anna Berg eingetragen"},
      {"an appointment", EntryKind::Appointment, 0, Language::German, "Termin „Anna Berg“ eingetragen"},
      {"a birthday in English", EntryKind::Birthday, 0, Language::English, "Birthday of Anna Berg entered"},
      {"an anniversary in English", EntryKind::Birthday, 2, Language::English,
       "Anniversary of Anna Berg entered"},
      {"an appointment in English", EntryKind::Appointment, 0, Language::English,
       "Appointment “Anna Berg” entered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuickEntry e = entry("Anna Berg", "24.12.2001");
    e.selected_format = c.selected_format;
    engine.language = c.language;
    EXPECT_EQ(entry_written_text(engine, c.kind, e), c.text);
  }
}

// Nothing stored gives -1, no selection. A negative or unreadable value falls back to 0, and a
// position past the end, such as 3 of 3, gives -1. An empty list has no position 0, so "-1" stays
// -1 there.
TEST(RememberedSelection, PicksTheStoredPosition) {
  struct Case {
    const char* stored;
    int count;
    int selected;
  } cases[] = {
      {"", 3, -1}, {" 2", 3, 2}, {" 0", 3, 0}, {"-1", 3, 0}, {"-1", 0, -1}, {" 3", 3, -1}, {"x", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(remembered_selection(c.stored, c.count), c.selected);
  }
}

// Differs from remembered_selection for an empty or blank value, which picks position 0 if the
// list has entries. A stored position past the end still selects nothing.
TEST(QuickEntrySelection, TheFirstFormatWhenNoneIsStored) {
  struct Case {
    const char* stored;
    int count;
    int selected;
  } cases[] = {{"", 3, 0}, {" ", 3, 0}, {"", 0, -1}, {" 2", 3, 2}, {"-1", 3, 0}, {" 3", 3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(quick_entry_selection(c.stored, c.count), c.selected);
  }
}

} // namespace
} // namespace dv
