// The line reader against a plain reference: the lines of the decoded text (without a leading byte
// order mark) split at CR LF, LF and CR, the same for every buffer size and for both ways of deciding the
// encoding.
#include <string>
#include <vector>

#include "core/base/text.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

using Lines = std::vector<std::string>;

Lines reference_lines(std::string_view text) {
  Lines lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Every line, beginning again when the reader starts over; checks the TAB flag on the way.
Lines read_all(dv::LineReader& reader) {
  Lines lines;
  std::string_view line;
  while (true) {
    if (!reader.next(line)) {
      if (!reader.started_over()) return lines;
      lines.clear();
      continue;
    }
    dv::fuzz::check(reader.line_has_tab() == (line.find('\t') != std::string_view::npos), "TAB flag");
    lines.emplace_back(line);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dv::fuzz::Input input(data, size);
  const size_t buffer_size = 1 + input.byte() % 64;
  const std::string_view bytes = input.rest();
  const bool utf8 = dv::is_valid_utf8(bytes);
  // A byte order mark at the start is no text.
  const std::string_view text = bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  const Lines expected = reference_lines(utf8 ? std::string(text) : dv::cp1252_to_utf8(text));
  const dv::Encoding encoding = utf8 ? dv::Encoding::Utf8 : dv::Encoding::Cp1252;

  for (const auto check : {dv::EncodingCheck::WholeFileFirst, dv::EncodingCheck::AsRead}) {
    for (const size_t buffer : {buffer_size, size_t{1} << 16}) {
      dv::LineReader reader;
      reader.set_buffer_size(buffer);
      reader.open_bytes(bytes, check);
      dv::fuzz::check(read_all(reader) == expected, "lines as the reference splits them");
      dv::fuzz::check(reader.encoding() == encoding, "encoding decision");
    }
  }
  return 0;
}
