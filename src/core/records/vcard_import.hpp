#pragma once
// The birthday import from an address book: the dates of a vCard file become birthday records
// appended to a record file, leaving out those the file already has.
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/state.hpp"
#include "core/records/file_steps.hpp"
#include "core/records/known_birthdays.hpp"
#include "core/records/quick_entry.hpp"
#include "core/records/vcard_reader.hpp"

namespace dv {

// The text after the name of a birthday without a year: it names no age, which nobody knows.
inline const std::string kDefaultYearlessText = "hat <days_before_event_text> Geburtstag";
// The text after "Name: " of an anniversary with a year: the years since and the coming day.
inline const std::string kDefaultAnniversaryText =
    "<years_after_date>. Hochzeitstag am <event_dddd>, <event_d.mmmm> - <days_before_event_text>";

struct VcardImportRequest {
  std::string source; // names without a folder live in the data folder
  std::string target;
  int selected_format = -1; // list position of the birthday format, -1 when none is selected
  std::string yearless_text = kDefaultYearlessText;
  std::string anniversary_text = kDefaultAnniversaryText;
  std::string lead_text;
  int32_t color = 0;
};

struct VcardRecord {
  std::string name; // the card's
  CardDate date;
  EntryRecord record;
  bool chosen = true; // left out of the import when false
};

struct UnreadableCard {
  std::string name;
  std::string reason;
  bool card_imported = false; // only this date is left out, the card's other dates are not
};

struct VcardPlan {
  bool source_read = false;
  std::string source_problem;       // why nothing can be imported: the file is missing or holds no vCard
  std::vector<VcardRecord> records; // the new ones, in the order of the cards
  long long present = 0;            // dates the target already has as birthdays
  long long without_date = 0;       // readable cards without any date
  std::vector<UnreadableCard> unreadable;
};

// What an import of the source would write. A date is already present when the target has a
// birthday or anniversary record of the same day and month whose text holds the name as a whole
// word; a date a card repeats is present too. Names are written as literal text. Birthdays take the
// chosen format, birthdays without a year the name and the yearless text; anniversaries
// "Name: " and the anniversary text, other labelled days "Name: " with the years and the label,
// without a year only the label and the coming day; these go to the group list's anniversary
// group when it has one.
VcardPlan plan_vcard_import(const Engine& engine, const VcardImportRequest& request);

// The cards' records as plan_vcard_import makes them, from cards already read, leaving out what
// `known` holds and adding what it plans there.
void plan_cards(const Engine& engine, const VcardImportRequest& request, const std::vector<Card>& cards,
                KnownBirthdays& known, VcardPlan& plan);

// The group list's entry for anniversaries ("Jahrestage" or "Hochzeitstage"), else "geburtstage".
std::string anniversary_group(const std::vector<std::string>& group_list);

struct VcardImportResult {
  bool ok = false;
  long long imported = 0;
  std::string status; // the summary text
};

// Appends the chosen records of the plan to the target in one rewrite with a backup copy: all of
// them or, on failure, none (shown through the engine's prompts).
VcardImportResult import_vcard(Engine& engine, const VcardImportRequest& request, const VcardPlan& plan,
                               FileSteps& steps = system_file_steps());

// "12 Geburtstage importiert, 3 schon vorhanden, 1 Karte ohne Datum", and the counts of unreadable
// cards and of unreadable dates of cards imported otherwise when there are any.
std::string vcard_summary_text(long long imported, const VcardPlan& plan);
// "Name: reason", how an unreadable card is listed.
std::string unreadable_card_text(const UnreadableCard& card);

} // namespace dv
