/*
 * Checks how the links of a main data file, its add_file lines, are read, checked, named, removed
 * and written back. The fixture supplies a folder for the files and a prompts object that records
 * messages, so a test can compare file bytes, return values and reported texts. Reading and
 * writing are two sides of one format: read_link_list gathers names from anywhere in the file,
 * while write_link_list puts the new list at the top and strips the old lines. link_name and
 * linked_file_path are likewise expected to undo each other.
 */
#include "core/records/links.hpp"

#include <filesystem>

#include "core/records/record_file_writer.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using Links = RecordsTest;
using Names = std::vector<std::string>;

// The tag counts in any letter case and with blanks or a TAB around its parts, and a link to a
// file that does not exist is still listed.
TEST_F(Links, ListHoldsEveryAddFileLineAsWritten) {
  // A.DVX and b.dvx.alt lead to files the reader reads already, so they are left out.
  write("a.dvx", "");
  write("B.dvx", "");
  const std::string main =
      write("main.dvx",
            crlf({"<add_file=a.dvx>", "<ADD_FILE=B.dvx>", "<record>", "Text", "</record>", "<", "<record>",
                  "\t< Add_File = fehlt.dvx >", "</record>", "<add_file=A.DVX>",
                  "<add_file=" + path("main.dvx") + ">", "<add_file=sub/c.dvx>", "<add_file=b.dvx.alt>"}));
  // The order is that of the file. The lone "<" stands before the fehlt.dvx line, so finding that
  // name shows that reading goes on past it.
  EXPECT_EQ(read_link_list(main), (Names{"a.dvx", "B.dvx", "fehlt.dvx", "sub/c.dvx"}))
      << "behind an unreadable line, duplicates and the main file left out";
  // A main file that does not exist gives an empty list, the same result as a file without links.
  EXPECT_TRUE(read_link_list(path("none.dvx")).empty());
}

TEST_F(Links, NamesOfAFileFoundToBeWindows1252LateAreReadInThatEncoding) {
  // A UTF-8 name first, a byte that is no UTF-8 far behind it: every name is Windows-1252, once.
  std::vector<std::string> lines = {"<add_file=M\xC3\xBCller.dvx>"};
  // One round is 72 bytes with its line ends, so 4000 rounds put 288000 bytes between the two
  // names.
  for (int i = 0; i < 4000; ++i)
    for (const char* line : {"<record>", "<date=1.1.2000>", "Eintrag zum Auffuellen der Datei", "</record>"})
      lines.emplace_back(line);
  lines.insert(lines.end(), {"<add_file=K\xE4se.dvx>", "<record>", "K\xE4se", "</record>"});
  const std::string main = write("late.dvx", crlf(lines));
  // Guards the setup: with a short file the odd byte would no longer lie far behind the first
  // name.
  ASSERT_GT(read(main).size(), 150000u);
  // The names come back as UTF-8. Read as Windows-1252, the bytes C3 BC are two characters, which
  // become C3 83 C2 BC, while the single byte E4 becomes C3 A4.
  EXPECT_EQ(read_link_list(main), (Names{"M\xC3\x83\xC2\xBCller.dvx", "K\xC3\xA4se.dvx"}));
}

TEST_F(Links, RefusesTheMainFileAMissingFileAndBrokenNames) {
  const std::string main = write("main.dvx", "");
  write("a.dvx", "");
  // The alias has another name but leads to the main file, so comparing names alone would not
  // detect it.
  std::filesystem::create_symlink(main, path("alias.dvx"));
  const struct {
    std::string name;
    LinkCheck check;
  } cases[] = {{"a.dvx", LinkCheck::Ok},
               {path("a.dvx"), LinkCheck::Ok},
               {"alias.dvx", LinkCheck::MainFile},
               {"./main.dvx", LinkCheck::MainFile},
               {"fehlt.dvx", LinkCheck::Missing},
               {"a.dvx\nb", LinkCheck::BadName},
               {"", LinkCheck::BadName}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check_link(main, c.name), c.check);
  }
  EXPECT_EQ(link_refusal_text(LinkCheck::MainFile, "x"),
            "Datei kann nicht mit sich selbst verbunden werden!");
  EXPECT_EQ(link_refusal_text(LinkCheck::Missing, "fehlt.dvx"), "Datei nicht gefunden: fehlt.dvx");
  EXPECT_EQ(linked_file_path(main, "a.dvx"), path("a.dvx"));
  EXPECT_EQ(linked_file_path(main, "/x/a.dvx"), "/x/a.dvx");
}

// Names are compared exactly here, so "A.dvx" finds nothing, and of two equal names the later one
// stays.
TEST_F(Links, RemoveTakesTheFirstEqualName) {
  Names links = {"a.dvx", "b.dvx", "a.dvx"};
  EXPECT_FALSE(remove_link(links, "A.dvx"));
  EXPECT_TRUE(remove_link(links, "a.dvx"));
  EXPECT_EQ(links, (Names{"b.dvx", "a.dvx"}));
}

// A line holding an add_file tag goes as a whole, even inside a record's text, which leaves the
// first record empty. "<addfile=bleibt>" is a different tag and stays, now with a line end.
TEST_F(Links, WritingPutsTheLinksOnTopAndDropsEveryOtherLinkLine) {
  const std::string original =
      crlf({"<record>", "siehe <add_file=x.dvx> dort", "</record>", "<ADD_FILE=alt.dvx>",
            "  <add_file=fehlt.dvx>", "<add_file=alt.dvx>", "<record>", "Text", "</record>"}) +
      "<addfile=bleibt>";
  const std::string main = write("main.dvx", original);
  ASSERT_TRUE(write_link_list(prompts, main, {"neu.dvx", "fehlt.dvx"}));
  EXPECT_EQ(read(main), crlf({"<add_file=neu.dvx>", "<add_file=fehlt.dvx>", "<record>", "</record>",
                              "<record>", "Text", "</record>", "<addfile=bleibt>"}));
  EXPECT_EQ(read(backup_path(main)), original);

  // An empty list is valid and removes the links written just before.
  ASSERT_TRUE(write_link_list(prompts, main, {}));
  EXPECT_EQ(read(main), crlf({"<record>", "</record>", "<record>", "Text", "</record>", "<addfile=bleibt>"}));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(LinkName, FilesInTheMainFilesFolderOrBelowAreWrittenRelativeToIt) {
  struct Case {
    const char* what;
    const char* main;
    const char* file;
    const char* written;
  };
  // The folder is compared by whole path steps, so /daten2 is not taken as lying inside /daten.
  const Case cases[] = {
      {"beside the main file", "/daten/main.dvx", "/daten/a.dvx", "a.dvx"},
      {"in a subfolder", "/daten/main.dvx", "/daten/sub/b.dvx", "sub/b.dvx"},
      {"with steps that stay inside", "/daten/./main.dvx", "/daten/x/../c.dvx", "c.dvx"},
      {"in the parent folder", "/daten/main.dvx", "/d.dvx", "/d.dvx"},
      {"in a sibling folder", "/daten/main.dvx", "/andere/e.dvx", "/andere/e.dvx"},
      {"in a folder whose name begins alike", "/daten/main.dvx", "/daten2/f.dvx", "/daten2/f.dvx"},
      {"already relative", "/daten/main.dvx", "../g.dvx", "../g.dvx"},
      {"main file without a folder", "main.dvx", "/daten/h.dvx", "/daten/h.dvx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string written = link_name(c.main, c.file);
    EXPECT_EQ(written, c.written);
    // The reader finds the file the name was made for.
    if (std::filesystem::path(c.file).is_absolute() && std::filesystem::path(c.main).is_absolute()) {
      // Both sides are normalised because a main path such as /daten/./main.dvx may leave its dot
      // step in the joined path.
      EXPECT_EQ(std::filesystem::path(linked_file_path(c.main, written)).lexically_normal(),
                std::filesystem::path(c.file).lexically_normal());
    }
  }
}

// Writing does not create a missing main file; it fails with one message that names the path.
TEST_F(Links, UnreadableMainFileIsReported) {
  EXPECT_FALSE(write_link_list(prompts, path("none.dvx"), {"a.dvx"}));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(path("none.dvx")), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path("none.dvx")));
}

} // namespace
} // namespace dv
