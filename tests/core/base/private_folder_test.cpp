/*
 * Checks make_private_folder against a table of things that may already stand at the wanted path.
 * For each row a plant function sets the scene below an emptied scratch folder, mode_of records
 * it, the call runs and the mode is read again. Success must give a directory of mode 0700,
 * refusal must leave the mode as it was.
 */
#include "core/base/private_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_folder.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The folder the private one stands in, for the cases that plant something there first.
void make_parent(const fs::path& at) { fs::create_directories(at.parent_path()); }

// Uses lstat, so a link reports itself and not its target; 0 means that nothing could be read at
// the path.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
}

TEST(PrivateFolder, OnlyTheUsersOwnFolderIsTaken) {
  const fs::path base = test::scratch_folder() / "private";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& at, const fs::path& base); // what stands at the name before
    bool private_after;
    bool needs_root;
  } cases[] = {
      {"nothing yet, parents missing too", [](const fs::path&, const fs::path&) {}, true, false},
      {"the user's own, private",
       [](const fs::path& at, const fs::path&) {
         make_parent(at);
         ::mkdir(at.c_str(), 0700);
       },
       true, false},
      {"the user's own, open to all",
       [](const fs::path& at, const fs::path&) {
         // The chmod after mkdir is needed because the umask may strip bits from 0777.
         make_parent(at);
         ::mkdir(at.c_str(), 0777);
         ::chmod(at.c_str(), 0777);
       },
       true, false},
      {"a link to a private folder",
       [](const fs::path& at, const fs::path& b) {
         make_parent(at);
         ::mkdir((b / "target").c_str(), 0700);
         fs::create_symlink(b / "target", at);
       },
       false, false},
      {"a file",
       [](const fs::path& at, const fs::path&) {
         make_parent(at);
         std::ofstream(at) << "x";
       },
       false, false},
      {"another user's, private to them",
       [](const fs::path& at, const fs::path&) {
         make_parent(at);
         ::mkdir(at.c_str(), 0700);
         // Without the abort a failed chown would leave a folder owned by the caller, and the row
         // would test another case.
         if (::chown(at.c_str(), 65534, 65534) != 0) std::abort();
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && ::geteuid() != 0) continue;
    fs::remove_all(base);
    const fs::path at = base / "deep" / "instance";
    c.plant(at, base);
    // Taken after planting, so it holds the file type as well as the permission bits of what was
    // planted.
    const mode_t before = mode_of(at);
    EXPECT_EQ(make_private_folder(at.string()), c.private_after);
    if (c.private_after) {
      EXPECT_TRUE(S_ISDIR(mode_of(at)));
      EXPECT_EQ(mode_of(at) & 07777, 0700u);
    } else {
      EXPECT_EQ(mode_of(at), before) << "left as it was";
    }
  }
}

} // namespace
} // namespace dv
