/*
 * Brings addresses into one spelling and then decides by plain comparison whether a reference
 * stays within a collection. parse_collection_address splits an address into scheme, authority and
 * path; same_origin_path resolves a reference against the result, and path_inside_collection adds
 * the test for the path prefix. Both ways run normalised_path before without_dot_segments, so that
 * an escaped dot is already a dot when segments are removed. A part that cannot be read ends the
 * work with an empty optional.
 */
#include "core/base/collection_address.hpp"

#include <cctype>
#include <vector>

namespace dv {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char beyond ASCII
  // can have.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// A path in one spelling: percent-encoded unreserved characters decoded (they mean the same
// unencoded, and a server may decode them before it walks the path), other escapes in upper case,
// and what a path cannot hold as it is (blanks, bytes beyond ASCII) encoded. Nothing for a broken
// percent sign.
std::optional<std::string> normalised_path(std::string_view path) {
  static const char* const kHex = "0123456789ABCDEF";
  const auto encode = [](std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
  };
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (c != '%') {
      if (c <= 0x20 || c >= 0x7F ||
          std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos)
        encode(out, c);
      else
        out += static_cast<char>(c);
      continue;
    }
    // Two characters must follow the percent sign; this also keeps the reads below inside the
    // path.
    if (i + 2 >= path.size()) return std::nullopt;
    const int high = hex_value(path[i + 1]), low = hex_value(path[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const auto decoded = static_cast<unsigned char>(high * 16 + low);
    // "%7e" becomes "~", while "%2f" becomes "%2F" and so does not turn into a separator.
    if (unreserved(decoded))
      out += static_cast<char>(decoded);
    else
      encode(out, decoded);
    i += 2;
  }
  return out;
}

// An absolute path with its "." and ".." segments applied; ".." above the root stays at the root.
std::string without_dot_segments(std::string_view path) {
  std::vector<std::string_view> segments;
  // Skips the leading slash, which the path must have. A start at path.size() still gives one
  // round, so "/a/" yields "a" and an empty segment that keeps the final slash.
  size_t at = 1;
  bool folder = false;
  while (at <= path.size()) {
    size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(at, end - at);
    // Only the last round's value counts: it is true when the path ends in a dot segment, which
    // names a folder, so "/a/b/.." becomes "/a/".
    folder = end < path.size() || segment == "." || segment == "..";
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (segment != ".") {
      segments.push_back(segment);
    }
    at = end + 1;
  }
  std::string out;
  for (size_t i = 0; i < segments.size(); ++i) {
    out += '/';
    out += segments[i];
  }
  if (out.empty() || (folder && !segments.empty() && !segments.back().empty())) out += '/';
  return out;
}

int default_port(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

struct Authority {
  std::string host;
  int port = 0;
};

// host[:port] after any user part; nothing when the port is no number.
std::optional<Authority> parse_authority(std::string_view text, std::string_view scheme) {
  // The last @ ends the user part, so a user name may hold one itself.
  if (const size_t at = text.rfind('@'); at != std::string_view::npos) text.remove_prefix(at + 1);
  Authority a;
  std::string_view port;
  // An IPv6 address holds colons of its own, so its port is looked for only after the closing
  // bracket.
  if (text.starts_with('[')) {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    a.host = lower(text.substr(1, close - 1));
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
    if (!rest.empty()) port = rest.substr(1);
  } else {
    const size_t colon = text.find(':');
    a.host = lower(text.substr(0, colon));
    if (colon != std::string_view::npos) port = text.substr(colon + 1);
  }
  if (a.host.empty()) return std::nullopt;
  // "host" and "host:" both get the scheme's port here, which makes them equal to an address that
  // spells it out.
  if (port.empty()) {
    a.port = default_port(scheme);
    return a;
  }
  // Five digits at most keep the number below within an int; 99999 is then refused by the range
  // check.
  if (port.size() > 5) return std::nullopt;
  for (const char c : port) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    a.port = a.port * 10 + (c - '0');
  }
  if (a.port == 0 || a.port > 65535) return std::nullopt;
  return a;
}

// "scheme:" at the start of a reference: letters first, then letters, digits, "+", "-", ".".
std::optional<std::string> scheme_of(std::string_view ref) {
  const size_t colon = ref.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(ref[0])))
    return std::nullopt;
  for (const char c : ref.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  if (ref.find('/') < colon) return std::nullopt;
  return lower(ref.substr(0, colon));
}

} // namespace

std::optional<CollectionAddress> parse_collection_address(std::string_view url) {
  const auto scheme = scheme_of(url);
  if (!scheme || (*scheme != "https" && *scheme != "http")) return std::nullopt;
  // Lower case leaves the length unchanged, so the scheme's size plus one skips the colon as well.
  std::string_view rest = url.substr(scheme->size() + 1);
  if (!rest.starts_with("//") || rest.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  rest.remove_prefix(2);
  const size_t slash = rest.find('/');
  const auto authority = parse_authority(rest.substr(0, slash), *scheme);
  if (!authority) return std::nullopt;
  const std::string_view path = slash == std::string_view::npos ? "/" : rest.substr(slash);
  const auto decoded = normalised_path(path);
  if (!decoded) return std::nullopt;
  std::string clean = without_dot_segments(*decoded);
  // Later appending and prefix tests rely on this slash: "/cal/" is no prefix of "/calendar/x".
  if (!clean.ends_with('/')) clean += '/';
  return CollectionAddress{*scheme, authority->host, authority->port, clean};
}

std::optional<std::string> same_origin_path(const CollectionAddress& collection, std::string_view href) {
  if (href.empty() || href.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  std::string path;
  // A relative name with an early colon, such as "a:b.ics", reads as scheme "a" and gives nothing.
  if (const auto scheme = scheme_of(href)) {
    if (*scheme != collection.scheme) return std::nullopt;
    std::string_view rest = href.substr(scheme->size() + 1);
    if (!rest.starts_with("//")) return std::nullopt;
    // With its scheme removed the reference goes through the "//" branch below.
    href = rest;
  }
  if (href.starts_with("//")) {
    href.remove_prefix(2);
    const size_t slash = href.find('/');
    const auto authority = parse_authority(href.substr(0, slash), collection.scheme);
    if (!authority || authority->host != collection.host || authority->port != collection.port ||
        slash == std::string_view::npos)
      return std::nullopt;
    path = href.substr(slash);
  } else if (href.starts_with('/')) {
    path = href;
  } else {
    // The collection's path is already normalised, and normalising it again changes nothing.
    path = collection.path + std::string(href);
  }
  const auto decoded = normalised_path(path);
  if (!decoded) return std::nullopt;
  return without_dot_segments(*decoded);
}

std::optional<std::string> path_inside_collection(const CollectionAddress& collection,
                                                  std::string_view href) {
  auto path = same_origin_path(collection, href);
  // The size test shuts out the collection itself; "/cal/../x" has become "/x" by now and fails
  // the prefix test.
  if (path && (path->size() <= collection.path.size() || !path->starts_with(collection.path))) path.reset();
  return path;
}

} // namespace dv
