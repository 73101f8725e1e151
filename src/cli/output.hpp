#pragma once
// What dorvalen-cli writes, always by length: record texts may hold NUL bytes, at which the C
// string functions would stop and lose the rest.
#include <cstdio>
#include <string_view>

namespace dv::cli {

inline void write_to(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}
inline void print(std::string_view text) { write_to(stdout, text); }
inline void print_line(std::string_view text) {
  print(text);
  print("\n");
}

} // namespace dv::cli
