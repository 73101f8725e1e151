/*
 * Checks which stretches of a template get marked, and whether a template counts as complete while
 * it is being typed. The first test cuts the marked text out and compares it with its kind; the
 * second asks only for a yes or no.
 */
#include <gtest/gtest.h>

#include "core/engine/template_marks.hpp"

namespace dv {
namespace {

using K = TemplateMarkKind;

struct Mark {
  std::string text;
  K kind;
  bool operator==(const Mark&) const = default;
};

std::vector<Mark> marks_of(const std::string& text) {
  std::vector<Mark> out;
  // Begin and end are byte offsets, end exclusive, so an umlaut of two bytes before a mark shifts
  // both.
  for (const TemplateMark& m : template_marks(text))
    out.push_back({text.substr(m.begin, m.end - m.begin), m.kind});
  return out;
}

TEST(TemplateMarks, FollowTheExpansionsScan) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Mark> marks;
  };
  // Marks can overlap: a broken stretch that begins at a stray closing bracket runs through the
  // next placeholder, which gets its own mark too.
  const Case cases[] = {
      {"plain text", "Hallo Welt", {}},
      {"known and unknown names",
       "<d.m.> und <tag> am <sunrise>",
       {{"<d.m.>", K::Placeholder}, {"<tag>", K::Unknown}, {"<sunrise>", K::Placeholder}}},
      {"a placeholder over a line end",
       "a <years_after\r\n_date> b",
       {{"<years_after\r\n_date>", K::Unknown}}},
      {"a < without its >", "Geburtstag <d.m. am\r\nzweite Zeile", {{"<d.m. am", K::Broken}}},
      {"a stray > before a <", "3 > 2 <d>", {{"> 2 <d>", K::Broken}, {"<d>", K::Placeholder}}},
      {"a stray > at the end is harmless", "<d> ist > 2", {{"<d>", K::Placeholder}}},
      {"a < inside a placeholder", "<a <d>", {{"<a <d>", K::Unknown}}},
      {"umlauts before the mark", "Grüße <d>", {{"<d>", K::Placeholder}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(marks_of(c.text), c.marks);
  }
}

TEST(TemplateMarks, CompleteUnlessAPlaceholderIsBeingTyped) {
  struct Case {
    const char* what;
    std::string text;
    bool complete;
  };
  // An unknown name alone does not make a template incomplete. A second opening bracket before the
  // closing one does, though the marks call such a stretch unknown, not broken.
  const Case cases[] = {
      {"plain text", "Anna wird", true},
      {"empty", "", true},
      {"a known placeholder", "Anna wird <years_after_date>", true},
      {"an unknown name expands to nothing", "Anna wird <age>", true},
      {"a placeholder typed at the end", "Anna wird <age", false},
      {"only its <", "Anna wird <", false},
      {"typed before another placeholder", "Anna <ag wird <years_after_date>", false},
      {"typed on a line above another", "Anna <ag\r\nwird <d>", false},
      {"a stray > before a <", "3 > 2 <d>", false},
      {"a stray > at the end", "<d> ist > 2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(template_complete(c.text), c.complete);
  }
}

} // namespace
} // namespace dv
