#pragma once
// The records of a file as the display reader takes them: each record's date, group, lead time and
// template, so that a test can see what a writer's record reads back as.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/text.hpp"
#include "core/engine/reader.hpp"

namespace dv::test {

struct ReadBack {
  Date date;
  bool no_date = true;
  std::string group;
  int lead = 0;
  std::string template_text; // its lines, each followed by "\n"
};

inline std::vector<ReadBack> read_back(Engine& engine, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = decode_text(bytes.str());
  std::vector<ReadBack> records;
  std::string template_text;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    tabs_to_blanks(line);
    const TagLineParts parts = split_tag_parts(line);
    if (parts.tag && equal_ignoring_case(parts.key, "record")) {
      begin_record(engine);
      template_text.clear();
    } else if (parts.tag && equal_ignoring_case(parts.key, "/record")) {
      const RecordState& r = engine.record;
      records.push_back({r.record_date, r.no_date, r.group, r.lead, template_text});
    } else if (!apply_record_tag(engine, parts)) {
      template_text.append(parts.line).append("\n");
    }
  }
  return records;
}

} // namespace dv::test
