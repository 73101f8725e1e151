// Template expansion for any record date, event date and reference date: a result, or nothing
// after exactly one syntax message.
#include "core/engine/expand.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts, input.byte() % 2 ? dv::english_names() : dv::german_names());
  // Dates across the whole supported range, most near the reference date.
  const bool wide = input.byte() % 4 == 0;
  engine.reference_date = wide ? dv::Date(input.in_range(dv::kFirstSerial, dv::kLastSerial))
                               : dv::make_date(2000, 1, 1) + input.in_range(0, 40 * 366);
  dv::Date record_date = engine.reference_date - input.in_range(-400, 40000);
  if (!dv::in_range(record_date)) record_date = engine.reference_date;
  dv::Date event_date = record_date + input.in_range(0, 400);
  if (!dv::in_range(event_date)) event_date = record_date;
  const std::string_view text = input.rest();

  const std::string out = dv::expand_template(engine, text, record_date, event_date);
  check(prompts.messages.size() <= 1, "at most one message");
  if (!prompts.messages.empty()) check(out.empty(), "nothing expanded after a syntax message");
  if (text.find('<') == std::string_view::npos && text.find('>') == std::string_view::npos)
    check(out == text, "text without brackets stays as it is");
  return 0;
}
