#pragma once
// The rows of the record list: one per record of a file, with what its columns show.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/base/locale.hpp"
#include "core/base/text.hpp"
#include "core/engine/state.hpp"

namespace dv {

inline constexpr int kTwipsPerLine = 240;

struct RecordRow {
  int record = 0;                 // number of the record in file order, from 1
  std::string preview;            // expanded template, its lines joined by CR LF
  std::string date;               // the date value as written; empty without a date line
  std::optional<Date> date_value; // that value read as a date; nothing when empty or unreadable
  bool wrong_date = false;        // a date value that cannot be read
  int32_t color = 0;
  std::string lead;           // the lead days as written; empty when none
  std::string freq;           // "jährlich", "immer", "einmal", "p(n)" or "monatlich"
  int height = kTwipsPerLine; // row height in twips: one line per template line
  std::string group;          // as spelled in the group list; empty when none matches
};

struct RecordList {
  std::vector<RecordRow> rows; // file order
  // The record index of the file as index_records gives it (entries from 1).
  std::vector<int> starts;
  std::vector<int> ends;
};

// Every record of the file as a row. A file that cannot be read shows "Datei nicht gefunden" and
// gives no rows. A record whose date cannot be read keeps its row, with the marker text as preview;
// a template error is reported naming the file and the line of the record's end.
RecordList load_record_list(Engine& engine, const std::string& path);
// The same over a reader already opened on the file's bytes; `path` names the file.
RecordList load_record_list(Engine& engine, const std::string& path, LineReader& lines);

// The "Datum" cell: the date in the short form of the locale, "dd.mm." for a date without a year,
// the value as written when it is no date, empty without one.
std::string row_date_text(const RecordRow& row, const LocaleNames& names);

// The "Nr." cell of a grid row: its place from the top, which a sort leaves as it is; under a
// filter the record's number in the file, as the rows left out would make places mislead.
int row_number_cell(const RecordRow& row, int grid_row, bool filtered);

// Whether the filter text occurs, ignoring case, in the row's preview, date or group.
bool row_matches_filter(const RecordRow& row, const LocaleNames& names, std::string_view filter_lower);

} // namespace dv
