#include <gtest/gtest.h>

#include "core/records/text_line_check.hpp"

namespace dv {
namespace {

TEST(StructureBreakingLine, RefusesLinesThatReadBackAsStructure) {
  const struct {
    const char* line;
    bool refused;
  } cases[] = {
      {"<record>", true},
      {"  <RECORD>", true},
      {"\t</record>", true},
      {"</Record >", true},
      {"<add_file=x.dvx>", true},
      {"<ADD_FILE=x.dvx>", true},
      {"siehe <add_file=x.dvx> unten", true},
      {"<", true},                  // cannot be split: stops the reading of the whole file
      {"<date=", true},             // likewise
      {"<date=01.01.2000>", false}, // other tags stay text lines as written
      {"<color=255>", false},
      {"Hallo <name> Welt", false},
      {"a < b", false},
      {"", false},
      {"record", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto found = structure_breaking_line({"Erste Zeile", c.line});
    EXPECT_EQ(found.has_value(), c.refused);
    if (found) {
      EXPECT_EQ(*found, c.line);
    }
  }
}

} // namespace
} // namespace dv
