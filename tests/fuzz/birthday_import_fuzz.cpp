// The birthday import: every birthday it reports is one record in the target, success comes without
// a message (but for notes on NUL bytes) and a stop with exactly one.
#include <string>

#include "core/engine/reader.hpp"
#include "core/records/birthday_import.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile source;
  static const dv::fuzz::DiskFile target;
  dv::fuzz::Input input(data, size);
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  const bool two_names = input.byte() % 2 == 1;
  dv::EntryFormat format;
  format.before = std::string(input.piece());
  format.after = std::string(input.piece());
  engine.birthday_formats = std::vector<dv::EntryFormat>{format};
  dv::ImportRequest request{source.path(), target.path(), two_names, 0, std::string(input.piece()), 0};
  source.set(input.rest());
  target.set("");

  const dv::ImportResult result = dv::import_birthdays(engine, request);
  // A NUL byte only ends its field, with a note: the import goes on.
  size_t notes = 0;
  for (const auto& m : prompts.messages) notes += m.text.rfind("Nullzeichen", 0) == 0;
  check(prompts.messages.size() - notes == (result.ok ? 0u : 1u), "a stop shows one message, success none");
  std::vector<int> starts, ends;
  check(dv::index_records(engine, target.path(), starts, ends) == result.imported,
        "every imported birthday is one record");
  return 0;
}
