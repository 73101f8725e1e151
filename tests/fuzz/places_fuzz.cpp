// The place list: places read up to the first fault, one message for a fault and none otherwise.
#include <cmath>

#include "core/astro/places.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  // Gives a buffer of 1 to 32 bytes, for example 9 for a byte of 40, so that lines longer than the
  // buffer occur even in small inputs.
  const size_t buffer_size = 1 + input.byte() % 32;
  dv::LineReader lines;
  lines.set_buffer_size(buffer_size);
  lines.open_bytes(input.rest());
  dv::test::RecordingPrompts prompts;
  dv::PlacesTable table;
  const bool ok = dv::read_places(table, lines, prompts);
  check(table.place_count >= 0 && table.place_count <= dv::kMaxPlaces, "at most 100 places");
  check(prompts.messages.size() == (ok ? 0u : 1u), "one message for a fault, none otherwise");
  // Places count from 1, so the last index is place_count itself. The loop does not depend on ok:
  // places read before a fault must hold usable numbers too.
  for (int i = 1; i <= table.place_count; ++i) {
    const dv::Place& p = table.places[static_cast<size_t>(i)];
    for (const auto* field : {&p.longitude_degrees, &p.latitude_degrees, &p.gmt_difference, &p.height})
      check(!std::isnan(dv::field_number(*field)), "place fields give numbers");
  }
  return 0;
}
