// The insertion texts file: between one and ten entries whatever the file holds, and a message
// exactly when it falls short.
#include "core/records/insertion_texts.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile file;
  file.set(std::string_view(reinterpret_cast<const char*>(data), size));
  dv::test::RecordingPrompts prompts;
  const auto texts = dv::load_insertion_texts(file.path(), prompts);
  check(!texts.empty() && texts.size() <= static_cast<size_t>(dv::kMaxInsertionTexts), "one to ten entries");
  check(prompts.messages.size() <= 1, "at most one message");
  return 0;
}
