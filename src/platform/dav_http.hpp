#pragma once
// The HTTP side of CalDAV and CardDAV: one session per run against one collection. It only talks
// to https (or http to this machine), checks certificates as usual, follows no redirect, and sends
// the login only with requests inside the configured collection. A run has a deadline on top of
// the silence limit of each request, and a reply body larger than the limit is an error.
// Construct and use a session in one thread; another may stop it through the flag it was given.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/collection_address.hpp"
#include "core/base/language.hpp"

namespace dv {

struct DavAccount {
  std::string url; // the collection
  std::string user;
  std::string password; // never printed or logged
};

struct DavLimits {
  std::chrono::milliseconds silence{20000}; // without a byte, a request fails
  std::chrono::milliseconds run{120000};    // for the whole session, from its construction
  qint64 body_bytes = 8 << 20;              // the largest reply body taken
};

struct DavReply {
  // Outside: the request would have left the collection and was not sent.
  enum class Failure { None, Network, Silent, Deadline, TooLarge, Stopped, Outside };
  Failure failure = Failure::None;
  int status = 0;     // the HTTP status; 0 without a reply
  QString error_text; // the network's own words, for Failure::Network
  QByteArray body;    // at most DavLimits::body_bytes
  bool ok() const { return failure == Failure::None && status >= 200 && status < 300; }
};

// A <response> of a multistatus body, its href checked against the collection.
struct DavResource {
  std::string path;                        // inside the collection, percent-encoded; the
                                           // collection's own path for the collection
  std::string etag;                        // getetag
  std::string data;                        // calendar-data or address-data
  std::vector<std::string> resource_types; // local names in resourcetype: "collection", "calendar"…
  std::vector<std::string> components;     // names of supported-calendar-component-set
};

struct DavListing {
  std::vector<DavResource> resources; // the collection itself among them when its href was listed
  int foreign = 0;                    // responses naming anything outside the collection, skipped
};

// The message of a failed request, in English with a nonzero language offset: a refused login, a
// refused access, a missing collection, silence, the deadline, a reply too large, HTTP status.
std::string dav_failure_text(const DavReply& reply, Language language);

// "3 fremde Adressen übergangen"; empty for none.
std::string foreign_hrefs_text(int count, Language language);

class DavSession {
public:
  // An address the core's address rules refuse makes a session that is not valid(). Once `stop`
  // (when given; it must outlive the session) is set, the request under way and every later one
  // end with Failure::Stopped.
  explicit DavSession(const DavAccount& account, const DavLimits& limits = {},
                      const std::atomic<bool>* stop = nullptr);
  bool valid() const { return collection_.has_value(); }
  const CollectionAddress& collection() const { return *collection_; }

  // PROPFIND of the collection with `depth` ("0" or "1") and an XML body.
  DavReply propfind(const QByteArray& depth, const QByteArray& body);
  // REPORT of the collection, Depth 1 unless told (sync-collection takes 0).
  DavReply report(const QByteArray& body, const QByteArray& depth = "1");
  // PUT of a resource at `path` (inside the collection, as a listing or path_inside_collection
  // gives it; any other is not sent): with
  // If-None-Match: * when `etag` is empty, else If-Match: etag.
  DavReply put(const std::string& path, const QByteArray& body, const QByteArray& content_type,
               const std::string& etag);
  // DELETE with If-Match: etag.
  DavReply remove(const std::string& path, const std::string& etag);

  // The responses of a multistatus body; nothing when it is no well-formed multistatus.
  std::optional<DavListing> parse_multistatus(const QByteArray& body) const;

private:
  DavReply send(const std::string& path, const QByteArray& verb, const QByteArray& body,
                const std::vector<std::pair<QByteArray, QByteArray>>& headers);

  std::optional<CollectionAddress> collection_;
  QByteArray authorization_;
  DavLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  const std::atomic<bool>* stop_;
  std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace dv
