#pragma once
// The address of a WebDAV collection (a calendar, an address book) and which addresses a server's
// listing may name inside it. Requests only ever go to a path inside the collection, on its own
// scheme, host and port, so that the password and our writes never reach anything else.
#include <optional>
#include <string>
#include <string_view>

namespace dv {

struct CollectionAddress {
  std::string scheme; // lower case: "https" or "http"
  std::string host;   // lower case; an IPv6 address without its brackets
  int port = 0;       // the scheme's default port when the address names none
  std::string path;   // percent-encoded in one spelling, dot segments removed, ending in "/"
};

// The address of `url` (scheme://[user@]host[:port]/path), with "/" added to its path; nothing for
// anything else, a query or a fragment included.
std::optional<CollectionAddress> parse_collection_address(std::string_view url);

// The path (percent-encoded, dot segments removed) of what `href` names, resolved against the
// collection, when it has the collection's scheme, host and port; nothing for a query or fragment.
std::optional<std::string> same_origin_path(const CollectionAddress& collection, std::string_view href);

// The path (percent-encoded) of what `href` names, resolved against the collection, when it lies
// inside the collection: the same scheme, host and port, and a path below the collection's own.
// Percent-encoded unreserved characters count as themselves, so "%2e%2e" is a ".." segment;
// escapes are compared in upper case, blanks and bytes beyond ASCII as their escapes.
// Nothing for the collection itself, for a query or fragment and for anything outside.
std::optional<std::string> path_inside_collection(const CollectionAddress& collection, std::string_view href);

} // namespace dv
