/*
 * Converts text between UTF-8 and Windows-1252, changes and compares case, and reads files line by
 * line as UTF-8. LineReader draws blocks from a file or from memory into one buffer, has
 * Utf8Validator judge the bytes, and cuts lines out of the buffer between begin_ and end_. The
 * judgement comes either from a first pass in start() or block by block in fill(), where a late
 * finding can send the reader back to the first line. Refilling moves the buffer's contents, so
 * positions are kept relative to begin_ across a refill. The stable keys at the end are
 * independent of the reader.
 */
#include "core/base/text.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {

namespace {

// Changes bytes in place, so the result has the length of the input; equal_ignoring_case relies on
// that. Only ASCII and the two-byte letters led by 0xC3 change: Ä (C3 84) becomes ä (C3 A4), while
// ß and ÿ stay, having no partner in this range.
template <bool Lower> std::string change_case(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      if (Lower && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
      if (!Lower && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      unsigned char d = static_cast<unsigned char>(out[i + 1]);
      // U+00C0..U+00DE upper, U+00E0..U+00FE lower, except the multiplication/division signs.
      if (Lower && d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      if (!Lower && d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
      // Steps over the second byte, which has been dealt with together with its lead byte.
      ++i;
    }
  }
  return out;
}

// Windows-1252 0x80..0x9F; 0 where undefined (kept as the C1 code point).
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Splits the code point into groups of six bits behind a lead byte: 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

} // namespace

std::string lf_line_ends(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // Takes the LF of a CR LF along, so the pair gives one line feed; CR CR LF gives two.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

std::string to_lower(std::string_view s) { return change_case<true>(s); }
std::string to_upper(std::string_view s) { return change_case<false>(s); }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  // Case conversion keeps the byte length, so texts of different sizes cannot be equal.
  if (a.size() != b.size()) return false;
  const auto lower_ascii = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  const auto lower_latin1 = [](unsigned char d) {
    return d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d;
  };
  for (size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Both lead bytes match, so the second bytes decide. If only one side has 0xC3, the comparison
    // below finds the difference.
    if (x == 0xC3 && y == 0xC3 && i + 1 < a.size()) {
      ++i;
      if (lower_latin1(static_cast<unsigned char>(a[i])) != lower_latin1(static_cast<unsigned char>(b[i])))
        return false;
    } else if (lower_ascii(x) != lower_ascii(y)) {
      return false;
    }
  }
  return true;
}

// State carries over between calls, so a character may be split across two pieces. An error is
// final: once ok is false, later bytes are counted but not examined.
void Utf8Validator::feed(const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n && ok; ++i) {
    const unsigned char c = p[i];
    if (pending == 0) {
      if (c < 0x80) {
        // Fast path over ASCII runs, sixteen bytes at a time (record files are mostly ASCII).
        uint64_t words[2];
        // Looks at the sixteen bytes after the current one; a high bit in either word leaves the
        // run to the byte-wise loop.
        while (i + 1 + sizeof words <= n) {
          std::memcpy(words, p + i + 1, sizeof words);
          if ((words[0] | words[1]) & 0x8080808080808080ull) break;
          i += sizeof words;
        }
        continue;
      }
      if (first_non_ascii == kNone) first_non_ascii = fed + i;
      // These limits hold for the next byte only. The special cases below narrow them to shut out
      // overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4); the leads C0
      // and C1 are refused outright as overlong.
      lower = 0x80, upper = 0xBF;
      if (c >= 0xC2 && c <= 0xDF)
        pending = 1;
      else if (c >= 0xE0 && c <= 0xEF) {
        pending = 2;
        if (c == 0xE0) lower = 0xA0;
        if (c == 0xED) upper = 0x9F;
      } else if (c >= 0xF0 && c <= 0xF4) {
        pending = 3;
        if (c == 0xF0) lower = 0x90;
        if (c == 0xF4) upper = 0x8F;
      } else
        ok = false;
    } else {
      if (c < lower || c > upper) ok = false;
      // Bytes after the second one have the full continuation range again.
      lower = 0x80, upper = 0xBF;
      --pending;
    }
  }
  fed += n;
}

bool is_valid_utf8(std::string_view bytes) {
  Utf8Validator v;
  v.feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return v.finish();
}

std::string decode_text(std::string_view bytes) {
  return is_valid_utf8(bytes) ? std::string(bytes) : cp1252_to_utf8(bytes);
}

// Every byte has a result, so this cannot fail. A byte above 0x7F grows to two or three bytes, for
// example 0x80 (the euro sign) to E2 82 AC.
std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out += ch;
    else if (c < 0xA0)
      append_utf8(out, kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : c);
    else
      append_utf8(out, c);
  }
  return out;
}

// Continuation bytes are masked but not checked, so the input should be valid UTF-8. A sequence
// cut off at the end gives one "?" for each of its remaining bytes.
std::string utf8_to_cp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int len;
    if (c < 0x80)
      cp = c, len = 1;
    else if ((c >> 5) == 6 && i + 1 < s.size())
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F), len = 2;
    else if ((c >> 4) == 14 && i + 2 < s.size())
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F), len = 3;
    else if ((c >> 3) == 30 && i + 3 < s.size())
      cp = 0x110000, len = 4;
    else
      cp = '?', len = 1;
    i += len;
    // ASCII and 0xA0..0xFF have the same numbers in both sets; what remains is looked up in the
    // table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    // Stays "?" unless a table entry matches. Undefined slots match their C1 code point, which
    // reverses what cp1252_to_utf8 does with them. Four-byte characters arrive as 0x110000, which
    // no entry equals, and so give a single "?".
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] == cp || (kCp1252High[k] == 0 && cp == static_cast<char32_t>(0x80 + k)))
        mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

std::string encode_text(std::string_view utf8, Encoding encoding) {
  return encoding == Encoding::Utf8 ? std::string(utf8) : utf8_to_cp1252(utf8);
}

LineReader::~LineReader() { close(); }

// Drops whichever source is in use, after which next() returns false. The encoding and the source
// size stay readable.
void LineReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  bytes_.reset();
}

std::FILE* open_regular_file(const std::string& path) {
  // Non-blocking, so that opening a FIFO without a writer returns at once; reads of a regular file
  // are never affected by the flag.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  // Tests the opened descriptor and not the name, so the answer concerns the very file that will
  // be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  // On success the stream owns the descriptor and the caller closes the stream; only on failure
  // must it be closed here.
  if (!file) ::close(fd);
  return file;
}

bool LineReader::open(const std::string& path, EncodingCheck check) {
  close();
  file_ = open_regular_file(path);
  if (!file_) return false;
  struct stat st;
  source_size_ = ::fstat(::fileno(file_), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
  start(check);
  return true;
}

void LineReader::open_bytes(std::string_view bytes, EncodingCheck check) {
  close();
  // Keeps a view and copies nothing.
  bytes_ = bytes;
  bytes_read_ = 0;
  source_size_ = bytes.size();
  start(check);
}

// Resets all reading state, so one reader can serve several sources in turn. A buffer that grew
// for a long line returns to the configured size.
void LineReader::start(EncodingCheck check) {
  buffer_.resize(buffer_size_);
  begin_ = end_ = buffer_offset_ = 0;
  eof_ = started_over_ = false;
  at_start_ = true;
  validator_ = Utf8Validator{};
  encoding_ = Encoding::Utf8;
  checking_ = check == EncodingCheck::AsRead;
  if (checking_) return;
  size_t got;
  // The first pass uses the line buffer as scratch space and stops at the first block with an
  // error.
  while (validator_.ok && (got = read_source(buffer_.data(), buffer_.size())) > 0)
    validator_.feed(reinterpret_cast<const unsigned char*>(buffer_.data()), got);
  // finish() also rejects a source that ends in the middle of a character.
  encoding_ = validator_.finish() ? Encoding::Utf8 : Encoding::Cp1252;
  // The pass has consumed the source, so the lines must be read from its beginning.
  rewind_source();
}

// Returns 0 when nothing more comes, which fill() takes as the end.
size_t LineReader::read_source(char* to, size_t count) {
  if (!bytes_) return std::fread(to, 1, count, file_);
  const size_t n = std::min(count, bytes_->size() - bytes_read_);
  if (n > 0) std::memcpy(to, bytes_->data() + bytes_read_, n);
  bytes_read_ += n;
  return n;
}

void LineReader::rewind_source() {
  if (file_) std::rewind(file_);
  bytes_read_ = 0;
}

// Feeds newly read bytes to the check. When the file proves not to be UTF-8, it is Windows-1252
// from the first byte on: lines still to come are decoded so, and lines already given out must be
// read again if any of them held a byte above 0x7F.
void LineReader::check_encoding(size_t from, size_t count) {
  if (count > 0) validator_.feed(reinterpret_cast<const unsigned char*>(buffer_.data() + from), count);
  // A count of 0 means the end of the source, where a character still incomplete makes the text
  // invalid.
  const bool utf8 = count > 0 ? validator_.ok : validator_.finish();
  // Valid so far with more to come: the question stays open.
  if (utf8 && count > 0) return;
  checking_ = false;
  if (utf8) return;
  encoding_ = Encoding::Cp1252;
  // The sum is the source offset of the first byte not yet given out. With 100 bytes given out, a
  // first non-ASCII byte at 40 forces a new start, while one at 120 does not.
  if (validator_.first_non_ascii < buffer_offset_ + begin_) start_over();
}

// Leaves the encoding at Windows-1252 and the checking off, so the second reading is not judged
// again.
void LineReader::start_over() {
  rewind_source();
  begin_ = end_ = buffer_offset_ = 0;
  eof_ = false;
  started_over_ = true;
  at_start_ = true;
}

// Moves the unread rest to the front and reads more; false when nothing more can come.
bool LineReader::fill() {
  if (eof_ || (!file_ && !bytes_)) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    buffer_offset_ += begin_;
    begin_ = 0;
  }
  // Still full after the move, so one unfinished line fills the whole buffer and needs more room.
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  const size_t got = read_source(buffer_.data() + end_, buffer_.size() - end_);
  if (got == 0) eof_ = true;
  if (checking_) {
    check_encoding(end_, got);
    // The new start has emptied the buffer, so the bytes just read must not be added to end_.
    if (started_over_) return false;
  }
  end_ += got;
  return got > 0;
}

// Index of the first CR or LF from `from` on (end_ when none), noting any TAB passed. Lines are
// short, so one pass beats a search per byte value: eight bytes at a time, stopping only at bytes
// below 0x0E (TAB, LF and CR all are).
size_t LineReader::find_line_end(size_t from) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  constexpr uint64_t kAdd = 0x7272727272727272ull; // 0x80 - 0x0E in every byte
  const char* data = buffer_.data();
  size_t i = from;
  while (i + sizeof(uint64_t) <= end_) {
    uint64_t word;
    std::memcpy(&word, data + i, sizeof word);
    // The high bit of each byte below 0x0E; no carry crosses bytes, so it is exact per byte.
    const uint64_t low = ~(((word & kLow7) + kAdd) | word) & kHighBits;
    if (low == 0) {
      i += sizeof word;
      continue;
    }
    // Turns the first flagged bit into a byte index: on a little-endian machine a flag in byte 2
    // is bit 23, and 23 / 8 = 2.
    i += (std::endian::native == std::endian::little ? std::countr_zero(low) : std::countl_zero(low)) / 8;
    if (data[i] == '\n' || data[i] == '\r') return i;
    if (data[i] == '\t') has_tab_ = true;
    // A TAB or another control byte does not end the line; the scan resumes right behind it.
    ++i;
  }
  for (; i < end_; ++i) {
    if (data[i] == '\n' || data[i] == '\r') return i;
    if (data[i] == '\t') has_tab_ = true;
  }
  return end_;
}

// False means the end or a new start; started_over() tells which.
bool LineReader::next(std::string_view& line) {
  if (!file_ && !bytes_) return false;
  // The caller has seen any start-over; reading goes on from the first line.
  started_over_ = false;
  if (at_start_) {
    at_start_ = false;
    // A byte order mark, which some editors put first, is no text of the first line.
    while (end_ - begin_ < 3 && fill()) {
    }
    if (started_over_) return false;
    if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, "\xEF\xBB\xBF", 3) == 0) begin_ += 3;
  }
  const auto deliver = [&](size_t length) {
    const std::string_view raw(buffer_.data() + begin_, length);
    if (encoding_ == Encoding::Cp1252) {
      converted_ = cp1252_to_utf8(raw);
      line = converted_;
    } else {
      line = raw;
    }
  };
  has_tab_ = false;
  size_t scan = begin_;
  while (true) {
    const size_t pos = find_line_end(scan);
    if (pos < end_) {
      // fill() may move the data, so the CR's place is kept as a distance from begin_. The next
      // round sees either the following byte or eof_ set, and a CR at the very end then counts as
      // a lone one.
      if (buffer_[pos] == '\r' && pos + 1 == end_ && !eof_) {
        // A CR at the end of the buffer: look at the next byte before deciding.
        const size_t offset = pos - begin_;
        fill();
        if (started_over_) return false;
        scan = begin_ + offset;
        continue;
      }
      const bool crlf = buffer_[pos] == '\r' && pos + 1 < end_ && buffer_[pos + 1] == '\n';
      deliver(pos - begin_);
      begin_ = pos + (crlf ? 2 : 1);
      return true;
    }
    // Everything up to here has been scanned, so after the refill the search goes on with the new
    // bytes only.
    const size_t offset = end_ - begin_;
    if (!fill()) {
      // Nothing left means the text ended with a line end: "a\n" gives one line, "a\nb" gives two.
      if (started_over_ || begin_ == end_) return false;
      deliver(end_ - begin_);
      begin_ = end_;
      return true;
    }
    scan = begin_ + offset;
  }
}

std::optional<TextFile> read_text_file(const std::string& path) {
  LineReader reader;
  if (!reader.open(path)) return std::nullopt;
  return read_text_file(reader);
}

// Takes the first false from next() as the end, so the reader should have been opened with
// WholeFileFirst.
TextFile read_text_file(LineReader& reader) {
  TextFile result;
  std::string_view line;
  while (reader.next(line)) result.lines.emplace_back(line);
  result.encoding = reader.encoding();
  return result;
}

std::string stable_key(std::initializer_list<std::string_view> parts) {
  // FNV-1a, 64 bits.
  uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](std::string_view text) {
    for (const char c : text) {
      // The cast keeps bytes above 0x7F from being sign-extended, so the key does not depend on
      // whether char is signed.
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  };
  bool first = true;
  for (const std::string_view part : parts) {
    // The separator keeps the parts apart: "ab", "c" and "a", "bc" feed different bytes to the
    // hash.
    if (!first) add("\n");
    first = false;
    add(part);
  }
  static const char kHex[] = "0123456789abcdef";
  std::string key(16, '0');
  // Fills from the right, four bits a digit, so leading zeros stay and the key has 16 digits.
  for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<size_t>(i)] = kHex[hash & 0xF];
  return key;
}

std::string stable_key(std::string_view text) { return stable_key({text}); }

} // namespace dv
