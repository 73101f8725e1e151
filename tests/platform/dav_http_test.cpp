// The DAV session against a server of our own on 127.0.0.1 (tests/support/hostile_dav.py): a run
// ends at its deadline however slowly the server dribbles, a stop from another thread ends it at
// once, a reply past the limit is an error, and a listing keeps only what lies inside the
// collection.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <thread>

#include "platform/dav_http.hpp"

namespace dv {
namespace {

using namespace std::chrono;

// Each test gets its own server process and its own temporary directory, through which the two
// exchange the port numbers and the request log. TearDown ends the process before the members are
// destroyed, so the directory is not removed under a running server.
struct HostileServer : ::testing::Test {
  void SetUp() override {
    server.start("python3", {DORVALEN_TEST_SUPPORT_DIR "/hostile_dav.py", dir.filePath("ports"),
                             dir.filePath("requests"), "0123456789abcdef"});
    ASSERT_TRUE(server.waitForStarted());
    // A started process need not be listening yet. The ports file is the sign that it is, awaited
    // for at most 100 × 100 ms = 10 s; after that the open below fails the test.
    for (int i = 0; i < 100 && !QFile::exists(dir.filePath("ports")); ++i) QThread::msleep(100);
    QFile ports(dir.filePath("ports"));
    ASSERT_TRUE(ports.open(QIODevice::ReadOnly));
    // Two numbers with one space between them, as in "4711 4712"; the first is the port that url()
    // uses.
    const QList<QByteArray> both = ports.readAll().trimmed().split(' ');
    port = both.at(0).toInt();
    other_port = both.at(1).toInt();
  }
  void TearDown() override {
    server.kill();
    server.waitForFinished();
  }
  std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  QTemporaryDir dir;
  QProcess server;
  int port = 0;
  int other_port = 0;
};

TEST_F(HostileServer, ARunEndsAtItsDeadlineHoweverSlowlyTheServerAnswers) {
  DavLimits limits;
  // The deadline covers the whole session, not one request: after the first call has used up the
  // 1.5 s, the second fails at once with the same failure.
  limits.run = milliseconds(1500);
  DavSession session({url("/slow/"), "anna", "geheim"}, limits);
  ASSERT_TRUE(session.valid());
  // The steady clock is not moved by changes to the system time, so the measured span holds.
  const auto start = steady_clock::now();
  const DavReply reply = session.propfind("0", "");
  const auto took = steady_clock::now() - start;
  EXPECT_EQ(reply.failure, DavReply::Failure::Deadline);
  EXPECT_FALSE(reply.ok());
  // The server sends a byte every 0.3 s, far within the silence limit of 20 s.
  EXPECT_LT(took, seconds(10));
  EXPECT_EQ(dav_failure_text(reply, Language::German), "Der Server braucht zu lange");
  // Past the deadline nothing more is sent.
  EXPECT_EQ(session.report("").failure, DavReply::Failure::Deadline);
}

TEST_F(HostileServer, AStopFromAnotherThreadEndsTheRequestUnderWay) {
  // Atomic because the stopper thread writes it while the session reads it. It is declared before
  // the session, which holds its address, and so outlives it.
  std::atomic<bool> stop = false;
  DavSession session({url("/slow/"), "anna", "geheim"}, {}, &stop);
  // The pause of 500 ms lets propfind get under way first, so that the stop meets a running
  // request and not one still to begin.
  std::thread stopper([&] {
    std::this_thread::sleep_for(milliseconds(500));
    stop = true;
  });
  const auto start = steady_clock::now();
  const DavReply reply = session.propfind("0", "");
  // The thread must be joined before the test ends, since destroying a joinable std::thread
  // terminates the program.
  stopper.join();
  EXPECT_EQ(reply.failure, DavReply::Failure::Stopped);
  EXPECT_LT(steady_clock::now() - start, seconds(10));
}

TEST_F(HostileServer, AReplyPastTheLimitIsAnError) {
  DavLimits limits;
  // 1 << 20 is 1048576 bytes, a limit that the answer below /huge/ exceeds.
  limits.body_bytes = 1 << 20;
  DavSession session({url("/huge/"), "anna", "geheim"}, limits);
  const DavReply reply = session.report("");
  EXPECT_EQ(reply.failure, DavReply::Failure::TooLarge);
  // What had arrived before the limit is dropped, so a caller cannot take a cut-off body for a
  // whole one.
  EXPECT_TRUE(reply.body.isEmpty());
  EXPECT_EQ(dav_failure_text(reply, Language::English), "The server's answer is too large");
}

TEST_F(HostileServer, AListingKeepsWhatLiesInsideTheCollectionAndCountsTheRest) {
  DavSession session({url("/cal/"), "anna", "geheim"});
  const DavReply reply = session.report("");
  ASSERT_TRUE(reply.ok());
  const auto listing = session.parse_multistatus(reply.body);
  ASSERT_TRUE(listing);
  // Of the ten addresses in the reply one lies inside /cal/; the other nine appear just as a
  // number in `foreign`.
  ASSERT_EQ(listing->resources.size(), 1u);
  EXPECT_EQ(listing->resources[0].path, "/cal/inside.ics");
  EXPECT_EQ(listing->resources[0].etag, "\"e0\"");
  EXPECT_NE(listing->resources[0].data.find("UID:gone-0@"), std::string::npos);
  EXPECT_EQ(listing->foreign, 9);
  EXPECT_EQ(foreign_hrefs_text(listing->foreign, Language::German), "9 fremde Adressen übergangen");
  EXPECT_EQ(foreign_hrefs_text(1, Language::English), "1 foreign address skipped");

  // Depth "0" asks about the collection itself. Its own path "/cal/" counts as inside, so it is
  // kept as a resource and not as a foreign address.
  const DavReply kind = session.propfind("0", "");
  const auto about = session.parse_multistatus(kind.body);
  ASSERT_TRUE(about);
  ASSERT_EQ(about->resources.size(), 1u);
  EXPECT_EQ(about->resources[0].path, "/cal/");
  EXPECT_EQ(about->resources[0].resource_types, (std::vector<std::string>{"collection", "calendar"}));
  EXPECT_EQ(about->resources[0].components, std::vector<std::string>{"VEVENT"});
}

TEST_F(HostileServer, AListingThatDoesNotParseIsNone) {
  DavSession session({url("/broken/"), "anna", "geheim"});
  const DavReply reply = session.report("");
  // The transfer succeeds and the parsing fails: ok() speaks for the HTTP exchange alone, and a
  // caller has to check both.
  ASSERT_TRUE(reply.ok());
  EXPECT_FALSE(session.parse_multistatus(reply.body));
  // Among these are a wrong root element, a root that is never closed, and the right element name
  // in a namespace other than "DAV:".
  for (const char* body : {"", "<a/>", "<d:multistatus xmlns:d=\"DAV:\">", "not xml",
                           "<multistatus xmlns=\"other:\"></multistatus>"})
    EXPECT_FALSE(session.parse_multistatus(body)) << body;
  // A multistatus without entries is a valid, empty listing. The default namespace serves as well
  // as the d: prefix.
  EXPECT_TRUE(session.parse_multistatus("<multistatus xmlns=\"DAV:\"/>"));
}

TEST_F(HostileServer, NothingIsSentOutsideTheCollection) {
  DavSession session({url("/cal/"), "anna", "geheim"});
  // "/cal" lacks the closing slash of the collection, "/cal/../other/x.ics" climbs out of it,
  // "%2e%2e" is the same ".." percent-encoded, and "x.ics" is not an absolute path.
  for (const char* path : {"/other/x.ics", "/cal/../other/x.ics", "/cal", "/cal/%2e%2e/x.ics", "x.ics"}) {
    EXPECT_EQ(session.put(path, "x", "text/calendar", "").failure, DavReply::Failure::Outside) << path;
    EXPECT_EQ(session.remove(path, "\"e\"").failure, DavReply::Failure::Outside) << path;
  }
  EXPECT_TRUE(session.put("/cal/x.ics", "x", "text/calendar", "").ok());
  QFile requests(dir.filePath("requests"));
  ASSERT_TRUE(requests.open(QIODevice::ReadOnly));
  // The server logs port, method and path of what reaches it. The single line belongs to the
  // permitted PUT, so the ten refused calls were stopped before sending.
  EXPECT_EQ(requests.readAll(), QByteArray::number(port) + " PUT /cal/x.ics\n");
}

TEST(DavSession, OnlyHttpsOrHttpToThisMachine) {
  EXPECT_FALSE(DavSession({"http://example.org/cal/", "", ""}).valid());
  EXPECT_FALSE(DavSession({"ftp://127.0.0.1/cal/", "", ""}).valid());
  // What stands before the @ is user information; the host is example.org, so plain http is
  // refused.
  EXPECT_FALSE(DavSession({"http://127.0.0.1@example.org/cal/", "", ""}).valid());
  EXPECT_TRUE(DavSession({"https://example.org/cal/", "", ""}).valid());
  // [::1] is the IPv6 loopback address, and the missing slash is added to the path: "/cal" becomes
  // "/cal/".
  EXPECT_EQ(DavSession({"http://[::1]:8080/cal", "", ""}).collection().path, "/cal/");
}

} // namespace
} // namespace dv

int main(int argc, char** argv) {
  // The network wants an application.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
