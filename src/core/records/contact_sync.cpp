/*
 * Brings one record file in step with an address book and keeps what it saw in a state file beside
 * it. `sync_contacts` holds the record file's lock, reads the old state, asks the source for a
 * listing, and lets `plan_contact_sync` decide which cards to fetch or drop.
 * `updated_contact_state` merges the result into a new state, from which `contact_file_lines`
 * makes the whole record file anew. The record file is written before the state, so a run that
 * ends between the two is repeated from the old state.
 */
#include "core/records/contact_sync.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include "core/base/path.hpp"
#include "core/engine/reader.hpp"
#include "core/records/links.hpp"
#include "core/records/quick_entry.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/string_table.hpp"

namespace dv {

namespace {

// The first line of a state file. A file that begins otherwise reads as the empty state, so
// changing this text makes the next run fetch every card again.
const std::string kStateHeader = "Dorvalen-Adressbuch 1";

// A card's lines, each behind "|", so that no line of the state file reads as a tag line.
void add_card_lines(std::vector<std::string>& lines, std::string_view data) {
  // A "\r\n" counts as one break, a single "\r" or "\n" as one too; an empty line becomes a bare
  // "|". Without a last break `end` is the data's size, where `compare` is still allowed, and the
  // loop ends.
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = data.size();
    lines.push_back("|" + std::string(data.substr(start, end - start)));
    start = end + (data.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// An empty file succeeds with empty `bytes`: the insertion then marks `out` as failed, which isn't
// looked at.
bool read_whole_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  bytes = out.str();
  return !in.bad();
}

// The name becomes the card's href, and a state line has the form card=, href, tab, ETag; a tab or
// line break in the name would tear that line apart.
bool is_vcard_name(const std::string& name) {
  return name.size() > 4 && name[0] != '.' && equal_ignoring_case(name.substr(name.size() - 4), ".vcf") &&
         name.find_first_of("\t\r\n") == std::string::npos;
}

// The user's birthdays: those of the main file and its linked files, the address book's own aside.
KnownBirthdays users_birthdays(const Engine& engine, const std::string& book) {
  // The book itself must be left out: otherwise the birthdays it holds from the last run would
  // count as the user's own and drop out of the next rewrite.
  KnownBirthdays known;
  const std::string& main = engine.data_files[1];
  std::vector<std::string> files = {main};
  for (const std::string& link : read_link_list(main)) files.push_back(linked_file_path(main, link));
  for (const std::string& file : files) {
    if (same_linked_file(file, book)) continue;
    known.read(file, anniversary_group(engine.group_list));
  }
  return known;
}

// True as well when the main file is the book, so that it gets no link to itself.
bool links_to(const std::string& main, const std::string& book) {
  if (same_linked_file(main, book)) return true;
  for (const std::string& link : read_link_list(main))
    if (same_linked_file(linked_file_path(main, link), book)) return true;
  return false;
}

} // namespace

// The map is sorted by href, so equal states give equal lines. The reader splits at the first tab,
// so an ETag may hold tabs but an href may not.
std::vector<std::string> contact_state_lines(const ContactState& state) {
  std::vector<std::string> lines = {kStateHeader, "token=" + state.token};
  for (const auto& [href, card] : state.cards) {
    lines.push_back("card=" + href + "\t" + card.etag);
    add_card_lines(lines, card.data);
  }
  return lines;
}

// All or nothing: one line that doesn't fit drops the token with the cards. A token kept without
// its cards would let a source list only later changes, and the lost cards would not be fetched
// again.
ContactState read_contact_state(std::string_view bytes) {
  ContactState state;
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (lines.size() < 2 || lines[0] != kStateHeader || !lines[1].starts_with("token=")) return {};
  state.token = std::string(lines[1].substr(6));
  // Points into the map, whose entries stay in place when others are inserted. While it is null, a
  // "|" line belongs to no card and makes the text invalid.
  ContactCard* card = nullptr;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.starts_with("card=")) {
      const size_t tab = line.find('\t');
      if (tab == std::string_view::npos) return {};
      card = &state.cards[std::string(line.substr(5, tab - 5))];
      card->etag = std::string(line.substr(tab + 1));
    } else if (line.starts_with("|") && card) {
      // Each line gets "\r\n" back, whichever break it had before.
      card->data.append(line.substr(1)).append("\r\n");
    } else {
      return {};
    }
  }
  return state;
}

std::string contact_state_path(const std::string& record_file) { return record_file + ".sync"; }

// With cards a (ETag 1), b (2) and c (3) in the state, a complete listing of a (1), b (5) and d
// (1) fetches b and d and removes c. In a listing of changes, c stays unless `removed` names it.
ContactSyncPlan plan_contact_sync(const ContactState& state, const ContactListing& listing) {
  ContactSyncPlan plan;
  std::set<std::string> listed;
  for (const ListedCard& card : listing.cards) {
    // When an href is listed twice, the first entry counts; `updated_contact_state` takes its ETag
    // from the first one too.
    if (!listed.insert(card.href).second) continue;
    const auto known = state.cards.find(card.href);
    // A card without an ETag is fetched on every run, as a change in it could not be seen.
    if (known == state.cards.end() || known->second.etag != card.etag || card.etag.empty())
      plan.fetch.push_back(card.href);
  }
  if (listing.complete) {
    for (const auto& [href, card] : state.cards)
      if (!listed.contains(href)) plan.removed.push_back(href);
  } else {
    // A card named both as changed and as removed stays, and an href the state doesn't know is
    // passed over.
    for (const std::string& href : listing.removed)
      if (state.cards.contains(href) && !listed.contains(href)) plan.removed.push_back(href);
  }
  return plan;
}

ContactState updated_contact_state(const ContactState& state, const ContactListing& listing,
                                   const ContactSyncPlan& plan,
                                   const std::map<std::string, std::string>& fetched,
                                   ContactSyncCounts& counts) {
  // Starts from the old state, so cards that are neither fetched nor removed keep their ETag and
  // data.
  ContactState next = state;
  next.token = listing.token;
  std::map<std::string, std::string> etags;
  for (const ListedCard& card : listing.cards) etags.emplace(card.href, card.etag);
  // `erase` says how many entries it took out, so an href named twice is counted once.
  for (const std::string& href : plan.removed)
    if (next.cards.erase(href)) ++counts.removed;
  for (const std::string& href : plan.fetch) {
    const auto data = fetched.find(href);
    const auto old = next.cards.find(href);
    // A known card that wasn't delivered is dropped and counted; a new one leaves no trace in
    // state or counts.
    if (data == fetched.end()) {
      if (old != next.cards.end()) {
        next.cards.erase(old);
        ++counts.removed;
      }
      continue;
    }
    if (old == next.cards.end()) {
      ++counts.added;
    } else if (old->second.data != data->second) {
      // A new ETag with the same data is stored below but not counted as a change.
      ++counts.changed;
    }
    next.cards[href] = {etags[href], data->second};
  }
  return next;
}

// Works from all cards of the state, not just the fetched ones, so that changed choices or new
// birthdays of the user reach the file even when no card changed. `known` is a copy, which leaves
// the caller's set alone. Without cards the result is the first text line alone.
std::vector<std::string> contact_file_lines(const Engine& engine, const VcardImportRequest& choices,
                                            const ContactState& state, KnownBirthdays known,
                                            std::vector<UnreadableCard>& problems) {
  std::vector<Card> cards;
  for (const auto& [href, card] : state.cards)
    for (Card& c : read_vcards(card.data)) cards.push_back(std::move(c));
  VcardPlan plan;
  plan_cards(engine, choices, cards, known, plan);
  problems = std::move(plan.unreadable);
  std::vector<std::string> lines = {
      "Geburtstage aus dem Adressbuch: jeder Abgleich schreibt diese Datei neu."};
  for (const VcardRecord& r : plan.records) append_entry_record(lines, r.record, engine.settings.RecordColor);
  return lines;
}

// The token is ignored: a folder can't tell what changed since, so the listing keeps its defaults,
// complete and without a token. Removed files show by their absence.
std::optional<ContactListing> VdirSource::list(const std::string&) {
  DIR* dir = ::opendir(folder_.c_str());
  if (!dir) {
    error_ = "Ordner nicht lesbar: " + folder_ + " (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  ContactListing listing;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st {};
    // `stat` follows links, so a link to a regular file counts as a card; what can't be examined
    // is skipped.
    if (!is_vcard_name(name) || ::stat((folder_ + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    // Nanoseconds, so that two saves within one second can still differ. A file of 120 bytes
    // changed 5 s and 7 ns after the epoch gets the ETag "120-5000000007".
    const long long modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    listing.cards.push_back({name, std::to_string(st.st_size) + "-" + std::to_string(modified)});
  }
  ::closedir(dir);
  return listing;
}

// A file that can't be read is no failure of the call: it is missing from the map, and
// `updated_contact_state` then drops its card.
std::optional<std::map<std::string, std::string>> VdirSource::fetch(const std::vector<std::string>& hrefs) {
  std::map<std::string, std::string> cards;
  for (const std::string& href : hrefs) {
    std::string bytes;
    if (read_whole_file(folder_ + "/" + href, bytes)) cards.emplace(href, std::move(bytes));
  }
  return cards;
}

ContactSyncResult sync_contacts(Engine& engine, const ContactSyncRequest& request, ContactSource& source,
                                FileSteps& steps) {
  ContactSyncResult result;
  const std::string path = resolve_in_folder(engine.program_folder, request.file);
  LockedRecordFile book(steps);
  if (const WriteOutcome locked = book.lock(path); !locked) {
    result.error = write_failure_text(path, locked);
    return result;
  }
  // Kept for the end of the run: a missing file is a first run, which writes the file in any case
  // and may link it from the main file.
  const bool existed = file_exists(book.path());
  if (existed) {
    if (const WriteOutcome loaded = book.load(); !loaded) {
      result.error = write_failure_text(path, loaded);
      return result;
    }
  }
  const std::string state_path = contact_state_path(book.path());
  std::string state_bytes;
  // A state file that is missing or can't be read counts as empty, so each listed card is fetched.
  const ContactState state =
      read_whole_file(state_path, state_bytes) ? read_contact_state(state_bytes) : ContactState{};

  const std::optional<ContactListing> listing = source.list(state.token);
  if (!listing) {
    result.error = source.error();
    return result;
  }
  const ContactSyncPlan plan = plan_contact_sync(state, *listing);
  std::map<std::string, std::string> fetched;
  if (!plan.fetch.empty()) {
    auto cards = source.fetch(plan.fetch);
    if (!cards) {
      result.error = source.error();
      return result;
    }
    fetched = std::move(*cards);
  }
  result.fetched = fetched.size();
  const ContactState next = updated_contact_state(state, *listing, plan, fetched, result.counts);

  // No old line is kept, only added ones go in, so edits made by hand in this file are lost once
  // it is rewritten.
  RecordFileRewrite content(book.lines());
  for (const std::string& line : contact_file_lines(engine, request.choices, next,
                                                    users_birthdays(engine, book.path()), result.problems))
    content.add(line);
  // Comparing the bytes leaves the file untouched when the cards give the same records, for
  // instance after a change to a card that doesn't affect its dates.
  if (!existed || content.bytes() != book.lines().bytes()) {
    if (const WriteOutcome written = book.rewrite(content); !written) {
      result.error = write_failure_text(path, written);
      return result;
    }
    result.written = true;
  }
  // Compared apart from the records, since a new token or ETag must be saved even when the record
  // file stayed the same. If this write fails, the next run repeats the plan from the old state.
  if (next != state) {
    if (const WriteOutcome written = write_record_file(state_path, contact_state_lines(next), steps);
        !written) {
      result.error = write_failure_text(state_path, written);
      return result;
    }
  }
  const std::string& main = engine.data_files[1];
  // Tied to the run that makes the file, so a link the user takes out later is not put back.
  if (!existed && !main.empty() && file_exists(main) && !links_to(main, book.path())) {
    const std::vector<std::string> link = {"<add_file=" + link_name(main, book.path()) + ">"};
    if (const WriteOutcome linked = append_record_lines(main, link, Backup::Make, steps); !linked) {
      result.error = write_failure_text(main, linked);
      return result;
    }
  }
  result.ok = true;
  return result;
}

ContactSyncRequest contact_sync_request(const Settings& settings) {
  ContactSyncRequest request;
  // The default name has no folder; `sync_contacts` resolves it against the program folder.
  request.file = settings.ContactsFile.empty() ? kContactFileName : settings.ContactsFile;
  request.choices.selected_format = 0;
  request.choices.lead_text = settings.ContactsLead;
  request.choices.color = settings.ContactsColor;
  return request;
}

// Blanks around the text and upper case don't matter; a text with neither prefix is taken as a
// folder.
bool is_contacts_url(std::string_view source) {
  const std::string lower = to_lower(std::string(trim_blanks(source)));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string contact_sync_summary(const ContactSyncResult& result, Language language) {
  const bool english = language == Language::English;
  const std::string head = english ? "Address book: " : "Adressbuch: ";
  // Tested first, because `counts` may already be filled when a later write fails. The error text
  // follows unchanged in either language.
  if (!result.ok) return head + result.error;
  const ContactSyncCounts& c = result.counts;
  if (english)
    return head + std::to_string(c.added) + " new, " + std::to_string(c.changed) + " changed, " +
           std::to_string(c.removed) + " removed";
  return head + std::to_string(c.added) + " neu, " + std::to_string(c.changed) + " geändert, " +
         std::to_string(c.removed) + " entfernt";
}

} // namespace dv
