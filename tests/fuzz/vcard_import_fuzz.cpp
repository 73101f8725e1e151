// The address-book import: whatever the cards hold, every planned date becomes exactly one record
// of the target, and the target stays readable (no card text breaks its structure).
#include <string>

#include "core/engine/reader.hpp"
#include "core/records/vcard_import.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  // Both files are static and serve every input of the process, so each run has to set their
  // contents again before importing.
  static const dv::fuzz::MemoryFile source;
  static const dv::fuzz::DiskFile target;
  dv::fuzz::Input input(data, size);
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  dv::EntryFormat format;
  // The first four pieces become the format and request texts. None can contain a NUL, and those
  // the input lacks are empty.
  format.before = std::string(input.piece());
  format.after = std::string(input.piece());
  engine.birthday_formats = std::vector<dv::EntryFormat>{format};
  dv::VcardImportRequest request;
  request.source = source.path();
  request.target = target.path();
  request.selected_format = 0;
  request.yearless_text = std::string(input.piece());
  request.anniversary_text = std::string(input.piece());
  source.set(input.rest());
  // Without emptying it, records imported for an earlier input would be counted below.
  target.set("");

  const dv::VcardPlan plan = dv::plan_vcard_import(engine, request);
  const dv::VcardImportResult result = dv::import_vcard(engine, request, plan);
  check(prompts.messages.size() == (result.ok ? 0u : 1u), "a stop shows one message, success none");
  std::vector<int> starts, ends;
  // The records are counted from the written file, independently of the number the import reports.
  const long long records = dv::index_records(engine, target.path(), starts, ends);
  // After a stop the count must be 0, so a failed import may not leave some of its records behind.
  check(records == (result.ok ? result.imported : 0), "every imported date is one record");
  check(!result.ok || result.imported == static_cast<long long>(plan.records.size()),
        "every planned date is imported");
  return 0;
}
