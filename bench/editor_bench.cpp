// Record editor benchmark: the preview update per keystroke on a 10-line template with sun and age
// placeholders, and "Speichern" of one record in the middle of a 100,000-record file against a
// copy of that file made the same safe way (temporary file, flush, rename). Not a test; run by hand:
//   editor_bench [folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_prompts.hpp"
#include "core/records/record_editor.hpp"
#include "core/records/record_file_writer.hpp"

namespace {

using Clock = std::chrono::steady_clock;
// The steady clock never goes backwards, so a change of the system time during a run cannot
// distort a measurement.
double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's list keeps the order of the runs. An even count gives the
// upper of the two middle values, and the list must not be empty. With the seven runs below it
// picks index 3, the fourth smallest.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The last line has no line end, so text appended to the template lengthens that line and the
// count stays at ten.
const char* const kTemplate = "Anna hat am <event_dddd>, <event_d.mmmm> Geburtstag\n"
                              "sie wird <years_after_date> Jahre alt (<days_before_event_text>)\n"
                              "geboren am <dd.mm.yyyy>, ein <dddd>\n"
                              "Sonnenaufgang <sunrise>, Sonnenuntergang <sunset>\n"
                              "Tageslänge <length_of_day_long>\n"
                              "Dämmerung <dawn1> bis <dusk1>\n"
                              "<full_years_after_date> volle Jahre, <months_after_date> Monate\n"
                              "Woche <event_ww> im Quartal <event_q>\n"
                              "noch <weeks_before_event> Wochen\n"
                              "Geschenk besorgen!";

// A file of `count` yearly records of six lines each.
void write_file(const std::string& path, int count) {
  // Binary mode, so the line ends reach the file exactly as written below.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // Counting from 1 makes record i the one of "Person i". The date numbers cycle through 20000 to
  // 44999: record 1 gets 20001, record 25000 gets 20000 again.
  for (int i = 1; i <= count; ++i)
    std::fprintf(f,
                 "\r\n<record>\r\n<date=%d>\r\n<active_before=14>\r\n<group=Geburtstage>\r\n"
                 "Person %d hat am <event_d.mmmm> Geburtstag (<years_after_date>)\r\n</record>\r\n",
                 20000 + i % 25000, i);
  std::fclose(f);
}

} // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1
                                           ? std::filesystem::path(argv[1])
                                           : std::filesystem::temp_directory_path() / "dorvalen_editor_bench";
  std::filesystem::create_directories(folder);
  dv::Settings settings;
  // The sun placeholders of the template depend on a place and a time zone.
  settings.longitude_degree = 12;
  settings.longitude_direction = "O";
  settings.latitude_degree = 48;
  settings.latitude_direction = "N";
  settings.diff_to_gmt = "1";
  dv::bench::SilentPrompts prompts;
  dv::Engine engine(settings, prompts);
  // A fixed day keeps ages and remaining days, and so the work per preview, the same whenever the
  // benchmark runs.
  engine.reference_date = dv::make_date(2024, 6, 15);
  engine.group_list = {"", "Geburtstage"};
  dv::MemoryRegistry registry;
  registry.registry_create_key(dv::kProgramKey, dv::kProgramKeyClass);

  // Preview: one update per keystroke while the last line grows.
  {
    const std::string path = (folder / "preview.dvx").string();
    write_file(path, 1);
    // Built before the clock starts, so loading the file is not part of the time per update.
    dv::RecordEditor editor(engine, registry, path, 1);
    editor.values().date = "12.05.1970";
    const std::string base = kTemplate;
    const int updates = 200000;
    size_t length = 0;
    const auto start = Clock::now();
    for (int i = 0; i < updates; ++i) {
      // The tail grows from 0 to 39 letters and then starts over, so two updates in a row never
      // see the same text.
      editor.values().text = base + std::string(static_cast<size_t>(i % 40), 'x');
      // Adding up the sizes makes use of each result and yields the average length printed below.
      length += editor.preview().text->size();
    }
    const double s = seconds_since(start);
    std::printf("preview: %d updates of a 10-line template in %.3f s = %.2f us per update (%zu chars)\n",
                updates, s, s / updates * 1e6, length / updates);
  }

  // Speichern of the middle record against copying the file.
  {
    const int records = 100000;
    const std::string path = (folder / "big.dvx").string();
    const std::string copy = (folder / "copy.dvx").string();
    write_file(path, records);
    std::vector<double> saves, copies, plain_copies;
    for (int run = 0; run < 7; ++run) {
      // A new editor per run starts from the file as the previous save left it. It is built before
      // the clock starts, so only save() is timed.
      dv::RecordEditor editor(engine, registry, path, records / 2);
      // The run number makes each save write a text that differs from the one before.
      editor.values().text = "geändert " + std::to_string(run);
      auto start = Clock::now();
      if (editor.save() != dv::EditorResult::Written) std::printf("save failed\n");
      saves.push_back(seconds_since(start));
      // Copied right after the save, so both times come from a file of the same size under similar
      // load.
      start = Clock::now();
      if (!dv::copy_record_file(path, copy)) std::printf("copy failed\n");
      copies.push_back(seconds_since(start));
      start = Clock::now();
      // The copy already exists from the step above; without overwrite_existing this call would
      // throw.
      std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
      plain_copies.push_back(seconds_since(start));
    }
    // A ratio above 1 means that saving takes longer than copying: 30 ms against 20 ms gives 1.50.
    std::printf("save of record %d of %d (%.1f MB): median %.1f ms, best %.1f ms; copy of the file: median "
                "%.1f ms, best %.1f ms; ratio of medians %.2f\n",
                records / 2, records, std::filesystem::file_size(path) / 1e6, median(saves) * 1e3,
                *std::min_element(saves.begin(), saves.end()) * 1e3, median(copies) * 1e3,
                *std::min_element(copies.begin(), copies.end()) * 1e3, median(saves) / median(copies));
    std::printf("plain copy without flush (std::filesystem::copy_file): median %.1f ms\n",
                median(plain_copies) * 1e3);
  }
  std::filesystem::remove_all(folder);
  // One counted message is enough for exit code 1, since a message means that a call did not run
  // through quietly.
  return prompts.count == 0 ? 0 : 1;
}
