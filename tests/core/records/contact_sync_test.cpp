/*
 * Checks the sync that keeps a record file in step with the cards of an address book.
 * plan_contact_sync compares the saved state with a listing to find what to fetch and remove, and
 * updated_contact_state forms the next state and the counts from the fetched cards. That state is
 * stored as text lines beside the record file, so a later run fetches only what changed. The
 * ContactSyncTest cases run sync_contacts over a folder of vCards and look at the files it leaves.
 */
#include "core/records/contact_sync.hpp"

#include <sys/stat.h>

#include "core/records/record_file_writer.hpp"
#include "core/records/records_fixture.hpp"
#include "core/strings/string_table.hpp"
#include "support/read_back.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using Hrefs = std::vector<std::string>;

// The listing's first value tells whether it is complete. If so, a known card missing from it is
// gone, as c.vcf is in the second case. If it holds only changes since the token, missing cards
// are unchanged and removals are named, with the unknown x.vcf ignored. A card is fetched when its
// ETag differs from the saved one or is empty.
TEST(ContactSyncPlan, FetchesOnlyWhatChanged) {
  // A sync token, then the ETag and content for each card.
  const ContactState state{"t1", {{"a.vcf", {"1", "A"}}, {"b.vcf", {"2", "B"}}, {"c.vcf", {"3", "C"}}}};
  struct Case {
    const char* what;
    ContactListing listing;
    Hrefs fetch;
    Hrefs removed;
  } cases[] = {
      {"nothing changed", {true, "", {{"a.vcf", "1"}, {"b.vcf", "2"}, {"c.vcf", "3"}}, {}}, {}, {}},
      {"one new, one changed, one gone",
       {true, "", {{"a.vcf", "1"}, {"b.vcf", "9"}, {"d.vcf", "4"}}, {}},
       {"b.vcf", "d.vcf"},
       {"c.vcf"}},
      {"a listing that names a card twice fetches it once",
       {true, "", {{"a.vcf", "1"}, {"d.vcf", "4"}, {"d.vcf", "4"}, {"b.vcf", "2"}, {"c.vcf", "3"}}, {}},
       {"d.vcf"},
       {}},
      {"a card without an ETag is always fetched",
       {true, "", {{"a.vcf", ""}, {"b.vcf", "2"}, {"c.vcf", "3"}}, {}},
       {"a.vcf"},
       {}},
      {"changes since the token", {false, "t2", {{"b.vcf", "9"}}, {"c.vcf", "x.vcf"}}, {"b.vcf"}, {"c.vcf"}},
      {"no changes since the token", {false, "t2", {}, {}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ContactSyncPlan plan = plan_contact_sync(state, c.listing);
    EXPECT_EQ(plan.fetch, c.fetch);
    EXPECT_EQ(plan.removed, c.removed);
  }
}

// Counts follow content, not ETags: b moves from 2 to 9 with the same text and is not a change. c
// was to be fetched but is absent from the fetched cards, so it leaves the state and counts as
// removed. Only d is new.
TEST(ContactSyncPlan, TheStateAfterARunCountsByCard) {
  const ContactState state{"t1", {{"a.vcf", {"1", "A"}}, {"b.vcf", {"2", "B"}}, {"c.vcf", {"3", "C"}}}};
  const ContactListing listing{
      true, "t2", {{"a.vcf", "1"}, {"b.vcf", "9"}, {"c.vcf", "8"}, {"d.vcf", "4"}}, {}};
  const ContactSyncPlan plan = plan_contact_sync(state, listing);
  ContactSyncCounts counts;
  // b is fetched unchanged in content, c is gone before it could be fetched.
  const ContactState next =
      updated_contact_state(state, listing, plan, {{"b.vcf", "B"}, {"d.vcf", "D"}}, counts);
  EXPECT_EQ(next,
            (ContactState{"t2", {{"a.vcf", {"1", "A"}}, {"b.vcf", {"9", "B"}}, {"d.vcf", {"4", "D"}}}}));
  EXPECT_EQ(counts.added, 1);
  EXPECT_EQ(counts.changed, 0);
  EXPECT_EQ(counts.removed, 1);
}

TEST(ContactSyncState, ReadsBackWhatItWrote) {
  const ContactState state{
      "http://x/sync/7",
      {{"a b.vcf", {"\"e 1\"", "BEGIN:VCARD\r\nFN:<Anna>\r\n|x\r\nEND:VCARD\r\n"}}, {"leer.vcf", {"", ""}}}};
  std::string bytes;
  for (const std::string& line : contact_state_lines(state)) {
    // front() needs a non-empty line, so even the card with no ETag and no content must not
    // produce an empty one.
    EXPECT_NE(line.front(), '<') << "no line reads as a tag line";
    bytes += line + "\r\n";
  }
  EXPECT_EQ(read_contact_state(bytes), state);
  // Text that is no saved state gives an empty one, with which the next plan fetches every listed
  // card again.
  EXPECT_EQ(read_contact_state("irgendwas\r\n"), ContactState{});
  EXPECT_EQ(read_contact_state(""), ContactState{});
}

class ContactSyncTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    engine.program_folder = dir.string();
    engine.group_list = {"", "Geburtstage", "Termine", "Jahrestage"};
    engine.birthday_formats = std::vector<EntryFormat>{{"Erster", "B", "A"}};
    engine.data_files[1] = write("main.dvx", crlf({"<record>", "<date=01.01.2000>", "Neujahr", "</record>"}));
    std::filesystem::create_directories(dir / "karten");
    request.file = kContactFileName;
    request.choices.selected_format = 0;
    request.choices.lead_text = "7";
  }
  // The properties must end with their own \r\n, because END:VCARD follows directly.
  void card(const std::string& name, const std::string& properties) const {
    write("karten/" + name, "BEGIN:VCARD\r\nVERSION:3.0\r\n" + properties + "END:VCARD\r\n");
  }
  // The source is made anew for each call, so what one sync knows of the last comes from the
  // files.
  ContactSyncResult sync() {
    VdirSource source(path("karten"));
    return sync_contacts(engine, request, source);
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const test::ReadBack& r : test::read_back(engine, path(kContactFileName)))
      out.push_back(r.template_text);
    return out;
  }
  static struct timespec modified(const std::string& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mtim;
  }

  ContactSyncRequest request;
};

// Takes one folder through a first sync, an idle one and one with changes. The birthday goes
// through the chosen format, while the anniversary has its own text and group.
TEST_F(ContactSyncTest, FollowsTheFolder) {
  card("anna.vcf", "FN:Anna Berg\r\nBDAY:1970-12-24\r\n");
  card("ida.vcf", "FN:Ida und Tom\r\nANNIVERSARY:20100818\r\n");
  ContactSyncResult r = sync();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(contact_sync_summary(r, Language::German), "Adressbuch: 2 neu, 0 geändert, 0 entfernt");
  EXPECT_TRUE(r.written);
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"B Anna Berg A\n", "Ida und Tom: " + kDefaultAnniversaryText + "\n"}));
  const std::vector<test::ReadBack> records = test::read_back(engine, path(kContactFileName));
  EXPECT_EQ(records[0].group, "Geburtstage");
  EXPECT_EQ(records[0].lead, 7);
  EXPECT_EQ(records[1].group, "Jahrestage");
  const std::string linked = read(path("main.dvx"));
  EXPECT_EQ(linked,
            crlf({"<record>", "<date=01.01.2000>", "Neujahr", "</record>", "<add_file=adressbuch.dvx>"}));

  // Nothing changed: nothing fetched, nothing written, the main file linked once.
  const auto before = modified(path(kContactFileName));
  const auto state_before = modified(contact_state_path(path(kContactFileName)));
  r = sync();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(contact_sync_summary(r, Language::English), "Address book: 0 new, 0 changed, 0 removed");
  EXPECT_EQ(r.fetched, 0u);
  EXPECT_FALSE(r.written);
  EXPECT_EQ(modified(path(kContactFileName)).tv_nsec, before.tv_nsec);
  EXPECT_EQ(modified(contact_state_path(path(kContactFileName))).tv_nsec, state_before.tv_nsec);
  EXPECT_EQ(read(path("main.dvx")), linked);

  // A new card, a changed birthday, a card gone.
  card("otto.vcf", "FN:Otto\r\nBDAY:--0315\r\n");
  card("anna.vcf", "FN:Anna Berg\r\nBDAY:1971-01-02\r\nTEL:1\r\n");
  std::filesystem::remove(dir / "karten/ida.vcf");
  r = sync();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(contact_sync_summary(r, Language::German), "Adressbuch: 1 neu, 1 geändert, 1 entfernt");
  // Only Otto's and Anna's cards are read, since dropping Ida needs no fetch.
  EXPECT_EQ(r.fetched, 2u);
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"B Anna Berg A\n", "Otto hat <days_before_event_text> Geburtstag\n"}));
  EXPECT_EQ(test::read_back(engine, path(kContactFileName))[0].date, make_date(1971, 1, 2));
  EXPECT_EQ(read(path("main.dvx")), linked);
}

// Anna already has a birthday in a file linked from the main one, so her card adds no record and
// only Otto's appears.
TEST_F(ContactSyncTest, TheUsersOwnBirthdaysWin) {
  write("familie.dvx",
        crlf({"<record>", "<date=24.12.1970>", "<group=geburtstage>", "Anna Berg wird 30", "</record>"}));
  engine.data_files[1] = write("main.dvx", crlf({"<add_file=familie.dvx>"}));
  card("anna.vcf", "FN:Anna Berg\r\nBDAY:1970-12-24\r\n");
  card("otto.vcf", "FN:Otto\r\nBDAY:1980-01-01\r\n");
  const std::string own = read(path("familie.dvx"));
  ASSERT_TRUE(sync().ok);
  EXPECT_EQ(texts(), std::vector<std::string>{"B Otto A\n"});
  EXPECT_EQ(read(path("familie.dvx")), own) << "the user's file is never written";
  // An edit of the address book's file lasts until the next sync.
  write(kContactFileName, "<record>\r\nGeändert\r\n</record>\r\n");
  const ContactSyncResult r = sync();
  // No card changed, yet the file is written because it no longer matches what the cards give. The
  // edited text is kept in the backup.
  EXPECT_TRUE(r.written);
  EXPECT_EQ(texts(), std::vector<std::string>{"B Otto A\n"});
  EXPECT_EQ(read(backup_path(path(kContactFileName))), "<record>\r\nGeändert\r\n</record>\r\n");
}

// An unreadable folder must not pass for an empty one, or every card would count as gone and its
// record be removed.
TEST_F(ContactSyncTest, AFailingSourceChangesNothing) {
  card("anna.vcf", "FN:Anna Berg\r\nBDAY:1970-12-24\r\n");
  ASSERT_TRUE(sync().ok);
  const std::string file = read(path(kContactFileName));
  const std::string state = read(contact_state_path(path(kContactFileName)));
  std::filesystem::rename(dir / "karten", dir / "weg");
  const ContactSyncResult r = sync();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(
      contact_sync_summary(r, Language::German).find("Adressbuch: Ordner nicht lesbar: " + path("karten")),
      std::string::npos)
      << contact_sync_summary(r, Language::German);
  EXPECT_EQ(read(path(kContactFileName)), file);
  EXPECT_EQ(read(contact_state_path(path(kContactFileName))), state);
}

// Eve's unreadable anniversary does not cost her the birthday, and Kaputt gets no record but is
// the second problem. The .txt file is not taken for a card and raises no problem.
TEST_F(ContactSyncTest, NamesAndUnreadableDatesAsTheImport) {
  card("eve.vcf", "FN:Eve <sunrise>\r\nBDAY:1990-02-03\r\nANNIVERSARY;VALUE=text:circa 1800\r\n");
  card("kaputt.vcf", "FN:Kaputt\r\nBDAY:bald\r\n");
  card("notiz.txt", "FN:Kein vCard-Name\r\nBDAY:1990-02-03\r\n");
  const ContactSyncResult r = sync();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(texts(), std::vector<std::string>{"B Eve \u2039sunrise\u203A A\n"});
  ASSERT_EQ(r.problems.size(), 2u);
  // The problem text shows the name as the card has it, as only the record needs its brackets
  // replaced.
  EXPECT_EQ(unreadable_card_text(r.problems[0]), "Eve <sunrise>: Datum nicht lesbar: circa 1800");
}

} // namespace
} // namespace dv
