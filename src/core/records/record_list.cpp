#include "core/records/record_list.hpp"

#include <algorithm>

#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/yearless_date.hpp"

namespace dv {

namespace {

// A record of a date, a group and a line of text takes about this many bytes.
constexpr size_t kShortRecordBytes = 128;

// One record's rows being collected from its lines.
struct RowBuilder {
  RecordRow row;
  std::string text;
  bool first_text = true;

  // Begins the next record's row; the text keeps its room, so most records allocate no text.
  void start(const Engine& engine) {
    row = RecordRow{};
    row.color = engine.settings.RecordColor;
    row.freq = "jährlich";
    text.clear();
    first_text = true;
  }

  void add_text(std::string_view line) {
    if (!first_text) {
      text += "\r\n";
      row.height += kTwipsPerLine;
    }
    text += line;
    first_text = false;
  }
};

void set_group(const Engine& engine, RecordRow& row, std::string_view value) {
  row.group.clear();
  for (size_t i = 1; i < engine.group_list.size(); ++i)
    if (equal_ignoring_case(engine.group_list[i], value)) row.group = engine.group_list[i];
}

// The columns a line fills, in the list's own reading of the tags; other lines are template text.
void apply_line(const Engine& engine, RowBuilder& b, const TagLineParts& p) {
  const RecordTag tag = p.tag ? tag_of(p.key) : RecordTag::None;
  const std::string_view value = p.value;
  RecordRow& row = b.row;
  switch (tag) {
  case RecordTag::Color:
    try {
      row.color = to_int32(leading_number(value));
    } catch (const NumberRangeError&) {
      // A colour beyond any colour keeps the default; the row stays listed.
    }
    return;
  case RecordTag::Date:
    row.date = value;
    row.date_value = value.empty() ? std::nullopt : parse_date_text(value, year_of(engine.reference_date));
    row.wrong_date = !value.empty() && !row.date_value;
    return;
  case RecordTag::ActiveBefore:
    row.lead = value;
    return;
  case RecordTag::Active:
    switch (active_kind(value).value_or(Recurrence::Yearly)) {
    case Recurrence::Always:
      row.freq = "immer";
      return;
    case Recurrence::Once:
      row.freq = "einmal";
      return;
    case Recurrence::Periodic:
      return;
    case Recurrence::MonthlyDay:
      row.freq = "monatlich";
      return;
    default:
      break; // a value no kind has is template text
    }
    break;
  case RecordTag::PeriodicRepeat:
    row.freq.assign("p(").append(value).append(")");
    return;
  case RecordTag::Group:
    set_group(engine, row, value);
    return;
  case RecordTag::Record:
  case RecordTag::EndRecord:
  case RecordTag::ActiveDay:
  case RecordTag::ActiveWeek:
  case RecordTag::Name:
    return;
  default:
    break;
  }
  b.add_text(p.line);
}

void finish_row(Engine& engine, RowBuilder& b, int end_line) {
  RecordRow& row = b.row;
  if (row.date.empty() && row.freq != "monatlich") row.freq = "immer";
  if (row.wrong_date) {
    row.preview = kErrorTexts[3];
    return;
  }
  const Date record_date = row.date_value.value_or(engine.reference_date);
  Date event = record_date;
  try {
    event = next_anniversary(engine, record_date);
  } catch (const DateRangeError&) {
  }
  engine.lines_read = end_line;
  row.preview = expand_template(engine, b.text, record_date, event);
}

} // namespace

RecordList load_record_list(Engine& engine, const std::string& path) {
  LineReader reader;
  // The encoding is decided while reading: one pass over the file gives both index and rows.
  if (reader.open(path, EncodingCheck::AsRead)) return load_record_list(engine, path, reader);
  engine.prompts.message(file_not_found_text(path), Icon::Critical);
  RecordList list;
  list.starts.assign(1, 0);
  list.ends.assign(1, 0);
  return list;
}

RecordList load_record_list(Engine& engine, const std::string& path, LineReader& reader) {
  const int reported_before = engine.lines_reported;
  RecordList list;
  // Room for a row per short record of the file spares growing the rows again and again.
  list.rows.reserve(reader.source_size() / kShortRecordBytes);
  RecordIndex index;
  RowBuilder b;
  b.start(engine);
  int finished_to = 0; // end line of the last row made, whose messages are shown
  std::string_view raw;
  std::string untabbed;
  while (true) {
    TagLineParts parts;
    RecordMark mark = RecordMark::None;
    try {
      if (!reader.next(raw)) {
        if (!reader.started_over()) break;
        // Found to be Windows-1252 after lines with other bytes: every row again, each message once.
        engine.lines_reported = std::max(engine.lines_reported, finished_to);
        list.rows.clear();
        index = RecordIndex{};
        b.start(engine);
        continue;
      }
      if (reader.line_has_tab()) {
        untabbed.assign(raw);
        tabs_to_blanks(untabbed);
        raw = untabbed;
      }
      parts = split_tag_parts(raw);
      mark = index.take(parts);
    } catch (const Failure&) {
      break; // the index ends here, and the rows with it
    }
    // A record's lines follow its last "<record>"; without one, the previous record's end.
    if (mark == RecordMark::Start) {
      b.start(engine);
      continue;
    }
    apply_line(engine, b, parts);
    if (mark != RecordMark::End) continue;
    b.row.record = index.count;
    if (list.rows.empty()) engine.current_file_name = path;
    finish_row(engine, b, index.lines);
    finished_to = index.lines;
    list.rows.push_back(std::move(b.row));
    b.start(engine);
  }
  engine.lines_reported = reported_before;
  list.starts = std::move(index.starts);
  list.ends = std::move(index.ends);
  return list;
}

std::string row_date_text(const RecordRow& row, const LocaleNames& names) {
  if (row.date_value && is_yearless_date_value(row.date)) return yearless_date_text(*row.date_value);
  return row.date_value ? names.short_date(*row.date_value) : row.date;
}

int row_number_cell(const RecordRow& row, int grid_row, bool filtered) {
  return filtered ? row.record : grid_row + 1;
}

bool row_matches_filter(const RecordRow& row, const LocaleNames& names, std::string_view filter_lower) {
  if (filter_lower.empty()) return true;
  const auto has = [&](std::string_view text) {
    return to_lower(text).find(filter_lower) != std::string::npos;
  };
  return has(row.preview) || has(row_date_text(row, names)) || has(row.date) || has(row.group);
}

} // namespace dv
