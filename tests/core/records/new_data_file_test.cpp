/*
 * Checks how a new data file gets its path, its link lines and its place in the engine. add_link
 * fills the sorted link list of a NewDataFile, and create_data_file then writes one add_file line
 * per link and replaces the engine's file list. Its last value decides whether the new file is
 * also stored in the settings and the registry. The refusal tests compare engine, registry and
 * disk with their state before the call.
 */
#include "core/records/new_data_file.hpp"

#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;

class NewDataFileTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    engine.program_folder = dir.string();
    // Position 0 is an empty placeholder and the main file stands at 1, so the count is one less
    // than the size of the list: three entries, count 2.
    engine.data_files = {"", path("alt.dvx"), path("alt_link.dvx")};
    engine.data_file_count = 2;
  }
  // Empty as long as no main file has been stored, which is how the tests tell a file for this run
  // from a lasting one.
  std::optional<std::string> stored_main_file() { return read_text_value(registry, "DataFilename"); }

  MemoryRegistry registry;
};

// The ending is compared with its case, so "neu.DVX" still gets ".dvx" added. An absolute name
// ignores the folder.
TEST_F(NewDataFileTest, PathRules) {
  const std::string folder = "/daten";
  struct Case {
    const char* name;
    std::string path;
  } cases[] = {
      {"neu", "/daten/neu.dvx"},
      {"neu.dvx", "/daten/neu.dvx"},
      {"neu.DVX", "/daten/neu.DVX.dvx"},
      {"neu.dvx.txt", "/daten/neu.dvx.txt.dvx"},
      {"/home/nora/termine", "/home/nora/termine.dvx"},
      {"/home/nora/termine.dvx", "/home/nora/termine.dvx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(new_data_file_path(c.name, folder), c.path);
  }
  // A relative name with a folder part is resolved against the current directory, not against the
  // data folder that a bare name gets.
  EXPECT_EQ(new_data_file_path("sub/neu", folder),
            (std::filesystem::current_path() / "sub/neu.dvx").string());
}

TEST_F(NewDataFileTest, LinksAreKeptSortedAndWritten) {
  NewDataFile file{"neu", {}, true};
  // Added out of order on purpose: the list must be sorted after the calls to add_link, because
  // create_data_file writes the links in list order.
  for (const char* link : {"/d/c.dvx", "/d/A.dvx", "/d/b.dvx"})
    ASSERT_TRUE(add_link(file.links, link, prompts));
  EXPECT_EQ(file.links, (std::vector<std::string>{"/d/A.dvx", "/d/b.dvx", "/d/c.dvx"}));

  ASSERT_TRUE(create_data_file(engine, registry, file));
  const std::string created = path("neu.dvx");
  EXPECT_EQ(read(created), crlf({"<add_file=/d/A.dvx>", "<add_file=/d/b.dvx>", "<add_file=/d/c.dvx>"}));
  EXPECT_EQ(engine.data_files, (std::vector<std::string>{"", created, "/d/A.dvx", "/d/b.dvx", "/d/c.dvx"}));
  EXPECT_EQ(engine.data_file_count, 4);
  EXPECT_TRUE(engine.main_file_replaced);
  EXPECT_EQ(settings.DataFilename, created);
  EXPECT_EQ(stored_main_file(), created);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(NewDataFileTest, NoLinksGiveAnEmptyFileForThisRunOnly) {
  ASSERT_TRUE(create_data_file(engine, registry, {"leer", {}, false}));
  EXPECT_TRUE(std::filesystem::exists(path("leer.dvx")));
  EXPECT_EQ(std::filesystem::file_size(path("leer.dvx")), 0u);
  // The former main file and its link are gone from the list; only the placeholder and the new
  // file remain.
  EXPECT_EQ(engine.data_files, (std::vector<std::string>{"", path("leer.dvx")}));
  EXPECT_EQ(engine.data_file_count, 1);
  EXPECT_FALSE(stored_main_file());
  EXPECT_EQ(settings.DataFilename, "");
}

TEST_F(NewDataFileTest, AHundredthLinkIsRefused) {
  std::vector<std::string> links;
  // Links 0 to 98 fill the list to its limit of 99. The next one must leave the list as it is and
  // show one message.
  for (int i = 0; i < 99; ++i) ASSERT_TRUE(add_link(links, "/d/" + std::to_string(i) + ".dvx", prompts));
  EXPECT_FALSE(add_link(links, "/d/x.dvx", prompts));
  EXPECT_EQ(links.size(), 99u);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

TEST_F(NewDataFileTest, RefusalsChangeNothing) {
  const std::vector<std::string> before = engine.data_files;
  write("da.dvx", "alt");
  struct Case {
    const char* what;
    std::string name;
    Language language;
    std::string message;
  } cases[] = {
      {"no name", "", Language::German, "Kein Dateiname!"},
      {"no name, English", "", Language::English, "No Filename!"},
      {"existing file, cancelled", "da", Language::German, "Datei vorhanden! - Überschreiben?"},
      {"folder missing", path("fehlt/neu"), Language::German, path("fehlt/neu.dvx")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    // Only the case with the existing file asks a question that uses this answer. The others show
    // a single message and stop.
    prompts.answers = {Answer::Cancel};
    engine.language = c.language;
    EXPECT_FALSE(create_data_file(engine, registry, {c.name, {"/d/a.dvx"}, true}));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find(c.message), std::string::npos) << prompts.messages[0].text;
    // A refusal must come before the engine or the registry is touched; otherwise the program
    // would go on with a main file that was never written.
    EXPECT_EQ(engine.data_files, before);
    EXPECT_FALSE(engine.main_file_replaced);
    EXPECT_FALSE(stored_main_file());
  }
  EXPECT_EQ(read(path("da.dvx")), "alt");
}

TEST_F(NewDataFileTest, AnExistingFileIsReplacedAfterOk) {
  write("da.dvx", "alt");
  prompts.answers = {Answer::Ok};
  // A name that already has its ending is not given a second one, and the link goes into the file
  // as given, without being made absolute.
  ASSERT_TRUE(create_data_file(engine, registry, {"da.dvx", {"x.dvx"}, true}));
  EXPECT_EQ(prompts.messages.at(0).buttons, Buttons::OkCancel);
  EXPECT_EQ(prompts.messages.at(0).icon, Icon::Exclamation);
  EXPECT_EQ(read(path("da.dvx")), "<add_file=x.dvx>\r\n");
}

} // namespace
} // namespace dv
