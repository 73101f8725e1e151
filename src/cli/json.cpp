/*
 * Turns texts, lists of texts and dates into JSON pieces, which the commands join into whole
 * documents themselves.
 */
#include "cli/json.hpp"

#include <cstdio>

namespace dv::cli {

std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character below; unsigned, it is copied unchanged.
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      } else {
        out += ch;
      }
    }
  }
  return out + "\"";
}

std::string json_string_array(const std::vector<std::string>& texts) {
  std::string out = "[";
  // The separator precedes every element but the first.
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + json_string(texts[i]);
  return out + "]";
}

std::string iso_date(Date d) {
  const Ymd p = to_ymd(d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
  return buf;
}

} // namespace dv::cli
