/*
 * Reads a CardDAV address book in two stages: list tells which cards exist or changed, and fetch
 * gets the contents of the cards asked for. Listing first checks that the collection is an address
 * book, then tries sync-collection from the given token, and falls back to a plain PROPFIND when
 * the server does not offer that. Both stages share one session and so one deadline, which runs
 * from construction. A result without a value means failure, with the reason in error_.
 */
#include "platform/carddav_source.hpp"

#include <QXmlStreamReader>
#include <algorithm>

#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

const QByteArray kKindQuery = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/></d:prop></d:propfind>)";

const QByteArray kEtags = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/><d:getetag/></d:prop></d:propfind>)";

// How many cards one addressbook-multiget asks for.
constexpr size_t kCardsPerRequest = 250;
// How many pages of a sync-collection answer a run takes at most.
constexpr int kMaxSyncRounds = 1000;

// The ampersand has to go first; replaced later, it would escape the entities made for the angle
// brackets a second time.
QByteArray xml_text(const std::string& text) {
  return QByteArray::fromStdString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// An empty token asks for the first synchronisation, in which the server names every member.
QByteArray sync_query(const std::string& token) {
  return R"(<?xml version="1.0" encoding="utf-8"?>
<d:sync-collection xmlns:d="DAV:"><d:sync-token>)" +
         xml_text(token) + R"(</d:sync-token><d:sync-level>1</d:sync-level>
<d:prop><d:getetag/></d:prop></d:sync-collection>)";
}

QByteArray multiget_query(std::vector<std::string>::const_iterator first,
                          std::vector<std::string>::const_iterator last) {
  QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>
<c:addressbook-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">
<d:prop><d:getetag/><c:address-data/></d:prop>)";
  for (auto href = first; href != last; ++href) body += "<d:href>" + xml_text(*href) + "</d:href>";
  return body + "</c:addressbook-multiget>";
}

// The multistatus's own sync-token.
std::string sync_token_of(const QByteArray& body) {
  QXmlStreamReader xml(body);
  if (!xml.readNextStartElement()) return {};
  while (xml.readNextStartElement()) {
    if (xml.namespaceUri() == u"DAV:" && xml.name() == u"sync-token")
      return xml.readElementText().toStdString();
    xml.skipCurrentElement();
  }
  return {};
}

bool is_collection(const DavResource& r) {
  return std::find(r.resource_types.begin(), r.resource_types.end(), "collection") != r.resource_types.end();
}

} // namespace

CardDavSource::CardDavSource(const DavAccount& account, Language language, const std::atomic<bool>* stop)
    : url_(account.url), language_(language),
      session_(account, DavLimits{std::chrono::milliseconds(20000), kContactSyncDeadline, 8 << 20}, stop) {}

// Records the message as a side effect, so callers just return an empty result.
bool CardDavSource::failed(const DavReply& reply) {
  if (reply.ok()) return false;
  error_ = dav_failure_text(reply, language_);
  return true;
}

std::optional<DavListing> CardDavSource::parsed(const DavReply& reply) {
  auto listing = session_.parse_multistatus(reply.body);
  if (!listing) error_ = text_in(language_, "Die Liste des Adressbuchs ist nicht lesbar");
  return listing;
}

std::optional<ContactListing> CardDavSource::list(const std::string& token) {
  if (!session_.valid()) {
    error_ = text_in(language_, "Nur https-Adressen, oder http zu diesem Rechner");
    return std::nullopt;
  }
  const DavReply kind = session_.propfind("0", kKindQuery);
  if (failed(kind)) return std::nullopt;
  const auto about = parsed(kind);
  if (!about) return std::nullopt;
  const auto self = std::find_if(about->resources.begin(), about->resources.end(),
                                 [&](const DavResource& r) { return r.path == session_.collection().path; });
  if (self == about->resources.end() || std::find(self->resource_types.begin(), self->resource_types.end(),
                                                  "addressbook") == self->resource_types.end()) {
    error_ = text_in(language_, "%1 ist kein Adressbuch", {url_});
    return std::nullopt;
  }
  // Tells two empty results apart: with offered still true the sync request really failed and
  // error_ holds the reason; with false the server lacks the report and every_card takes over.
  bool offered = true;
  auto listing = changes_since(token, offered);
  if (listing || offered) return listing;
  return every_card();
}

std::optional<ContactListing> CardDavSource::changes_since(const std::string& token, bool& offered) {
  ContactListing listing;
  // Without a token the answer covers the whole book rather than the changes since an earlier run.
  listing.complete = token.empty();
  std::string since = token;
  // A server that pages its answer names the collection itself (507) and gives the token to go on
  // from; the rounds end when it no longer does, or when a round brings nothing.
  for (int round = 0; round < kMaxSyncRounds; ++round) {
    const DavReply reply = session_.report(sync_query(since), "0");
    // A server without sync-collection, or one that no longer knows the token, lists everything.
    if (!since.empty() && round == 0 && (reply.status == 403 || reply.status == 409 || reply.status == 412))
      return changes_since("", offered);
    // A refused login (401) is left out because a PROPFIND would be refused as well; it goes on to
    // failed and becomes an error.
    if (reply.failure == DavReply::Failure::None && reply.status >= 400 && reply.status != 401) {
      offered = false;
      return std::nullopt;
    }
    if (failed(reply)) return std::nullopt;
    const auto members = parsed(reply);
    if (!members) return std::nullopt;
    const std::string next = sync_token_of(reply.body);
    // Without a new token the next run would have nothing to start from, so this counts as not
    // offered.
    if (next.empty()) {
      offered = false;
      return std::nullopt;
    }
    listing.token = next;
    since = next;
    bool truncated = false;
    size_t brought = 0;
    for (const DavResource& r : members->resources) {
      if (r.path == session_.collection().path) {
        truncated = true;
        continue;
      }
      if (is_collection(r)) continue;
      ++brought;
      // A member named without its ETag is one that is gone (404); a later page says the last word.
      if (round > 0) {
        // Drops what earlier pages said of the same path: a card listed with an ETag on page one
        // and without it on page two ends up in removed alone.
        std::erase(listing.removed, r.path);
        std::erase_if(listing.cards, [&](const ListedCard& c) { return c.href == r.path; });
      }
      if (r.etag.empty())
        listing.removed.push_back(r.path);
      else
        listing.cards.push_back({r.path, r.etag});
    }
    // The second condition ends the loop for a server that keeps naming the collection but sends
    // no more members.
    if (!truncated || brought == 0) return listing;
  }
  return listing;
}

// Yields no token and no removals, just the present cards with their ETags. The collection itself
// and any collections nested in it are left out.
std::optional<ContactListing> CardDavSource::every_card() {
  const DavReply reply = session_.propfind("1", kEtags);
  if (failed(reply)) return std::nullopt;
  const auto members = parsed(reply);
  if (!members) return std::nullopt;
  ContactListing listing;
  for (const DavResource& r : members->resources)
    if (r.path != session_.collection().path && !is_collection(r)) listing.cards.push_back({r.path, r.etag});
  return listing;
}

// Asks in batches, so 600 hrefs become requests for 250, 250 and 100 cards. One failed batch
// discards the whole result; an empty list sends nothing and gives an empty map.
std::optional<std::map<std::string, std::string>>
CardDavSource::fetch(const std::vector<std::string>& hrefs) {
  std::map<std::string, std::string> cards;
  for (size_t at = 0; at < hrefs.size(); at += kCardsPerRequest) {
    const auto first = hrefs.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last =
        hrefs.begin() + static_cast<std::ptrdiff_t>(std::min(hrefs.size(), at + kCardsPerRequest));
    const DavReply reply = session_.report(multiget_query(first, last));
    if (failed(reply)) return std::nullopt;
    const auto members = parsed(reply);
    if (!members) return std::nullopt;
    // Takes just the cards of this batch that came with data. A card the server could not deliver
    // is therefore missing from the map, not present with empty text.
    for (const DavResource& r : members->resources)
      if (!r.data.empty() && std::find(first, last, r.path) != last) cards[r.path] = r.data;
  }
  return cards;
}

} // namespace dv
