// What the writers do where other programs and other users are about: links at the names they
// write, lock files, undo after someone else's change or a killed writer, appends mixed with an
// editor's save, encodings that cannot hold a new line, and the program's own state files.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/display/groups.hpp"
#include "core/notify/notified_log.hpp"
#include "core/records/auto_delete.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/records_fixture.hpp"
#include "support/killing_steps.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;
using test::RecordsTest;
using WrittenFiles = RecordsTest;
using Lines = std::vector<std::string>;

const std::string kTwo = "<record>\r\nEins\r\n</record>\r\n<record>\r\nZwei\r\n</record>\r\n";
constexpr uid_t kOtherUser = 65534; // nobody

// lstat looks at the name itself, so a link would show its own mode and not its target's. A
// missing file gives 0, which matches no expected mode.
unsigned mode_of(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

// Runs `act` in a child process as another user; its exit status, or -1 when it could not switch.
int as_other_user(const std::function<int()>& act) {
  // The child works on a copy of the test, so what act changes in memory or checks with EXPECT
  // does not reach the parent; only the exit status does. _exit ends the child at once, so it
  // cannot go on with the rest of the test.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once setuid has given up root, setgid would fail. 100 is kept for a
    // failed switch, so act must not return it.
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(100);
    ::_exit(act());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

// The lock gets the data file's mode without the bits for others: 0644 gives 0640 and 0664 gives
// 0660. Read access is enough to open a lock file, so the read bit has to go as well.
TEST_F(WrittenFiles, LockFilesGiveOthersNoAccess) {
  const struct {
    unsigned data_mode;
    unsigned lock_mode;
  } cases[] = {{0644, 0640}, {0666, 0660}, {0600, 0600}, {0664, 0660}};
  // A umask would take bits from newly created files and could hide a lock mode that is too wide.
  // It belongs to the whole process, so it is put back before the skip below can leave the test.
  const mode_t mask = ::umask(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data_mode);
    const std::string file = write("m" + std::to_string(c.data_mode) + ".dvx", kTwo);
    ::chmod(file.c_str(), c.data_mode);
    ASSERT_TRUE(append_record_lines(file, {"x"}, Backup::None));
    EXPECT_EQ(mode_of(lock_file_path(file)), c.lock_mode);
  }
  // A lock file an earlier version made readable for all is narrowed by the next write.
  const std::string file = write("alt.dvx", kTwo);
  ::close(::open(lock_file_path(file).c_str(), O_CREAT | O_RDONLY, 0644));
  ASSERT_TRUE(append_record_lines(file, {"x"}, Backup::None));
  EXPECT_EQ(mode_of(lock_file_path(file)), 0640u);
  ::umask(mask);

  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  fs::permissions(dir, fs::perms::all);
  EXPECT_EQ(as_other_user([&] { return ::open(lock_file_path(file).c_str(), O_RDONLY) < 0 ? 0 : 1; }), 0)
      << "another user cannot open the lock, so cannot hold it";

  // A lock that root's cron job made for a user's file is the user's.
  const std::string theirs = write("theirs.dvx", kTwo);
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  // Root's append creates the lock beside the user's file. If the lock stayed root's, with no
  // access for others, the owner's append below could not open it.
  ASSERT_TRUE(append_record_lines(theirs, {"root"}, Backup::None));
  EXPECT_EQ(as_other_user([&] { return append_record_lines(theirs, {"owner"}, Backup::None).ok ? 0 : 1; }), 0)
      << "the file's owner can still take its lock";
  EXPECT_EQ(read(theirs), kTwo + "root\r\nowner\r\n");
}

// A link at `name` to `target`, owned by `owner`.
void plant_link(const std::string& target, const std::string& name, uid_t owner) {
  fs::create_symlink(target, name);
  // lchown changes the link, where chown would change its target. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  ASSERT_EQ(::lchown(name.c_str(), owner, owner), 0);
}

// By the table, a link is followed if it belongs to the writing user, here root with uid 0, or if
// its folder belongs to that user and neither group nor others may write there. The sticky bit in
// 01777 does not help, as anyone can still add a name to such a folder.
TEST_F(WrittenFiles, ALinkIsFollowedOnlyWhereNoOtherUserCanHavePlantedIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders to a second user";
  const struct {
    const char* what;
    uid_t folder_owner;
    unsigned folder_mode;
    uid_t link_owner;
    bool followed;
  } cases[] = {
      {"the user's own link in a shared folder", 0, 01777, 0, true},
      {"another user's link in the user's folder", 0, 0755, kOtherUser, true},
      {"another user's link in their own folder", kOtherUser, 0755, kOtherUser, false},
      {"another user's link in a folder all may write", 0, 01777, kOtherUser, false},
      {"another user's link in a group-writable folder", 0, 0775, kOtherUser, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = write("geheim" + std::to_string(n) + ".dvx", kTwo);
    ::chmod(target.c_str(), 0600);
    const fs::path folder = dir / ("fremd" + std::to_string(n++));
    fs::create_directories(folder);
    plant_link(target, (folder / "main.dvx").string(), c.link_owner);
    ASSERT_EQ(::chown(folder.c_str(), c.folder_owner, c.folder_owner), 0);
    // The mode is set apart from creating the folder, since a umask could take away the group and
    // other write bits that the last two rows depend on.
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    const WriteOutcome outcome = append_record_lines((folder / "main.dvx").string(), {"neu"}, Backup::None);
    EXPECT_EQ(outcome.ok, c.followed);
    EXPECT_EQ(read(target) == kTwo, !c.followed);
    if (!c.followed) {
      EXPECT_NE(write_failure_text((folder / "main.dvx").string(), outcome).find("anderen Benutzer"),
                std::string::npos);
    }
  }
}

// Each write function returns true if its writer reported success or, for the group list, put a
// file in place of the link, so false is right for every row. Targets are relative and resolve
// from the link's folder. They either do not exist and must not be created, or are ziel.dvx, whose
// text must stay.
TEST_F(WrittenFiles, NoWriterCreatesWhatALinkLeadsToNorWritesItsOwnFilesThroughOne) {
  write("ziel.dvx", "Fremd\r\n");
  const struct {
    const char* what;
    std::string name;
    std::string target;
    std::function<bool(const std::string& name)> write;
  } cases[] = {
      {"an append through a link that leads nowhere", "a.dvx", "fehlt/neu.dvx",
       [](const std::string& f) { return append_record_lines(f, {"x"}, Backup::None).ok; }},
      {"a calendar export through a link that leads nowhere", "b.ics", "neu.ics",
       [](const std::string& f) { return write_whole_file(f, "x", Links::FollowOwn).ok; }},
      {"the deleted-records log", kDeletedFileName, "ziel.dvx",
       [this](const std::string& f) {
         const std::string data =
             write("auto.dvx", "<record>\r\n<date=36526>\r\n<active=once>\r\nAlt\r\n</record>\r\n");
         // The expired record would move from auto.dvx to the log. As the log is refused, the run
         // must fail and keep the record, which is checked after the loop; deleting it first would
         // lose it.
         return !auto_delete_expired(engine, data, f, make_datetime(make_date(2001, 3, 10), 12, 0)).failed;
       }},
      {"the notification state", kNotifiedLogName, "ziel.dvx",
       [](const std::string& f) {
         return record_notified(f, {"0123456789abcdef"}, make_date(2001, 3, 10)).ok;
       }},
      {"the group list", "gruppen.dat", "gruppen-neu.dat",
       [this](const std::string& f) {
         load_groups(engine, f);
         // symlink_status does not follow the link, so exists is true even though the target is
         // missing. The result is true only if something other than a link stands at the name.
         return fs::exists(fs::symlink_status(f)) && !fs::is_symlink(f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target_before = fs::exists(path(c.target)) ? read(path(c.target)) : "";
    fs::create_symlink(c.target, path(c.name));
    EXPECT_FALSE(c.write(path(c.name)));
    EXPECT_TRUE(fs::is_symlink(path(c.name)));
    if (target_before.empty())
      EXPECT_FALSE(fs::exists(path(c.target))) << "the target was created";
    else
      EXPECT_EQ(read(path(c.target)), target_before);
  }
  EXPECT_EQ(read(path("auto.dvx")), "<record>\r\n<date=36526>\r\n<active=once>\r\nAlt\r\n</record>\r\n")
      << "the record stays where it was";
}

TEST_F(WrittenFiles, ADeviceOrAFolderAtTheNameIsNeitherReplacedNorLockedBeside) {
  fs::create_directories(dir / "ordner.ics");
  // For root, a rename onto /dev/null would swap the device for a plain file for the whole system,
  // so both names are looked at again after the loop.
  for (const std::string& name : {std::string("/dev/null"), path("ordner.ics")}) {
    SCOPED_TRACE(name);
    const WriteOutcome outcome = write_whole_file(name, "x", Links::FollowOwn);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(write_failure_text(name, outcome).find("keine gewöhnliche Datei"), std::string::npos);
    EXPECT_FALSE(fs::exists(lock_file_path(name)));
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_directory(dir / "ordner.ics"));
}

TEST_F(WrittenFiles, InAReadOnlyFolderTheMessageSaysSo) {
  const fs::path folder = dir / "nur_lesen";
  fs::create_directories(folder);
  const std::string file = (folder / "auto.dvx").string();
  write("nur_lesen/auto.dvx", "<record>\r\n<date=36526>\r\n<active=once>\r\nAlt\r\n</record>\r\n");
  ::chmod(folder.c_str(), 0555);
  // The result is a number because it may come back as an exit status: 0 is right, 1 means no
  // failure or no message, 2 a message with the wrong text. The messages are read in here, as a
  // child's prompts are lost to the parent.
  const auto run = [&] {
    const AutoDeleteResult result = auto_delete_expired(engine, file, (folder / kDeletedFileName).string(),
                                                        make_datetime(make_date(2001, 3, 10), 12, 0));
    if (!result.failed || prompts.messages.empty()) return 1;
    const std::string& text = prompts.messages.back().text;
    return text.find("schreibgeschützt") != std::string::npos &&
                   text.find("No such file") == std::string::npos
               ? 0
               : 2;
  };
  // Root can write in spite of mode 0555, so the run has to be made by an ordinary user.
  const int status = ::geteuid() == 0 ? as_other_user(run) : run();
  ::chmod(folder.c_str(), 0755);
  if (status < 0) GTEST_SKIP() << "could not switch user";
  EXPECT_EQ(status, 0);
}

// Kills the process at its `nth` rename.
class KilledAtRename : public FileSteps {
public:
  explicit KilledAtRename(int nth) : nth_(nth) {}
  bool rename(const std::string& from, const std::string& to) override {
    // SIGKILL cannot be caught, so no cleanup runs, and as it comes before the real rename, the
    // nth one never takes place. With 2, the first rename is done and the second is not.
    if (++seen_ == nth_) ::raise(SIGKILL);
    return FileSteps::rename(from, to);
  }

private:
  int nth_;
  int seen_ = 0;
};

// After the delete, the backup holds the text from before it. An add with Backup::Make replaces
// that backup with its own, so an undo without a guard takes back the add and not the delete. The
// undo that passes the delete's guard is refused instead.
TEST_F(WrittenFiles, UndoTakesBackOnlyAValidLastRewrite) {
  const std::string after_delete = "<record>\r\nZwei\r\n</record>\r\n";
  // The kill leaves a backup with the text from before the add, which is also what the data file
  // still holds. Undo would change nothing, and the delete's backup is gone, so it has to refuse.
  const auto add_killed_at_its_rename = [](const std::string& file) {
    const pid_t child = ::fork();
    if (child == 0) {
      KilledAtRename steps(2); // the backup's rename ran, the data file's did not
      append_record_lines(file, {"<record>", "Neu", "</record>"}, Backup::Make, steps);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
  };
  const struct {
    const char* what;
    std::function<void(const std::string& file)> then;
    bool own_guard; // as the record list's undo
    bool restored;
    const char* message;
  } cases[] = {
      {"the window's own delete", [](const std::string&) {}, true, true, ""},
      {"after another program's add",
       [](const std::string& f) {
         append_record_lines(f, {"<record>", "Cron", "</record>"}, Backup::Make);
       },
       true, false, "Ein anderes Programm hat die Datei seit dieser Änderung geändert"},
      {"the command line after another program's add",
       [](const std::string& f) {
         append_record_lines(f, {"<record>", "Cron", "</record>"}, Backup::Make);
       },
       false, true, ""},
      {"after an add killed at its rename", add_killed_at_its_rename, false, false, "weiter geändert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    const std::string file = write("undo.dvx", kTwo);
    const std::optional<std::string> guard = delete_record(engine, file, 1);
    ASSERT_TRUE(guard);
    c.then(file);
    // Both texts are taken before the undo, which may replace the files. A restored file is
    // compared with the backup and not with kTwo, since in the command-line row the delete stays
    // done.
    const std::string before_undo = read(file);
    const std::string backup = read(backup_path(file));
    EXPECT_EQ(restore_backup(prompts, file, false, system_file_steps(), c.own_guard ? &*guard : nullptr),
              c.restored);
    if (c.restored) {
      EXPECT_EQ(read(file), backup);
    } else {
      EXPECT_EQ(read(file), before_undo);
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_NE(prompts.messages[0].text.find(c.message), std::string::npos) << prompts.messages[0].text;
      EXPECT_NE(prompts.messages[0].text.find("\n" + file), std::string::npos);
    }
  }
}

// Each round appends a line by hand, so the file is no longer what the last writer left, and
// forces the undo with true. The replaced text must survive under a free name: .undo first, then
// .2.undo and .3.undo, with no older one overwritten.
TEST_F(WrittenFiles, RepeatedForcedUndoKeepsEveryReplacedContent) {
  const std::string file = write("oft.dvx", kTwo);
  ASSERT_TRUE(delete_record(engine, file, 1));
  Lines replaced;
  for (int i = 1; i <= 3; ++i) {
    std::ofstream(file, std::ios::app) << "Hand " << i << "\r\n";
    replaced.push_back(read(file));
    ASSERT_TRUE(restore_backup(prompts, file, true));
  }
  EXPECT_EQ(read(path("oft.dvx.undo")), replaced[0]);
  EXPECT_EQ(read(path("oft.dvx.2.undo")), replaced[1]);
  EXPECT_EQ(read(path("oft.dvx.3.undo")), replaced[2]);
}

TEST_F(WrittenFiles, ABackupThatIsALinkIsNeitherRestoredNorWrittenThrough) {
  const std::string secret = write("geheim.txt", "Geheim\r\n");
  const std::string file = write("l.dvx", kTwo);
  fs::create_symlink(secret, backup_path(file));
  EXPECT_FALSE(restore_backup(prompts, file, true));
  EXPECT_EQ(read(file), kTwo);
  // Making the backup puts a new file at the link's name. Opening that name for writing would have
  // overwritten geheim.txt.
  ASSERT_TRUE(delete_record(engine, file, 1));
  EXPECT_EQ(read(secret), "Geheim\r\n");
  EXPECT_EQ(read(backup_path(file)), kTwo) << "the link was replaced by the backup";
}

TEST_F(WrittenFiles, ABackupNameThatIsAFolderIsNamedInTheMessage) {
  const std::string file = write("o.dvx", kTwo);
  fs::create_directories(backup_path(file));
  // The delete must not go ahead without its backup, as it could not be undone. The message has to
  // name the backup path, where the obstacle is, and not just the data file.
  EXPECT_FALSE(delete_record(engine, file, 1));
  EXPECT_EQ(read(file), kTwo);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(backup_path(file)), std::string::npos) << prompts.messages[0].text;
}

// Another program writes the file in place (as an editor saves) right after the append's write.
class EditorSavesMeanwhile : public FileSteps {
public:
  EditorSavesMeanwhile(std::string path, std::string content)
      : path_(std::move(path)), content_(std::move(content)) {}
  // The other program truncates the same file, so fd still refers to it. The result of the real
  // write is returned, so the append sees no error and has to find the change by itself.
  bool write(int fd, std::string_view bytes) override {
    const bool written = FileSteps::write(fd, bytes);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << content_;
    return written;
  }

private:
  std::string path_;
  std::string content_;
};

TEST_F(WrittenFiles, AnAppendMixedWithAnotherProgramsWriteSaysSo) {
  const struct {
    const char* what;
    // A check that the file has grown is not enough: kTwo has 54 bytes and the append adds 26, so
    // 80 are expected. The shorter save leaves 27 bytes, the longer one 108.
    std::string editor_content; // what the other program wrote
  } cases[] = {
      {"an editor saved a shorter file", "<record>\r\nEins\r\n</record>\r\n"},
      {"an editor saved a longer file", kTwo + kTwo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = write("gemischt.dvx", kTwo);
    EditorSavesMeanwhile steps(file, c.editor_content);
    const WriteOutcome outcome =
        append_record_lines(file, {"<record>", "Neu", "</record>"}, Backup::None, steps);
    EXPECT_FALSE(outcome.ok);
    const std::string text = write_failure_text(file, outcome);
    EXPECT_NE(text.find("ein anderes Programm hat die Datei zur selben Zeit geschrieben"), std::string::npos);
    EXPECT_NE(text.find("\n" + file + "\n"), std::string::npos);
  }
  const std::string file = write("allein.dvx", kTwo);
  EXPECT_TRUE(append_record_lines(file, {"<record>", "Neu", "</record>"}, Backup::None));
}

// The lone FC byte makes the file no UTF-8, so new lines are written in Windows-1252, where ü is
// one byte. Ł does not exist there, and the whole append is refused, opening line included. Both
// backup modes are tried, as Backup::Make replaces the data file by a rename.
TEST_F(WrittenFiles, LinesWindows1252CannotHoldAreRefusedNotTurnedIntoQuestionMarks) {
  const std::string stray = "<record>\r\nM\xFCller\r\n</record>\r\n"; // one byte that is no UTF-8
  const struct {
    const char* what;
    std::string line;
    bool written;
    std::string bytes; // how the line stands in the file
  } cases[] = {
      {"a name Windows-1252 holds", "Jürgen Müller", true, "J\xFCrgen M\xFCller"},
      {"a name it cannot hold", "Łukasz Żółć", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Backup backup : {Backup::None, Backup::Make}) {
      const std::string file = write("alt.dvx", stray);
      const WriteOutcome outcome = append_record_lines(file, {"<record>", c.line, "</record>"}, backup);
      EXPECT_EQ(outcome.ok, c.written);
      if (c.written) {
        EXPECT_EQ(read(file), stray + "<record>\r\n" + c.bytes + "\r\n</record>\r\n");
      } else {
        EXPECT_EQ(read(file), stray);
        EXPECT_NE(write_failure_text(file, outcome).find("Windows-1252"), std::string::npos);
      }
    }
    // A rewrite refuses the same line.
    const std::string file = write("alt.dvx", stray);
    // The order matters: lock, then load, so that no other writer holding to the lock changes the
    // lines in between, then build the new content from the loaded lines. keep(1, count) takes
    // over all of them, as lines count from 1, and the added line follows.
    LockedRecordFile locked;
    ASSERT_TRUE(locked.lock(file));
    ASSERT_TRUE(locked.load());
    RecordFileRewrite content(locked.lines());
    content.keep(1, locked.lines().count());
    content.add(c.line);
    EXPECT_EQ(locked.rewrite(content).ok, c.written);
  }
}

TEST_F(WrittenFiles, TheNotificationStateKeepsWhatOtherProgramsRecordedMeanwhile) {
  const std::string log = path(kNotifiedLogName);
  const Date today = make_date(2001, 3, 10);
  // Ten notify runs at once, each recording its entries in three calls.
  constexpr int kWriters = 10, kCalls = 3, kKeys = 100;
  std::vector<pid_t> children;
  // All children are started before the first is waited for, so that their calls can overlap. If
  // one wrote back a log it had read before another's write, that other's keys would be lost, and
  // fewer than 10 * 3 * 100 = 3000 would be left.
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int call = 0; call < kCalls; ++call) {
        Lines keys;
        for (int k = 0; k < kKeys; ++k) {
          char key[17];
          // Eight hex digits for the writer and eight for the running number make keys that no two
          // children share: writer 9, call 2, k 99 gives 000000090000012b. The array holds 16
          // digits and the closing zero.
          std::snprintf(key, sizeof key, "%08x%08x", w, call * kKeys + k);
          keys.push_back(key);
        }
        if (!record_notified(log, keys, today)) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(read_notified(log).size(), static_cast<size_t>(kWriters * kCalls * kKeys));

  // A write that fails is reported and leaves the state as it was.
  class FlushFails : public FileSteps {
    bool flush(int) override {
      // Acts as a full disk: the reason is left in errno, as after a real failed system call.
      errno = ENOSPC;
      return false;
    }
  } full;
  const std::string before = read(log);
  const WriteOutcome outcome = record_notified(log, {"ffffffffffffffff"}, today, full);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(write_failure_text(log, outcome).find(log), std::string::npos);
  EXPECT_EQ(read(log), before);
}

TEST_F(WrittenFiles, AKilledAutoDeleteLeavesEachRecordInOneFileOnceTheNextRunIsDone) {
  const std::string expired = "<record>\r\n<date=36526>\r\n<active=once>\r\nAlt\r\n</record>\r\n";
  const std::string kept = "<record>\r\n<active=always>\r\nBleibt\r\n</record>\r\n";
  const DateTime now = make_datetime(make_date(2001, 3, 10), 12, 0);
  // Each round kills the run one step later, so the test need not know how many steps there are.
  // The first run that ends by itself stops the loop.
  for (int n = 1;; ++n) {
    SCOPED_TRACE("killed at step " + std::to_string(n));
    const std::string file = write("auto.dvx", expired + kept);
    const std::string log = write(kDeletedFileName, "vorher\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      test::KillingSteps steps(n);
      auto_delete_expired(engine, file, log, now, steps);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The next run finds what the killed one left and finishes the move.
    EXPECT_FALSE(auto_delete_expired(engine, file, log, now).failed);
    EXPECT_EQ(read(file), kept);
    const std::string logged = read(log);
    EXPECT_TRUE(logged.starts_with("vorher\r\n"));
    // The move touches two files. A run killed between writing the log and rewriting auto.dvx must
    // not lead to a second log entry, and one killed earlier must not lose the record, so exactly
    // one whole line Alt is right.
    size_t times = 0;
    for (size_t at = logged.find("\r\nAlt\r\n"); at != std::string::npos;
         at = logged.find("\r\nAlt\r\n", at + 1))
      ++times;
    EXPECT_EQ(times, 1u) << logged;
    // Tested last, so that the run without a kill goes through the same checks.
    if (WIFEXITED(status)) break;
  }
}

} // namespace
} // namespace dv
