#include "platform/caldav_publisher.hpp"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QXmlStreamReader>
#include <memory>

#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

const QByteArray kListing = R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
<d:prop><d:getetag/><c:calendar-data/></d:prop>
<c:filter><c:comp-filter name="VCALENDAR"/></c:filter>
</c:calendar-query>)";

struct Reply {
  int status = 0;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QString error_text;
  QByteArray body;
};

// Twenty seconds without a byte from the server ends the run.
constexpr int kSilenceLimitMs = 20000;

class Connection {
public:
  explicit Connection(const CaldavAccount& account) {
    const QByteArray pair = QByteArray::fromStdString(account.user + ":" + account.password);
    if (!account.user.empty()) authorization_ = "Basic " + pair.toBase64();
  }

  Reply send(const QUrl& url, const QByteArray& verb, const QByteArray& body,
             const std::vector<std::pair<QByteArray, QByteArray>>& headers) {
    QNetworkRequest request(url);
    // A redirect would carry the password to wherever it points: it counts as a server error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A server that stops answering must not hold the program: closing waits for a running publish.
    request.setTransferTimeout(kSilenceLimitMs);
    if (!authorization_.isEmpty()) request.setRawHeader("Authorization", authorization_);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    std::unique_ptr<QNetworkReply> reply(manager_.sendCustomRequest(request, verb, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
            reply->errorString(),
            // An aborted reply is closed; reading it only warns.
            reply->isOpen() ? reply->readAll() : QByteArray()};
  }

private:
  QNetworkAccessManager manager_;
  QByteArray authorization_;
};

// The responses of a multistatus body: href, getetag and calendar-data of each.
std::vector<RemoteResource> read_listing(const QByteArray& body) {
  std::vector<RemoteResource> out;
  QXmlStreamReader xml(body);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == u"response") out.emplace_back();
    if (out.empty()) continue;
    if (name == u"href")
      out.back().href = xml.readElementText().toStdString();
    else if (name == u"getetag")
      out.back().etag = xml.readElementText().toStdString();
    else if (name == u"calendar-data")
      out.back().calendar_data = xml.readElementText().toStdString();
  }
  return out;
}

std::string failure_text(const Reply& r, Language language) {
  if (r.status == 401 || r.status == 403) return text_in(language, "Anmeldung abgelehnt");
  if (r.status == 404) return text_in(language, "Kalender nicht gefunden");
  if (r.error == QNetworkReply::OperationCanceledError)
    return text_in(language, "Der Kalenderserver antwortet nicht");
  const std::string what = r.status != 0 ? "HTTP " + std::to_string(r.status) : r.error_text.toStdString();
  return text_in(language, "Fehler des Kalenderservers: %1", {what});
}

bool succeeded(const Reply& r) {
  return r.error == QNetworkReply::NoError && r.status >= 200 && r.status < 300;
}

// The collection's address: a folder, so that its resources resolve inside it.
QUrl collection_url(const std::string& text) {
  QUrl url(QString::fromStdString(text));
  if (!url.path().endsWith('/')) url.setPath(url.path() + '/');
  return url;
}

} // namespace

bool publish_url_accepted(const std::string& url) {
  const QUrl u = collection_url(url);
  return u.isValid() && publish_url_allowed(u.scheme().toStdString(), u.host().toStdString());
}

PublishOutcome publish_events(const std::vector<CalendarEvent>& events, const CaldavAccount& account,
                              Language language) {
  if (!publish_url_accepted(account.url)) return {false, publish_url_refusal(language)};
  const QUrl url = collection_url(account.url);
  Connection connection(account);
  const Reply listing = connection.send(url, "REPORT", kListing,
                                        {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}});
  if (!succeeded(listing)) return {false, failure_text(listing, language)};
  const std::vector<RemoteResource> remote = read_listing(listing.body);
  const std::string stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'").toStdString();
  const PublishPlan plan = plan_publish(events, remote, url.path().toStdString(), stamp);
  for (const PublishStep& step : plan.steps) {
    const QUrl target = url.resolved(QUrl(QString::fromStdString(step.href)));
    const QByteArray etag = QByteArray::fromStdString(step.etag);
    Reply r;
    if (step.kind == PublishStep::Kind::Remove)
      r = connection.send(target, "DELETE", {}, {{"If-Match", etag}});
    else
      r = connection.send(target, "PUT", QByteArray::fromStdString(step.body),
                          {{"Content-Type", "text/calendar; charset=utf-8"},
                           step.kind == PublishStep::Kind::Create
                               ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
                               : std::pair<QByteArray, QByteArray>{"If-Match", etag}});
    if (!succeeded(r)) return {false, failure_text(r, language)};
  }
  return {true, publish_summary(plan, language)};
}

} // namespace dv
