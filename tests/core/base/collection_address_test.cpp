#include "core/base/collection_address.hpp"

#include <gtest/gtest.h>

namespace dv {
namespace {

TEST(CollectionAddress, ParsesTheCollection) {
  struct Case {
    const char* url;
    std::optional<CollectionAddress> parsed;
  };
  const Case cases[] = {
      {"https://dav.example.org/anna/cal/", CollectionAddress{"https", "dav.example.org", 443, "/anna/cal/"}},
      {"HTTP://User@LocalHost:5232/anna/cal", CollectionAddress{"http", "localhost", 5232, "/anna/cal/"}},
      {"http://[::1]:8080/cal/../geb/", CollectionAddress{"http", "::1", 8080, "/geb/"}},
      {"https://host", CollectionAddress{"https", "host", 443, "/"}},
      {"https://host/%7Eanna/", CollectionAddress{"https", "host", 443, "/~anna/"}},
      {"https://host/Kalender Müller/", CollectionAddress{"https", "host", 443, "/Kalender%20M%C3%BCller/"}},
      {"https://host/a%2fb/", CollectionAddress{"https", "host", 443, "/a%2Fb/"}},
      {"ftp://host/cal/", std::nullopt},
      {"https://host/cal/?x=1", std::nullopt},
      {"https://host:99999/cal/", std::nullopt},
      {"https://host:8a/cal/", std::nullopt},
      {"https:///cal/", std::nullopt},
      {"/anna/cal/", std::nullopt},
      {"https://host/cal%2/", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_collection_address(c.url);
    ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.url;
    if (!parsed) continue;
    EXPECT_EQ(parsed->scheme, c.parsed->scheme) << c.url;
    EXPECT_EQ(parsed->host, c.parsed->host) << c.url;
    EXPECT_EQ(parsed->port, c.parsed->port) << c.url;
    EXPECT_EQ(parsed->path, c.parsed->path) << c.url;
  }
}

TEST(CollectionAddress, AcceptsOnlyHrefsInsideTheCollection) {
  const CollectionAddress cal = *parse_collection_address("http://127.0.0.1:5232/anna/geb/");
  struct Case {
    const char* href;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"/anna/geb/e1.ics", "/anna/geb/e1.ics"},
      {"e1.ics", "/anna/geb/e1.ics"},
      {"./e1.ics", "/anna/geb/e1.ics"},
      {"http://127.0.0.1:5232/anna/geb/e1.ics", "/anna/geb/e1.ics"},
      {"HTTP://127.0.0.1:5232/anna/geb/e1.ics", "/anna/geb/e1.ics"},
      {"/anna/geb/sub/../e1.ics", "/anna/geb/e1.ics"},
      {"/anna/geb/M%C3%BCller.ics", "/anna/geb/M%C3%BCller.ics"},
      {"/anna/geb/a%2Fb.ics", "/anna/geb/a%2Fb.ics"},
      {"/anna/geb/M%c3%bcller.ics", "/anna/geb/M%C3%BCller.ics"},
      {"/anna/geb/Müller Anna.ics", "/anna/geb/M%C3%BCller%20Anna.ics"},
      {"/%61nna/geb/e1.ics", "/anna/geb/e1.ics"},
      // outside the collection
      {"/anna/contacts/victim.ics", std::nullopt},
      {"/anna/geb/../../bob/work/meeting.ics", std::nullopt},
      {"../contacts/victim.ics", std::nullopt},
      {"/anna/geb/%2e%2e/contacts/victim.ics", std::nullopt},
      {"/anna/geb/%2E%2E/%2e%2E/bob/x.ics", std::nullopt},
      {"/anna/geb/.%2e/x.ics", std::nullopt},
      {"/anna/gebx/e1.ics", std::nullopt},
      {"/anna/geb", std::nullopt},
      {"/anna/geb/", std::nullopt},
      {"/anna/geb/.", std::nullopt},
      {"", std::nullopt},
      // another origin
      {"http://127.0.0.1:5244/anna/geb/stolen.ics", std::nullopt},
      {"https://127.0.0.1:5232/anna/geb/e1.ics", std::nullopt},
      {"http://localhost:5232/anna/geb/e1.ics", std::nullopt},
      {"http://evil.example/anna/geb/e1.ics", std::nullopt},
      {"http://127.0.0.1:5232@evil.example/anna/geb/e1.ics", std::nullopt},
      {"//evil.example/anna/geb/e1.ics", std::nullopt},
      {"//127.0.0.1:5244/anna/geb/e1.ics", std::nullopt},
      {"mailto:anna@example.org", std::nullopt},
      // queries, fragments and broken encodings
      {"/anna/geb/e1.ics?x=/anna/geb/", std::nullopt},
      {"/anna/geb/e1.ics#x", std::nullopt},
      {"/anna/geb/e1%2.ics", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(path_inside_collection(cal, c.href), c.path) << c.href;
}

TEST(CollectionAddress, TheDefaultPortIsTheSameOrigin) {
  const CollectionAddress cal = *parse_collection_address("https://dav.example.org/cal/");
  EXPECT_EQ(path_inside_collection(cal, "https://dav.example.org:443/cal/e.ics"), "/cal/e.ics");
  EXPECT_EQ(path_inside_collection(cal, "//DAV.example.org/cal/e.ics"), "/cal/e.ics");
  EXPECT_EQ(path_inside_collection(cal, "https://dav.example.org:8443/cal/e.ics"), std::nullopt);
}

} // namespace
} // namespace dv
