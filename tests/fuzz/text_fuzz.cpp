// Text conversions: Windows-1252 to UTF-8 and back, piecewise UTF-8 validation, and case rules
// that must agree with each other (groups are matched by one and sorted by the other).
#include <string>

#include "core/base/text.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  const size_t piece = 1 + input.byte() % 16;
  const std::string_view bytes = input.rest();

  const std::string utf8 = dv::cp1252_to_utf8(bytes);
  check(dv::is_valid_utf8(utf8), "Windows-1252 decodes to valid UTF-8");
  check(dv::utf8_to_cp1252(utf8) == bytes, "Windows-1252 round trip");

  dv::Utf8Validator validator;
  for (size_t at = 0; at < bytes.size(); at += piece)
    validator.feed(reinterpret_cast<const unsigned char*>(bytes.data() + at),
                   std::min(piece, bytes.size() - at));
  const bool valid = dv::is_valid_utf8(bytes);
  check(validator.finish() == valid, "piecewise validation agrees with the whole");

  if (valid) {
    const std::string lower = dv::to_lower(bytes), upper = dv::to_upper(bytes);
    check(dv::is_valid_utf8(lower) && dv::is_valid_utf8(upper), "case change keeps UTF-8 valid");
    check(dv::equal_ignoring_case(bytes, lower) && dv::equal_ignoring_case(bytes, upper),
          "equal ignoring case to its own lower and upper case");
    check(dv::to_lower(upper) == lower, "lower case of upper case");
  }
  const std::string lf = dv::lf_line_ends(bytes);
  check(lf.find('\r') == std::string::npos, "no CR left after lf_line_ends");
  return 0;
}
