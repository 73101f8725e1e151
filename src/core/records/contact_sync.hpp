#pragma once
// Birthdays kept in step with an address book (a CardDAV collection or a folder of .vcf files):
// the sync owns one record file and rewrites it whole from the cards, as the vCard import makes
// records, leaving out birthdays the user's own files already have. What changed since the last
// run is worked out from the cards' ETags (or the source's sync token) and the state kept beside
// the file, so only changed cards are fetched and an unchanged address book writes nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/state.hpp"
#include "core/records/file_steps.hpp"
#include "core/records/vcard_import.hpp"

namespace dv {

inline const std::string kContactFileName = "adressbuch.dvx";

// What the last run saw: the source's sync token and each card by its href.
struct ContactCard {
  std::string etag;
  std::string data; // the vCard
  bool operator==(const ContactCard&) const = default;
};
struct ContactState {
  std::string token;
  std::map<std::string, ContactCard> cards;
  bool operator==(const ContactState&) const = default;
};

// The state as the lines of its file, and read back; a text that is not such a state gives the
// empty state, so that the next run fetches every card again.
std::vector<std::string> contact_state_lines(const ContactState& state);
ContactState read_contact_state(std::string_view bytes);
// The state's file beside the record file: its name + ".sync".
std::string contact_state_path(const std::string& record_file);

// A card as a listing names it.
struct ListedCard {
  std::string href;
  std::string etag;
};
// What a source says: every card it holds (`complete`), or the changes since the token it was
// given: changed and new cards, and the hrefs of removed ones.
struct ContactListing {
  bool complete = true;
  std::string token; // to give next time; empty when the source has none
  std::vector<ListedCard> cards;
  std::vector<std::string> removed;
};

struct ContactSyncPlan {
  std::vector<std::string> fetch;   // new cards and cards whose ETag changed
  std::vector<std::string> removed; // cards of the state that are gone
};

// Which cards to fetch and which to drop: a card whose ETag is the one of the state stays.
ContactSyncPlan plan_contact_sync(const ContactState& state, const ContactListing& listing);

struct ContactSyncCounts {
  int added = 0;
  int changed = 0;
  int removed = 0;
};

// The state after the run: the old one with the fetched cards (data by href) put in and the
// removed ones taken out. A card to fetch that the source did not deliver counts as removed.
ContactState updated_contact_state(const ContactState& state, const ContactListing& listing,
                                   const ContactSyncPlan& plan,
                                   const std::map<std::string, std::string>& fetched,
                                   ContactSyncCounts& counts);

// The record file's lines for the cards of the state, in the order of their hrefs: a first text
// line that says who writes the file, then each date's record as the vCard import writes it,
// leaving out what `known` (the user's own birthdays) holds. Unreadable cards and dates go to
// `problems`.
std::vector<std::string> contact_file_lines(const Engine& engine, const VcardImportRequest& choices,
                                            const ContactState& state, KnownBirthdays known,
                                            std::vector<UnreadableCard>& problems);

// Where cards come from. A failed call leaves error() saying why.
class ContactSource {
public:
  virtual ~ContactSource() = default;
  // The cards now, or what changed since `token` (the last run's) when the source can say.
  virtual std::optional<ContactListing> list(const std::string& token) = 0;
  // The data of these cards by href; a card gone meanwhile is left out.
  virtual std::optional<std::map<std::string, std::string>> fetch(const std::vector<std::string>& hrefs) = 0;
  virtual std::string error() const = 0;
};

// A local folder of .vcf files (a vdir): each file one card, its href the file's name, its ETag
// from its size and modification time.
class VdirSource : public ContactSource {
public:
  explicit VdirSource(std::string folder) : folder_(std::move(folder)) {}
  std::optional<ContactListing> list(const std::string& token) override;
  std::optional<std::map<std::string, std::string>> fetch(const std::vector<std::string>& hrefs) override;
  std::string error() const override { return error_; }

private:
  std::string folder_;
  std::string error_;
};

struct ContactSyncRequest {
  std::string file; // the address book's record file; a name without a folder lives in the data folder
  VcardImportRequest choices; // texts, format, lead time and colour of the records
};

struct ContactSyncResult {
  bool ok = false;
  ContactSyncCounts counts;
  size_t fetched = 0;   // cards fetched
  bool written = false; // the record file was rewritten
  std::string error;    // why the run failed
  std::vector<UnreadableCard> problems;
};

// The request the settings describe (ContactsFile, ContactsLead, ContactsColor; the first birthday
// format).
ContactSyncRequest contact_sync_request(const Settings& settings);
// Whether the address book is a CardDAV address rather than a folder.
bool is_contacts_url(std::string_view source);

// One run under the record file's lock, so runs of one data folder follow each other. A source
// that fails leaves the file and the state as they were. A file made by its first run is linked
// from the main file (entry 1 of data_files) unless that links it already; no other file of the
// user is written. The user's birthdays are those of the main file and its linked files.
ContactSyncResult sync_contacts(Engine& engine, const ContactSyncRequest& request, ContactSource& source,
                                FileSteps& steps = system_file_steps());

// "Adressbuch: 3 neu, 1 geändert, 2 entfernt", or "Adressbuch: " and the error; in English with
// the English interface.
std::string contact_sync_summary(const ContactSyncResult& result, Language language);

} // namespace dv
