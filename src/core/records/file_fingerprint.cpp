#include "core/records/file_fingerprint.hpp"

#include <cstring>

namespace dv {

uint64_t content_hash(std::string_view bytes) {
  // Eight bytes a step: a record file of 15 MB is hashed on every checked write.
  constexpr uint64_t multiplier = 0x9E3779B97F4A7C15ull;
  uint64_t hash = 14695981039346656037ull ^ bytes.size();
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = (hash ^ word) * multiplier;
    hash ^= hash >> 32;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * 1099511628211ull;
  return hash;
}

} // namespace dv
