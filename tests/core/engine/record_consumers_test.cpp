// The example data and the fuzz corpora read by the record parser and by the consumers that read
// records their own way: where they take the same lines, they find the same records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/record_list.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> sample_files() {
  std::vector<fs::path> files;
  const fs::path resources(DORVALEN_RESOURCE_DIR);
  for (const char* name : {"beispiel.dvx", "namenstage.dvx"}) files.push_back(resources / name);
  for (const char* corpus : {"record_reader", "record_list", "month", "editor", "vcard_import"}) {
    const fs::path folder = resources.parent_path() / "tests" / "fuzz" / "corpus" / corpus;
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class RecordConsumers : public test::EngineTest {};

TEST_F(RecordConsumers, FindTheSameRecordsInTheSamples) {
  engine.group_list = {"", "Geburtstage", "Termine", "Namenstage"};
  const auto files = sample_files();
  ASSERT_GT(files.size(), 100u);
  int compared = 0;
  for (const fs::path& sample : files) {
    SCOPED_TRACE(sample.string());
    const std::string path = write("main.dvx", bytes_of(sample));
    const ParsedFile parsed = parse_record_file(path, RecordParser(engine.group_list, 0, true));

    // The record index: each record the parser ends, at the lines the index gives.
    std::vector<int> starts, ends;
    const int indexed = index_records(engine, path, starts, ends);
    const int records = static_cast<int>(parsed.records.size());
    if (parsed.stopped_at == 0) {
      EXPECT_EQ(records, indexed);
    }
    for (int i = 0; i < std::min(records, indexed); ++i) {
      EXPECT_EQ(parsed.records[i].first_line, starts[i + 1]) << "record " << i + 1;
      EXPECT_EQ(parsed.records[i].last_line, ends[i + 1]) << "record " << i + 1;
    }

    // The record list: the date column holds the record's date line.
    const RecordList list = load_record_list(engine, path);
    for (size_t i = 0; i < std::min(parsed.records.size(), list.rows.size()); ++i) {
      const Record& r = parsed.records[i];
      if (r.first_line == 0) continue; // the list starts a fresh row after an end mark
      EXPECT_EQ(list.rows[i].date, r.date.kind == RecordDate::Kind::None ? "" : r.date.text)
          << "record " << i + 1;
      ++compared;
    }

    // The display's linked files.
    engine.data_files.assign(2, "");
    engine.data_files[1] = path;
    engine.data_file_count = 1;
    read_data_file(engine, path);
    const std::vector<std::string> read(engine.data_files.begin(),
                                        engine.data_files.begin() + engine.data_file_count + 1);
    EXPECT_EQ(linked_files(path), read);
  }
  EXPECT_GT(compared, 1000);
}

} // namespace
} // namespace dv
