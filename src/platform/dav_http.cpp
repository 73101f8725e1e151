/*
 * Sends DAV requests for one collection and turns multistatus answers into checked listings. Every
 * verb goes through send, which refuses paths outside the collection, then waits in a local event
 * loop until the reply ends, the deadline passes or the stop flag is set. Its result keeps
 * transport failures apart from HTTP statuses, and dav_failure_text words both. parse_multistatus
 * gives paths in the form send accepts, so a listed path can go straight into put or remove. Check
 * valid() first, since the other calls use the collection's address.
 */
#include "platform/dav_http.hpp"

#include "core/strings/catalogue.hpp"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include "core/ics/publish_plan.hpp"

namespace dv {
namespace {

using namespace std::chrono;

// How often a request under way looks at the deadline and at the stop flag.
constexpr int kWatchMs = 100;
// With a limited buffer Qt takes no more from the connection until the reader has drained it, so a
// fast server cannot pile up data.
constexpr qint64 kReadBufferBytes = 256 << 10;

const QString kDav = QStringLiteral("DAV:");
const QString kCaldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kCarddav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// Applies the same two checks as publish_url_accepted, so an address accepted there also makes a
// valid session.
std::optional<CollectionAddress> allowed_collection(const std::string& url) {
  auto address = parse_collection_address(url);
  if (address && !publish_url_allowed(address->scheme, address->host)) address.reset();
  return address;
}

// Servers may name a collection without its final slash: "/cal/work" matches the collection
// "/cal/work/".
bool names_the_collection(const CollectionAddress& c, const std::string& href) {
  const auto path = same_origin_path(c, href);
  return path && (*path == c.path || *path + '/' == c.path);
}

QUrl url_of(const CollectionAddress& c, const std::string& path) {
  QUrl url;
  url.setScheme(QString::fromStdString(c.scheme));
  url.setHost(QString::fromStdString(c.host));
  url.setPort(c.port);
  // The path is already percent-encoded. The default decoded mode would encode its percent signs
  // again and turn "%20" into "%2520".
  url.setPath(QString::fromStdString(path), QUrl::TolerantMode);
  return url;
}

} // namespace

std::string dav_failure_text(const DavReply& r, Language language) {
  using F = DavReply::Failure;
  switch (r.failure) {
  case F::Silent:
    return text_in(language, "Der Server antwortet nicht");
  case F::Deadline:
    return text_in(language, "Der Server braucht zu lange");
  case F::TooLarge:
    return text_in(language, "Die Antwort des Servers ist zu groß");
  case F::Stopped:
    return text_in(language, "Abgebrochen");
  case F::Outside:
    return text_in(language, "Eine Adresse außerhalb der Sammlung");
  // A network error that still has a status is worded by that status below.
  case F::Network:
    if (r.status == 0) return text_in(language, "Fehler des Servers: ") + r.error_text.toStdString();
    break;
  case F::None:
    break;
  }
  if (r.status == 401) return text_in(language, "Anmeldung abgelehnt");
  if (r.status == 403) return text_in(language, "Der Server verweigert den Zugriff");
  if (r.status == 404) return text_in(language, "Nicht gefunden");
  return text_in(language, "Fehler des Servers: HTTP ") + std::to_string(r.status);
}

std::string foreign_hrefs_text(int count, Language language) {
  // The empty text lets a caller leave out the remark and its comma.
  if (count == 0) return {};
  if (count == 1) return text_in(language, "1 fremde Adresse übergangen");
  return text_in(language, "%1 fremde Adressen übergangen", {std::to_string(count)});
}

DavSession::DavSession(const DavAccount& account, const DavLimits& limits, const std::atomic<bool>* stop)
    : collection_(allowed_collection(account.url)), limits_(limits),
      deadline_(steady_clock::now() + limits.run), stop_(stop),
      manager_(std::make_unique<QNetworkAccessManager>()) {
  // Without a user name no Authorization header is sent at all.
  if (!account.user.empty())
    authorization_ = "Basic " + QByteArray::fromStdString(account.user + ":" + account.password).toBase64();
}

DavReply DavSession::send(const std::string& path, const QByteArray& verb, const QByteArray& body,
                          const std::vector<std::pair<QByteArray, QByteArray>>& headers) {
  DavReply out;
  // Compares with the checked form, so a path must both lie inside the collection and already be
  // written the way path_inside_collection returns it. No value counts as unequal and is refused
  // too.
  if (path != collection_->path && path_inside_collection(*collection_, path) != path) {
    out.failure = DavReply::Failure::Outside;
    return out;
  }
  if (stop_ && *stop_) {
    out.failure = DavReply::Failure::Stopped;
    return out;
  }
  if (steady_clock::now() >= deadline_) {
    out.failure = DavReply::Failure::Deadline;
    return out;
  }
  QNetworkRequest request(url_of(*collection_, path));
  // A redirect would carry the login to wherever it points: it counts as a server error.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // Qt aborts the transfer when no bytes move for this long; that shows up below as a cancelled
  // operation.
  request.setTransferTimeout(static_cast<int>(limits_.silence.count()));
  if (!authorization_.isEmpty()) request.setRawHeader("Authorization", authorization_);
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  std::unique_ptr<QNetworkReply> reply(manager_->sendCustomRequest(request, verb, body));
  // What the network layer holds for us stays small too.
  reply->setReadBufferSize(kReadBufferBytes);
  // Loop and timer are declared after the reply and so destroyed before it. The loop is the
  // context of the connections, so no handler outlives the local variables it captures.
  QEventLoop loop;
  QTimer watch;
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    // Read in parts, so that a huge answer never sits whole in memory.
    out.body += reply->read(limits_.body_bytes + 1 - out.body.size());
    if (out.body.size() > limits_.body_bytes) {
      out.failure = DavReply::Failure::TooLarge;
      reply->abort();
    }
  });
  QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
    if (stop_ && *stop_)
      out.failure = DavReply::Failure::Stopped;
    else if (steady_clock::now() >= deadline_)
      out.failure = DavReply::Failure::Deadline;
    else
      return;
    // Aborting makes the reply emit finished, which ends the loop; the reason is already in
    // out.failure.
    reply->abort();
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  watch.start(kWatchMs);
  // If the reply has already finished, its signal will not come again and the loop would wait
  // without end.
  if (!reply->isFinished()) loop.exec();
  // Picks up bytes that arrived after the last readyRead was handled. After an abort of our own
  // there is nothing worth reading.
  if (out.failure == DavReply::Failure::None && reply->isOpen()) {
    out.body += reply->read(limits_.body_bytes + 1 - out.body.size());
    if (out.body.size() > limits_.body_bytes || reply->bytesAvailable() > 0)
      out.failure = DavReply::Failure::TooLarge;
  }
  out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (out.failure != DavReply::Failure::None) {
    // A partial body must not be taken for an answer; the status stays.
    out.body.clear();
    return out;
  }
  // Our own aborts have returned above, so a cancellation seen here comes from the transfer
  // timeout.
  if (reply->error() == QNetworkReply::OperationCanceledError) {
    out.failure = DavReply::Failure::Silent;
  } else if (reply->error() != QNetworkReply::NoError && out.status == 0) {
    out.failure = DavReply::Failure::Network;
    out.error_text = reply->errorString();
  }
  return out;
}

DavReply DavSession::propfind(const QByteArray& depth, const QByteArray& body) {
  return send(collection_->path, "PROPFIND", body,
              {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}});
}

DavReply DavSession::report(const QByteArray& body, const QByteArray& depth) {
  return send(collection_->path, "REPORT", body,
              {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}});
}

DavReply DavSession::put(const std::string& path, const QByteArray& body, const QByteArray& content_type,
                         const std::string& etag) {
  // Either condition guards against overwriting: the star lets the server create only where
  // nothing exists, the ETag lets it replace only the version that was listed. A mismatch comes
  // back as status 412.
  const QByteArray condition = etag.empty() ? "If-None-Match" : "If-Match";
  return send(
      path, "PUT", body,
      {{"Content-Type", content_type}, {condition, etag.empty() ? "*" : QByteArray::fromStdString(etag)}});
}

DavReply DavSession::remove(const std::string& path, const std::string& etag) {
  return send(path, "DELETE", {}, {{"If-Match", QByteArray::fromStdString(etag)}});
}

// Walks the body as a stream, gathers one response at a time in current and files it at its end
// tag. A foreign href is counted and left out; it does not fail the listing.
std::optional<DavListing> DavSession::parse_multistatus(const QByteArray& body) const {
  DavListing out;
  QXmlStreamReader xml(body);
  if (!xml.readNextStartElement() || xml.name() != u"multistatus" || xml.namespaceUri() != kDav)
    return std::nullopt;
  std::optional<DavResource> current;
  std::string href;
  bool in_resourcetype = false, in_components = false;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    const auto name = xml.name();
    const auto ns = xml.namespaceUri();
    if (token == QXmlStreamReader::EndElement) {
      if (name == u"resourcetype") in_resourcetype = false;
      if (name == u"supported-calendar-component-set") in_components = false;
      if (name == u"response" && ns == kDav && current) {
        auto path = path_inside_collection(*collection_, href);
        // The collection gets its configured path whatever spelling the server used, so callers
        // can find it by plain comparison.
        if (!path && names_the_collection(*collection_, href)) path = collection_->path;
        if (path) {
          current->path = *path;
          out.resources.push_back(std::move(*current));
        } else {
          ++out.foreign;
        }
        current.reset();
      }
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    if (ns == kDav && name == u"response") {
      current = DavResource{};
      href.clear();
      continue;
    }
    // Elements outside a response, such as the sync-token, are passed over here.
    if (!current) continue;
    // Comes before the other branches, so that each element inside resourcetype is recorded as a
    // type by its local name.
    if (in_resourcetype) {
      current->resource_types.push_back(name.toString().toStdString());
    } else if (in_components && ns == kCaldav && name == u"comp") {
      current->components.push_back(xml.attributes().value("name").toString().toStdString());
    } else if (ns == kDav && name == u"href" && href.empty()) {
      href = xml.readElementText().trimmed().toStdString();
    } else if (ns == kDav && name == u"getetag") {
      current->etag = xml.readElementText().toStdString();
    } else if ((ns == kCaldav && name == u"calendar-data") || (ns == kCarddav && name == u"address-data")) {
      current->data = xml.readElementText().toStdString();
    } else if (ns == kDav && name == u"resourcetype") {
      in_resourcetype = true;
    } else if (ns == kCaldav && name == u"supported-calendar-component-set") {
      in_components = true;
    }
  }
  // Also catches a body that breaks off midway: the responses read so far are dropped, as a
  // partial listing could pass for missing resources.
  if (xml.hasError()) return std::nullopt;
  return out;
}

} // namespace dv
