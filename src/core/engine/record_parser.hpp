#pragma once
// The one reader of record lines: it knows the tags, their values and what a record takes over
// from the lines before it, and turns a file's lines into Records.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/reader.hpp"
#include "core/engine/record.hpp"

namespace dv {

enum class RecordTag {
  None,
  Record,
  AddFile,
  Background,
  Color,
  Priority,
  Date,
  ActiveBefore,
  ActiveAfter,
  Active,
  PeriodicRepeat,
  ActiveDay,
  ActiveWeek,
  Group,
  EndRecord,
  Name,
};

// The tag a key names, ignoring case; None for a key no tag has.
RecordTag tag_of(std::string_view key);

// The kind an "active" value names ("monthly" gives MonthlyDay); nothing for any other value.
std::optional<Recurrence> active_kind(std::string_view value);

// The active_day value of a weekday (Sunday = 1).
std::string_view weekday_key(int weekday);

// The weekday an active_day value names (Sunday = 1); 0 for any other value.
int weekday_of_key(std::string_view value);

// The record's date as it reads on a day of `reference_year`: nothing for a wrong date, and for a
// record without a date (or with an empty one) nothing either; the caller decides which day that is.
std::optional<Date> dated_value(const RecordDate& date, int reference_year);

class RecordParser {
public:
  // `groups` as the engine keeps its group list (entry 0 unused); `record_color` is the colour a
  // record has without a color line. In the main file add_file lines name linked files; elsewhere
  // they are template text.
  RecordParser(std::vector<std::string> groups, int32_t record_color, bool main_file = false);

  // Takes the next line as read (TABs not yet blanks). True when the line ends a record: record()
  // then holds it. Throws TagLineError for a tag line that cannot be split and NumberRangeError
  // for a number its field cannot hold; the parser is then where the line found it.
  bool take(std::string_view line);
  // The same for a line already split by split_tag_parts, TABs already blanks.
  bool take(const TagLineParts& parts);

  // The record state: after take() returned true, the record that just ended.
  const Record& record() const { return current_; }
  // The add_file values of the main file, in the order of their lines.
  const std::vector<std::string>& linked_names() const { return linked_names_; }
  int lines() const { return lines_; }
  // A file read after another continues with what the last one left (the display reads its
  // files this way); a reading that starts over at the file's first line takes a saved copy.
  void set_main_file(bool main_file) { main_file_ = main_file; }

private:
  void begin_record();
  bool apply_tag(RecordTag tag, std::string_view value);
  void set_group(std::string_view value);

  std::vector<std::string> groups_;
  int32_t record_color_;
  bool main_file_;
  Record current_;
  bool in_record_ = false;
  // The record just ended: what it does not pass on is dropped at the next line.
  bool ended_ = false;
  std::vector<std::string> linked_names_;
  int lines_ = 0;
};

// A file's records as the parser reads them from `start`, with the parser after the last line.
// `stopped_at` is the line that ended the reading early (a line the parser refuses), 0 when the
// file was read to its end; a file that cannot be opened gives opened = false.
struct ParsedFile {
  std::vector<Record> records;
  RecordParser parser;
  bool opened = false;
  int stopped_at = 0;
};
ParsedFile parse_record_file(const std::string& path, const RecordParser& start);
ParsedFile parse_record_bytes(std::string_view bytes, const RecordParser& start);

// The same, handing each record to `each` as it ends instead of keeping them (records stays
// empty). A file found to be Windows-1252 halfway is read again from its start: `each` is then
// called with nullptr, and the records before it no longer count.
using RecordSink = std::function<void(const Record*)>;
ParsedFile parse_record_file(const std::string& path, const RecordParser& start, const RecordSink& each);
ParsedFile parse_record_bytes(std::string_view bytes, const RecordParser& start, const RecordSink& each);

} // namespace dv
