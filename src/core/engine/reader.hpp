#pragma once
// The reader of record files: line kinds, tag lines, the record state they fill, linked files
// and the record index used by the record list and editor.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/failure.hpp"
#include "core/base/text.hpp"
#include "core/engine/state.hpp"

namespace dv {

inline constexpr int kTagLine = 1;
inline constexpr int kTextLine = 2;

// Raised for a tag line that cannot be split ("<" alone, or ending right after its first "=").
struct TagLineError : std::runtime_error, Failure {
  TagLineError() : std::runtime_error("tag line cannot be split") {}
};

// Every TAB becomes one blank, in place.
void tabs_to_blanks(std::string& line);

// A line trimmed of blanks and, for a tag line, its key (trimmed, case as written) and value
// (trimmed): views into the line.
struct TagLineParts {
  std::string_view line;
  std::string_view key;
  std::string_view value;
  bool tag = false;
};

// Splits as split_tag_line does, without copying. Throws TagLineError.
TagLineParts split_tag_parts(std::string_view line);

// Trims the line in place and returns kTagLine or kTextLine. For a tag line the key (lower case,
// trimmed) and the value (trimmed, keeping its case) are filled; the last character of the line is
// always dropped. For a text line both are empty. Throws TagLineError.
int split_tag_line(std::string& line, std::string& key, std::string& value);

// What makes the reader stop at this line: the key of a tag line whose number does not fit the
// integer the record state keeps it in, or the whole line when it is a tag line that cannot be
// split. Nothing for a line the reader takes. Writers refuse such lines, so that a file they
// write stays readable.
std::optional<std::string> unreadable_line(std::string_view line);

// Applies a tag line that sets a field of the record being read (date, lead time, recurrence,
// group, colour...) as the reader does; false for any other line.
bool apply_record_tag(Engine& engine, const TagLineParts& p);

// Resets the record state at a "<record>" line (the lead time and the background carry over).
void begin_record(Engine& engine);

// Reads one record file into the display and missed lists. While the main file (entry 1 of
// data_files) is read, its add_file lines append linked files to data_files; relative names there
// are taken from the main file's folder. Only regular files are read. A file that cannot be opened
// shows file_not_found_text, a line that cannot be read file_read_error_text; either ends the
// reading of this file and clears engine.file_read.
void read_data_file(Engine& engine, const std::string& path);
// The same over a reader already opened on the file's bytes; `path` names the file.
void read_data_file(Engine& engine, const std::string& path, LineReader& lines);

// The files a display of `main` reads, as data_files holds them (entry 0 unused): main, then the
// files its add_file lines link in their order, as read_data_file finds them. Shows nothing.
std::vector<std::string> linked_files(const std::string& main);
// Makes data_files the linked files of its entry 1, as a display build would leave them.
void use_linked_files(Engine& engine);

// The duplicate rule for linked files: two names lead to the same file when the full path of one
// (absolute, "." and ".." steps and links resolved, lower case) contains the other's.
bool same_linked_file(const std::string& a, const std::string& b);
// The same in two steps, for many names: each name brought to the compared form once.
std::string comparable_name(const std::string& path);
bool same_comparable_names(const std::string& first, const std::string& second);

// True when the file is a regular file that can be opened for reading; never shows anything.
bool file_exists(const std::string& path);

// "Datei nicht gefunden" with the file's name on a second line.
std::string file_not_found_text(const std::string& path);
// "Fehler beim Lesen der Datei", then the file's name and the number of the line on lines of their own.
std::string file_read_error_text(const std::string& path, int line);

// Shows a critical message about the line being read. A file found to be Windows-1252 halfway is
// read again from its start; the lines read before that already had their messages shown.
void report_reading_message(Engine& engine, const std::string& text);

// Fills starts[i] and ends[i] (i from 1) with the line numbers of the "<record>" and "</record>"
// lines of the i-th record and returns the number of records. A file that cannot be opened shows
// "Datei nicht gefunden" and gives 0; a later error ends the scan with the records completed so far.
int index_records(Engine& engine, const std::string& path, std::vector<int>& starts, std::vector<int>& ends);
// The same over a reader already opened on the file's bytes.
int index_records(LineReader& lines, std::vector<int>& starts, std::vector<int>& ends);

enum class RecordMark { None, Start, End };

// The record index as index_records builds it, one line at a time, for callers that read the
// lines for more than the index.
struct RecordIndex {
  std::vector<int> starts = {0};
  std::vector<int> ends = {0};
  int count = 0; // records completed
  int lines = 0; // lines taken
  // Takes the next line as read (TABs not yet blanks). Record marks are ASCII, so the raw bytes of
  // a Windows-1252 line are marked as its UTF-8 text is. Throws TagLineError for a tag line that
  // cannot be split: the index ends before it.
  RecordMark take(std::string_view line);
  // The same for a line already split by split_tag_parts (after TABs became blanks).
  RecordMark take(const TagLineParts& parts);
};

} // namespace dv
