// Commands of the record list: list, delete, undo, auto-delete, links, link and unlink.
#include <charconv>
#include <cstdio>
#include <numeric>
#include <regex>

#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/session.hpp"
#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/auto_delete.hpp"
#include "core/records/links.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_list.hpp"
#include "core/records/record_sort.hpp"

namespace dv::cli {

namespace {

// The file the command works on: --file as given, else the main file.
std::string listed_file(const Session& s, const Options& options) {
  // Entry 1 of data_files is the main file, not entry 0.
  return options.value("file").value_or(s.engine.data_files[1]);
}

// The file must be there to be changed: its absence is the reader's message and a failure.
bool readable(Session& s, const std::string& file) {
  // Only existence is tested; a file that is there but cannot be opened passes. On false the
  // callers return 1 without a message of their own.
  if (file_exists(file)) return true;
  s.prompts.message(kErrorTexts[2], Icon::Critical, Buttons::Ok, {});
  return false;
}

// The preview on one line: each of its line ends shown as " | ".
void append_one_line(std::string& out, std::string_view preview) {
  // The text is copied in runs between line ends: "a\r\nb" gives "a | b", two line feeds in a row
  // give two separators, and a line end at the very end leaves a trailing " | ". An empty preview
  // adds nothing.
  size_t from = 0;
  while (true) {
    size_t end = from;
    while (end < preview.size() && preview[end] != '\r' && preview[end] != '\n') ++end;
    out.append(preview.substr(from, end - from));
    if (end == preview.size()) return;
    out += " | ";
    // CR LF counts as one line end and is skipped as two characters; a lone CR or LF as one. The
    // bounds test keeps a CR in last place from reading past the view.
    from = end + (preview[end] == '\r' && end + 1 < preview.size() && preview[end + 1] == '\n' ? 2 : 1);
  }
}

void append_int(std::string& out, int value) {
  // 16 characters are ample: the longest 32-bit value, -2147483648, takes 11. to_chars writes no
  // terminator, so append gets the end pointer.
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void write_out(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Long lists go out in blocks instead of being held whole.
void write_out_when_full(std::string& out) {
  // The limit is 65536 bytes, tested after whole rows, so a block may exceed it by part of a row.
  // The caller must write the rest itself.
  if (out.size() < (1 << 16)) return;
  write_out(out);
  out.clear();
}

} // namespace

int command_list(const Options& options) {
  check_options(options, with_common({"sort", "format"}), 0, 0);
  const std::string format = options.value("format").value_or("text");
  // Format and sort key are checked before the Session is built, so a mistyped option fails
  // without loading a file.
  if (format != "text" && format != "json") throw UsageError("--format takes text or json");
  const auto key = sort_key_named(options.value("sort").value_or("nr"));
  if (!key)
    throw UsageError("--sort takes nr, text, date-year, date-month, date-day, color, lead, freq or group");
  Session s(options);
  const std::string file = listed_file(s, options);
  // Only the exit status depends on this: a missing file still goes through loading and output, so
  // JSON callers get a complete object with its messages, and then status 1.
  const bool found = file_exists(file);
  const RecordList list = load_record_list(s.engine, file);
  // Sorting works on row indices, starting as 0, 1, 2, ... in file order; the rows themselves are
  // not moved.
  std::vector<size_t> order(list.rows.size());
  std::iota(order.begin(), order.end(), 0);
  sort_record_list(list.rows, order, *key);

  std::string out;
  if (format == "text") {
    // Seven columns with six tabs between them, the preview last. The line ends inside a preview
    // are replaced, so they do not split a record over several output lines.
    for (size_t i : order) {
      const RecordRow& r = list.rows[i];
      append_int(out, r.record);
      (out += '\t').append(row_date_text(r, s.names)) += '\t';
      append_int(out, r.color);
      (((out += '\t').append(r.lead) += '\t').append(r.freq) += '\t').append(r.group) += '\t';
      append_one_line(out, r.preview);
      out += '\n';
      write_out_when_full(out);
    }
  } else {
    out = "{\n  \"file\": " + json_string(file) + ",\n  \"rows\": [";
    // A flag is needed because out may have been emptied by a block write and cannot tell whether
    // a row came before. It puts the comma in front of each row but the first, and after the loop
    // it tells an empty list ("rows": []) from a filled one.
    bool first = true;
    for (size_t i : order) {
      const RecordRow& r = list.rows[i];
      out += std::string(first ? "\n" : ",\n") + "    {\"record\": " + std::to_string(r.record) +
             ", \"preview\": " + json_string(lf_line_ends(r.preview)) + ", \"date\": " + json_string(r.date) +
             ", \"color\": " + std::to_string(r.color) + ", \"lead\": " + json_string(r.lead) +
             ", \"freq\": " + json_string(r.freq) + ", \"group\": " + json_string(r.group) +
             ", \"height\": " + std::to_string(r.height) + "}";
      first = false;
      write_out_when_full(out);
    }
    out += first ? "],\n" : "\n  ],\n";
    // Written last, after loading and sorting, so that the messages collected on the way are
    // included.
    out += "  \"messages\": " + json_string_array(s.prompts.messages) + "\n}\n";
  }
  write_out(out);
  return found ? 0 : 1;
}

int command_delete(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  // No zero, sign or leading zeros, and at most nine digits: the largest, 999999999, fits a 32-bit
  // int, so the std::stoi below cannot overflow.
  static const std::regex number(R"(^[1-9]\d{0,8}$)");
  if (!std::regex_match(options.positional[0], number))
    throw UsageError("delete takes a record number (1, 2, ...)");
  Session s(options);
  const std::string file = listed_file(s, options);
  return delete_record(s.engine, file, std::stoi(options.positional[0])) ? 0 : 1;
}

int command_undo(const Options& options) {
  check_options(options, with_common({"force"}), 0, 0);
  Session s(options);
  return restore_backup(s.prompts, listed_file(s, options), options.has("force")) ? 0 : 1;
}

int command_auto_delete(const Options& options) {
  check_options(options, with_common({}), 0, 0);
  Session s(options);
  // The expired records go to a file in the data folder, whichever file --file names.
  const AutoDeleteResult result = auto_delete_expired(
      s.engine, listed_file(s, options), resolve_in_folder(s.home, kDeletedFileName), s.clock->now());
  // Tested apart from the failure flags, so a run that moved records and also reports a failure
  // shows the message and still returns 1.
  if (result.moved > 0)
    s.prompts.message(moved_records_text(result.moved), Icon::Exclamation, Buttons::Ok, {});
  return result.file_missing || result.failed ? 1 : 0;
}

int command_links(const Options& options) {
  check_options(options, with_common({}), 0, 0);
  Session s(options);
  const std::string file = listed_file(s, options);
  if (!readable(s, file)) return 1;
  std::string out;
  // A file without links prints nothing and still succeeds; only a missing file gives 1.
  for (const std::string& name : read_link_list(file)) out += name + '\n';
  write_out(out);
  return 0;
}

// A refusal of a link change: its message is the whole text shown.
WriteOutcome refusal(const std::string& text) {
  WriteOutcome refused{false, text};
  refused.message = text;
  return refused;
}

// Link and unlink read the list under the lock, so that a change by another writer in between is
// kept and not written over.
int command_link(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  Session s(options);
  const std::string file = listed_file(s, options);
  const std::string& name = options.positional[0];
  if (!readable(s, file)) return 1;
  // The callback changes the list in place and answers with an outcome: a refusal carries the
  // message and leaves the list as it was, a default WriteOutcome lets the change go on.
  const bool written = change_link_list(s.prompts, file, [&](std::vector<std::string>& links) {
    // The check sees the list as just read and runs before anything is added.
    const LinkCheck check = check_link(file, name, links);
    if (check != LinkCheck::Ok) return refusal(link_refusal_text(check, name));
    links.push_back(link_name(s.engine.data_files[1], name));
    return WriteOutcome{};
  });
  return written ? 0 : 1;
}

int command_unlink(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  Session s(options);
  const std::string file = listed_file(s, options);
  const std::string& name = options.positional[0];
  if (!readable(s, file)) return 1;
  const bool written = change_link_list(s.prompts, file, [&](std::vector<std::string>& links) {
    // A name that is not in the list is refused, so unlinking the same file twice gives status 1
    // the second time.
    if (!remove_link(links, name)) return refusal(name + " ist nicht mit " + file + " verbunden");
    return WriteOutcome{};
  });
  return written ? 0 : 1;
}

} // namespace dv::cli
