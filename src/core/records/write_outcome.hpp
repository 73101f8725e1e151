#pragma once
// What a write of a record file ended in, for the message that reports it.
#include <string>

namespace dv {

struct WriteOutcome {
  bool ok = true;
  std::string reason;   // the failing step's system error text
  std::string message;  // when set, the whole text to show instead of the generic one
  bool changed = false; // refused because the file is no longer what the caller read
  explicit operator bool() const { return ok; }
};

} // namespace dv
