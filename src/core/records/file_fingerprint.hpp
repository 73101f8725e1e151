#pragma once
// What a file was when it was read, so that a later write can tell whether someone changed it.
#include <cstdint>
#include <string_view>

namespace dv {

struct FileFingerprint {
  uint64_t size = 0;
  int64_t modified_ns = 0; // modification time
  uint64_t hash = 0;       // of the whole content
  bool operator==(const FileFingerprint&) const = default;
};

// A fast non-cryptographic hash of the bytes: a change that keeps size and time still shows.
uint64_t content_hash(std::string_view bytes);

} // namespace dv
