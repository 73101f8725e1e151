/*
 * Checks that relative names are joined to the folder with one slash, while absolute names, an
 * empty name and an empty folder add nothing.
 */
#include <gtest/gtest.h>

#include "core/base/path.hpp"

namespace dv {
namespace {

TEST(Path, RelativeNamesResolveInTheFolder) {
  EXPECT_EQ(resolve_in_folder("/data", "a.dvx"), "/data/a.dvx");
  EXPECT_EQ(resolve_in_folder("/data/", "sub/a.dvx"), "/data/sub/a.dvx");
  EXPECT_EQ(resolve_in_folder("/data", "/abs/a.dvx"), "/abs/a.dvx");
  EXPECT_EQ(resolve_in_folder("/data", ""), "");
  EXPECT_EQ(resolve_in_folder("", "a.dvx"), "a.dvx");
}

} // namespace
} // namespace dv
