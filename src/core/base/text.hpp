#pragma once
// Text helpers: blanks, case, and the two encodings record files come in (UTF-8, Windows-1252).
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

enum class Encoding { Utf8, Cp1252 };

// Leading and trailing blanks (spaces only) removed.
inline std::string_view trim_blanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}
// Lower case for ASCII and the Latin-1 letters of UTF-8 text (Ä to ä).
std::string to_lower(std::string_view utf8);
// Upper case likewise.
std::string to_upper(std::string_view utf8);
// Whether both are equal after to_lower, without building the lower-case texts.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// CR LF and a lone CR become "\n", for terminals and Unix tools.
std::string lf_line_ends(std::string_view text);

bool is_valid_utf8(std::string_view bytes);
std::string cp1252_to_utf8(std::string_view bytes);
// The record-file rule for text of unknown encoding: UTF-8 when valid, else Windows-1252.
std::string decode_text(std::string_view bytes);
// Characters Windows-1252 cannot hold become "?".
std::string utf8_to_cp1252(std::string_view utf8);
// Text as it goes into a file of the given encoding.
std::string encode_text(std::string_view utf8, Encoding encoding);

// Incremental UTF-8 validation over consecutive pieces of one text.
struct Utf8Validator {
  static constexpr size_t kNone = static_cast<size_t>(-1);
  void feed(const unsigned char* p, size_t n);
  bool finish() const { return ok && pending == 0; }

  int pending = 0; // continuation bytes still expected
  unsigned char lower = 0x80, upper = 0xBF;
  bool ok = true;
  size_t fed = 0;                 // bytes fed so far
  size_t first_non_ascii = kNone; // offset of the first byte above 0x7F
};

// How a LineReader learns whether a file is UTF-8.
enum class EncodingCheck {
  WholeFileFirst, // a first pass over the whole file, before the first line
  AsRead,         // while reading; see LineReader::started_over
};

// Reads a text file line by line without holding it whole: CR LF, LF and a lone CR end a line,
// the last line need not end. Lines come as UTF-8; a file that is not valid UTF-8 is read as
// Windows-1252 (found by a first pass over the file).
class LineReader {
public:
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool open(const std::string& path, EncodingCheck check = EncodingCheck::WholeFileFirst);
  // Reads bytes held in memory as if they were a file; they must outlive the reading.
  void open_bytes(std::string_view bytes, EncodingCheck check = EncodingCheck::WholeFileFirst);
  // The size of the buffer the next open starts with (64 KiB). Lines longer than it grow it;
  // tests make it small so that short inputs reach its edges.
  void set_buffer_size(size_t bytes) { buffer_size_ = bytes > 0 ? bytes : 1; }
  // The view stays valid until the next call.
  bool next(std::string_view& line);
  // Whether the line last returned holds a TAB (found by the same scan that finds its end).
  bool line_has_tab() const { return has_tab_; }
  // Final once the file is read to its end (with EncodingCheck::AsRead).
  Encoding encoding() const { return encoding_; }
  // EncodingCheck::AsRead saves the first pass: the file counts as UTF-8 until a byte shows it is
  // not. Lines given out until then were ASCII unless this is true: next() then returned false,
  // and the reader begins again at the first line as Windows-1252; the caller undoes what it did
  // with the lines read so far.
  bool started_over() const { return started_over_; }
  // The size in bytes of what is being read, as it was when opened.
  size_t source_size() const { return source_size_; }
  void close();

private:
  void start(EncodingCheck check);
  size_t read_source(char* to, size_t count);
  void rewind_source();
  bool fill();
  size_t find_line_end(size_t from);
  void check_encoding(size_t from, size_t count);
  void start_over();
  std::FILE* file_ = nullptr;
  // Set when reading from memory instead of file_.
  std::optional<std::string_view> bytes_;
  size_t bytes_read_ = 0;
  size_t source_size_ = 0;
  size_t buffer_size_ = 1 << 16;
  bool checking_ = false; // AsRead and not yet decided
  Utf8Validator validator_;
  size_t buffer_offset_ = 0; // file offset of buffer_[0]
  bool started_over_ = false;
  bool at_start_ = true; // the first line is next: a byte order mark may come first
  std::vector<char> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
  Encoding encoding_ = Encoding::Utf8;
  bool has_tab_ = false;
  std::string converted_;
};

// The file opened for reading in binary mode, or nothing unless it is a regular file: a FIFO would
// block the reader and a device such as /dev/zero never ends.
std::FILE* open_regular_file(const std::string& path);

struct TextFile {
  std::vector<std::string> lines;
  Encoding encoding = Encoding::Utf8;
};

// Whole small files (lists, settings files). Nothing when the file cannot be opened.
std::optional<TextFile> read_text_file(const std::string& path);
// The same from an opened reader, to its end.
TextFile read_text_file(LineReader& reader);

// A short key of a text, the same across runs and builds (unlike std::hash): 16 hex digits.
std::string stable_key(std::string_view text);
// The key of the parts joined by line feeds, without joining them: a display build asks for one
// per due entry.
std::string stable_key(std::initializer_list<std::string_view> parts);

} // namespace dv
