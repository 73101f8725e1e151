// The record files on a real desktop: other writers at the same time, files changed underneath,
// undo, protected and foreign files, byte order marks, leftovers of killed writers.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/engine/reader.hpp"
#include "core/records/auto_delete.hpp"
#include "core/records/birthday_import.hpp"
#include "core/records/links.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;
using test::RecordsTest;
using RecordFileSafety = RecordsTest;
using Lines = std::vector<std::string>;

// Waits only a moment for a lock, so that a refused write shows quickly.
class ImpatientSteps : public FileSteps {
public:
  std::chrono::milliseconds lock_patience() const override { return std::chrono::milliseconds(50); }
};

// Holds a file's lock as another process would: flock on a descriptor of its own.
struct OtherWriter {
  // A flock lock belongs to the open file description, so this second open conflicts with the code
  // under test although both run in one process. O_CREAT covers a data file that has no lock file
  // yet.
  explicit OtherWriter(const std::string& path)
      : fd(::open(lock_file_path(path).c_str(), O_RDONLY | O_CREAT, 0644)) {
    // LOCK_NB turns a lock that is already held into a test failure at once, where a blocking call
    // would hang the test.
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  }
  // Closing the descriptor gives the lock up, so the lock lasts exactly as long as the object's
  // scope.
  ~OtherWriter() { ::close(fd); }
  int fd;
};

// Hidden files a writer left beside its data file, apart from the lock and the last rewrite's mark.
Lines leftovers(const fs::path& folder) {
  Lines names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    // Names of data files, backups and logs do not start with a dot and drop out here; what
    // remains is mostly a temporary file that should have been renamed or removed.
    if (name[0] == '.' && !name.ends_with(".lock") && !name.ends_with(".sum")) names.push_back(name);
  }
  return names;
}

// Record 1 is Eins and record 2 is Zwei, three lines each with CRLF ends. The tests compare whole
// file contents with it, so a changed line end shows as well.
const std::string kTwo = "<record>\r\nEins\r\n</record>\r\n<record>\r\nZwei\r\n</record>\r\n";

// Runs five kinds of write against a file whose lock is held elsewhere. Each must give up after
// the short patience, name the file and the reason, and leave the content byte for byte.
TEST_F(RecordFileSafety, EveryWriterWaitsForTheLockAndThenRefusesNamingTheFile) {
  ImpatientSteps steps;
  const struct {
    const char* what;
    std::function<WriteOutcome(const std::string&)> write;
  } cases[] = {
      {"append", [&](const std::string& f) { return append_record_lines(f, {"x"}, Backup::None, steps); }},
      {"append with backup",
       [&](const std::string& f) { return append_record_lines(f, {"x"}, Backup::Make, steps); }},
      {"copy over it", [&](const std::string& f) { return copy_record_file(path("other.dvx"), f, steps); }},
      {"write it anew", [&](const std::string& f) { return write_record_file(f, {"x"}, steps); }},
      {"undo", [&](const std::string& f) { return restore_backup_copy(f, true, steps); }},
  };
  write("other.dvx", "anders\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are set up anew for each case. The backup has to exist so that undo has something
    // to restore and fails because of the lock, not for want of a backup.
    const std::string file = write("locked.dvx", kTwo);
    write("locked.bak", "alt\r\n");
    // Taken after the setup and given up at the end of each round, so the next case can take the
    // lock again.
    OtherWriter other(file);
    const WriteOutcome outcome = c.write(file);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(write_failure_text(file, outcome),
              "Die Datei konnte nicht geschrieben werden:\n" + file +
                  "\ndie Datei wird gerade von einem anderen Programm geschrieben");
    EXPECT_EQ(read(file), kTwo);
  }
}

// The child takes the lock and kills itself with SIGKILL, so no destructor runs in it. The kernel
// closes its descriptors and with them drops the flock; the lock file itself may stay behind
// without harm.
TEST_F(RecordFileSafety, ALockLeftByADeadProcessBlocksNobody) {
  const std::string file = write("dead.dvx", kTwo);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RecordFileLock lock;
    // An exit with 1 means the lock was not taken. The parent tells this apart from the intended
    // end, since WIFSIGNALED is true after the SIGKILL and false after an exit.
    if (!lock.take(file, system_file_steps())) ::_exit(1);
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ImpatientSteps steps;
  EXPECT_TRUE(append_record_lines(file, {"<record>", "Drei", "</record>"}, Backup::None, steps));
}

// Two processes write the same file at once, one appending, one rewriting: every record of both
// arrives, each refusal is reported, and no temporary file is left.
TEST_F(RecordFileSafety, TwoWritersAtOnceLoseNothing) {
  const std::string file = write("shared.dvx", "");
  constexpr int kEach = 150;
  // Returns how many writes reported success. The test sets this number against the records found
  // in the file, so a write that claims success but is lost shows up.
  const auto writer = [&](bool rewrites) {
    int written = 0;
    for (int i = 0; i < kEach; ++i) {
      // Gives every record a text of its own, A0 to A149 from the appending process and R0 to R149
      // from the rewriting one.
      const std::string text = (rewrites ? "R" : "A") + std::to_string(i);
      WriteOutcome outcome;
      if (rewrites) {
        LockedRecordFile locked;
        outcome = locked.lock(file);
        // The content is loaded after the lock is taken. Loaded before, it could miss a record the
        // other process appends in between, and the rewrite would then wipe that record out.
        if (outcome) outcome = locked.load();
        if (outcome) {
          RecordFileRewrite content(locked.lines());
          // Carries over everything that was loaded, the other process's records included; the new
          // record goes behind it.
          content.keep(1, locked.lines().count());
          for (const char* line : {"<record>", text.c_str(), "</record>"}) content.add(line);
          outcome = locked.rewrite(content);
        }
      } else {
        outcome = append_record_lines(file, {"<record>", text, "</record>"}, Backup::None);
      }
      written += outcome.ok;
    }
    return written;
  };
  // After fork each process has its own memory, so the child's count can reach the parent only
  // through something like this pipe.
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child is the rewriting writer. It leaves by _exit, which skips the destructors and exit
    // handlers of the copied test process, so it does not clean up what the parent still uses.
    const int written = writer(true);
    ::write(pipe_fds[1], &written, sizeof written);
    ::_exit(0);
  }
  // Runs in the parent while the child is writing; nothing but the file lock keeps the two in
  // order.
  const int appended = writer(false);
  int rewritten = 0;
  // Blocks until the child has sent its count, which it does after its last write, so the file is
  // complete when it is loaded below.
  ASSERT_EQ(::read(pipe_fds[0], &rewritten, sizeof rewritten), static_cast<ssize_t>(sizeof rewritten));
  ::waitpid(child, nullptr, 0);
  ::close(pipe_fds[0]);
  ::close(pipe_fds[1]);

  std::vector<int> starts, ends;
  RecordFileLines lines;
  ASSERT_TRUE(lines.load(file));
  // With nothing refused this is 150 + 150 = 300. Fewer records would mean a lost write, more
  // would mean a write that was reported as refused and still arrived.
  EXPECT_EQ(index_records(lines, starts, ends), appended + rewritten);
  EXPECT_EQ(appended, kEach) << "appends wait for the lock";
  EXPECT_EQ(rewritten, kEach);
  EXPECT_EQ(leftovers(dir), Lines{});
}

// A delete names its record by number, and the number is worth something only for the content it
// was read from. The fingerprint ties the two together.
TEST_F(RecordFileSafety, AWriteRestingOnEarlierContentRefusesAChangedFile) {
  const std::string file = write("seen.dvx", kTwo);
  const auto seen = fingerprint_file(file);
  ASSERT_TRUE(seen);
  // Writes as an editor would, without asking for the lock. The temporary stream closes at the end
  // of the statement, so the text is in the file before the next line reads it.
  std::ofstream(file, std::ios::binary | std::ios::app) << "<record>\r\nvom Editor\r\n</record>\r\n";
  const std::string changed = read(file);
  EXPECT_FALSE(delete_record(engine, file, 1, seen));
  EXPECT_EQ(read(file), changed);
  EXPECT_EQ(prompts.texts(), Lines{"Die Datei wurde inzwischen geändert:\n" + file});
  // The same delete goes through with a fresh fingerprint, so it was the change that caused the
  // refusal and not the record number. The editor's record survives the delete.
  EXPECT_TRUE(delete_record(engine, file, 1, fingerprint_file(file)));
  EXPECT_EQ(read(file), "<record>\r\nZwei\r\n</record>\r\n<record>\r\nvom Editor\r\n</record>\r\n");
}

// Eins and Zwei have four bytes each, so the size stays equal, and utimensat puts the old times
// back. A fingerprint made of size and modification time alone would miss the change.
TEST_F(RecordFileSafety, SameSizeAndTimeStillShowAChange) {
  const std::string file = write("same.dvx", "<record>\r\nEins\r\n</record>\r\n");
  const auto seen = fingerprint_file(file);
  struct stat st;
  ::stat(file.c_str(), &st);
  write("same.dvx", "<record>\r\nZwei\r\n</record>\r\n");
  // The order is access time first, then modification time, as utimensat expects them, both in
  // full nanosecond resolution.
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  EXPECT_FALSE(delete_record(engine, file, 1, seen));
}

TEST_F(RecordFileSafety, UndoRestoresOnlyWhatThisProgramWrote) {
  const std::string after_delete = "<record>\r\nZwei\r\n</record>\r\n";
  // Each case says what happens to the file between the delete and the undo, whether the undo is
  // forced, and whether the old content must come back.
  const struct {
    const char* what;
    std::function<void(const std::string& file)> then;
    bool force;
    bool restored;
  } cases[] = {
      {"right after the delete", [](const std::string&) {}, false, true},
      {"after a birthday was appended",
       [](const std::string& f) {
         append_record_lines(f, {"<record>", "Geburtstag", "</record>"}, Backup::None);
       },
       false, false},
      {"after an editor changed a line",
       [&](const std::string& f) { std::ofstream(f, std::ios::app) << "x\r\n"; }, false, false},
      {"forced after an editor changed a line",
       [&](const std::string& f) { std::ofstream(f, std::ios::app) << "x\r\n"; }, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    const std::string file = write("undo.dvx", kTwo);
    // The forced case leaves this file behind. Removing it keeps the cases independent of their
    // order, because its existence is checked below; removing a file that is not there is no
    // error.
    fs::remove(path("undo.dvx.undo"));
    ASSERT_TRUE(delete_record(engine, file, 1));
    c.then(file);
    const std::string before_undo = read(file);
    EXPECT_EQ(restore_backup(prompts, file, c.force), c.restored);
    if (c.restored) {
      EXPECT_EQ(read(file), kTwo);
      // An unforced undo replaces nothing but the program's own last state, so no copy is needed.
      // A forced one overwrites a foreign change, here the line x, and has to keep it.
      EXPECT_EQ(fs::exists(path("undo.dvx.undo")), c.force);
      if (c.force) {
        EXPECT_EQ(read(path("undo.dvx.undo")), before_undo) << "what undo replaced is kept";
      }
    } else {
      EXPECT_EQ(read(file), before_undo);
      // Messages were cleared at the start of the round, so exactly one message belongs to this
      // refusal.
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_NE(prompts.messages[0].text.find("weiter geändert"), std::string::npos);
    }
  }
}

TEST_F(RecordFileSafety, UndoThroughASymbolicLinkUsesTheBackupBesideItsTarget) {
  fs::create_directories(dir / "sync");
  const std::string real = write("sync/real.dvx", kTwo);
  fs::create_symlink(real, path("link.dvx"));
  write("link.bak", "veraltet\r\n"); // a stale backup beside the link must not be used
  // The delete goes through the link, yet its backup has to land in the folder of the real file. A
  // later undo through the link must find the same place.
  ASSERT_TRUE(delete_record(engine, path("link.dvx"), 2));
  EXPECT_EQ(read(path("sync/real.bak")), kTwo);
  ASSERT_TRUE(restore_backup(prompts, path("link.dvx")));
  EXPECT_EQ(read(real), kTwo);
  // Renaming a new file onto the link's own path would replace the link by a plain file and leave
  // the target stale. Both writes therefore have to resolve the link first.
  EXPECT_TRUE(fs::is_symlink(path("link.dvx")));
}

// Renaming over a file needs write permission on the folder, not on the file, so a rewrite could
// replace a read-only file unless the writer looks at the mode itself.
TEST_F(RecordFileSafety, ProtectedFilesAreNotWritten) {
  const std::string file = write("schutz.dvx", kTwo);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const struct {
    const char* what;
    std::function<bool()> write;
  } cases[] = {
      {"delete", [&] { return delete_record(engine, file, 1).has_value(); }},
      {"append", [&] { return append_record_lines(file, {"x"}, Backup::None).ok; }},
      {"links", [&] { return write_link_list(prompts, file, {"a.dvx"}); }},
      {"write anew", [&] { return write_record_file(file, {}).ok; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    EXPECT_FALSE(c.write());
    EXPECT_EQ(read(file), kTwo);
  }
  EXPECT_NE(write_failure_text(file, append_record_lines(file, {"x"}, Backup::None)).find("schreibgeschützt"),
            std::string::npos);
}

TEST_F(RecordFileSafety, ARewriteKeepsOwnerGroupAndModeOrRefuses) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files of other users";
  const std::string file = write("fremd.dvx", kTwo);
  // A rewrite by rename puts a new file in place, which at first belongs to whoever writes it.
  // Owner, group and mode have to be carried over, or user 1001 would lose access to the file.
  ASSERT_EQ(::chown(file.c_str(), 1001, 1001), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_TRUE(delete_record(engine, file, 1));
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1001u);
  EXPECT_EQ(st.st_gid, 1001u);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // Another user with write access to file and folder may not take the file over.
  fs::permissions(dir, fs::perms::all);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  // User 1002 could write the file and rename in the folder but, without root rights, cannot give
  // a new file to user 1001. The rewrite therefore has to refuse instead of changing the owner.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Exit code 2 keeps a failed setup apart from the refusal, which is 1.
    if (::setgid(1002) != 0 || ::setuid(1002) != 0) ::_exit(2);
    test::RecordingPrompts quiet;
    Settings s;
    Engine other(s, quiet);
    ::_exit(delete_record(other, file, 1) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1) << "refused";
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1001u);
  EXPECT_EQ(read(file), "<record>\r\nZwei\r\n</record>\r\n");
}

TEST_F(RecordFileSafety, TheDeletedLogIsTakenBackWhenTheRewriteFailsAndIsAsPrivateAsTheFile) {
  // The rename over the data file fails; the log's own append renames nothing.
  class RenameFails : public FileSteps {
  public:
    // Fails the way the system call does, with errno set, so the caller can build its reason from
    // it.
    bool rename(const std::string&, const std::string&) override {
      errno = EACCES;
      return false;
    }
  };
  // This record counts as expired at the time used below, 10 March 2001, 12:00: the last call,
  // with working steps, moves it.
  const std::string once = "<record>\r\n<date=36526>\r\n<active=once>\r\nAlt\r\n</record>\r\n";
  const std::string file = write("auto.dvx", once);
  ::chmod(file.c_str(), 0600);
  const std::string log = path("deleted.dvx");
  RenameFails failing;
  const AutoDeleteResult failed =
      auto_delete_expired(engine, file, log, make_datetime(make_date(2001, 3, 10), 12, 0), failing);
  EXPECT_TRUE(failed.failed);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(file), std::string::npos);
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  EXPECT_FALSE(fs::exists(log)) << "a log that did not exist before is removed again";
  // Second round, now with a log that already has content. Taking the entry back must restore
  // exactly this text, neither removing the file nor leaving the record in it.
  write("deleted.dvx", "vorher\r\n");
  auto_delete_expired(engine, file, log, make_datetime(make_date(2001, 3, 10), 12, 0), failing);
  EXPECT_EQ(read(log), "vorher\r\n");
  EXPECT_EQ(read(file), once);

  // The log has to be created anew by the next call, so that its mode shows: 0600 like the data
  // file's, not what the umask would leave.
  fs::remove(log);
  const AutoDeleteResult moved =
      auto_delete_expired(engine, file, log, make_datetime(make_date(2001, 3, 10), 12, 0));
  EXPECT_EQ(moved.moved, 1);
  struct stat st;
  ASSERT_EQ(::stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RecordFileSafety, LinkListFollowsTheReadersRule) {
  // files are created in the folder, lines make up the main file, and links is what must be read
  // from it, in the order of the lines.
  const struct {
    const char* what;
    Lines files;
    Lines lines;
    Lines links;
  } cases[] = {
      {"a name inside another name",
       {"a.dvx", "ba.dvx"},
       {"<add_file=a.dvx>", "<add_file=ba.dvx>"},
       {"a.dvx", "ba.dvx"}},
      {"a name at the end of another",
       {"termine.dvx", "arbeitstermine.dvx"},
       {"<add_file=arbeitstermine.dvx>", "<add_file=termine.dvx>"},
       {"arbeitstermine.dvx", "termine.dvx"}},
      {"one name in two folders",
       {"x/a.dvx", "y/a.dvx"},
       {"<add_file=x/a.dvx>", "<add_file=y/a.dvx>"},
       {"x/a.dvx", "y/a.dvx"}},
      {"the same file twice", {"a.dvx"}, {"<add_file=a.dvx>", "<add_file=./A.DVX>"}, {"a.dvx"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Files of the previous case would otherwise still be found and could hide a wrong lookup.
    fs::remove_all(dir);
    fs::create_directories(dir / "x");
    fs::create_directories(dir / "y");
    for (const std::string& f : c.files) write(f, "<record>\r\n" + f + "\r\n</record>\r\n");
    const std::string main = write("main.dvx", crlf(c.lines));
    EXPECT_EQ(read_link_list(main), c.links);
    // The display reads the same files.
    engine.data_files = {"", main};
    // Entry 0 of the list stays empty and the main file is number 1. Linked files add to the
    // count, so two links give 3, and the file linked twice as a.dvx and ./A.DVX gives 2.
    engine.data_file_count = 1;
    read_data_file(engine, main);
    EXPECT_EQ(engine.data_file_count, static_cast<int>(c.links.size()) + 1);
  }
  fs::remove_all(dir);
  fs::create_directories(dir);
  write("a.dvx", "");
  write("ba.dvx", "");
  const std::string main = write("main.dvx", crlf({"<add_file=a.dvx>", "<add_file=ba.dvx>"}));
  Lines links = read_link_list(main);
  EXPECT_EQ(check_link(main, "a.dvx", links), LinkCheck::Linked);
  // The name a.dvx is also the end of ba.dvx. Comparing parts of names could strike the wrong link
  // or both; the link to ba.dvx must remain.
  ASSERT_TRUE(remove_link(links, "a.dvx"));
  ASSERT_TRUE(write_link_list(prompts, main, links));
  EXPECT_EQ(read(main), crlf({"<add_file=ba.dvx>"}));
}

TEST_F(RecordFileSafety, OkOfTheLinkListRefusesLinksChangedSince) {
  write("a.dvx", "");
  write("b.dvx", "");
  const std::string main = write("main.dvx", crlf({"<add_file=a.dvx>", "<record>", "X", "</record>"}));
  // Stands for the links a window showed when it was opened; write_link_list compares them with
  // the file's links at the time of writing.
  const Lines read_before = read_link_list(main);
  std::ofstream(main, std::ios::app) << "<add_file=b.dvx>\r\n";
  EXPECT_FALSE(write_link_list(prompts, main, {}, &read_before));
  EXPECT_NE(read(main).find("b.dvx"), std::string::npos);
  // A change of other lines keeps what the window did not touch.
  const Lines now = read_link_list(main);
  std::ofstream(main, std::ios::app) << "<record>\r\nY\r\n</record>\r\n";
  // The links are still a.dvx and b.dvx, only a record was added, so the write goes through. The
  // new list replaces both link lines and stands at the top, while records X and Y stay.
  ASSERT_TRUE(write_link_list(prompts, main, {"b.dvx"}, &now));
  EXPECT_EQ(read(main),
            crlf({"<add_file=b.dvx>", "<record>", "X", "</record>", "<record>", "Y", "</record>"}));
}

// Taken as text, the three bytes would stand before the first tag, and that line would no longer
// be seen as a record line.
TEST_F(RecordFileSafety, AByteOrderMarkIsNoTextAndStaysFirst) {
  const std::string bom = "\xEF\xBB\xBF";
  write("a.dvx", "");
  const std::string file = write("bom.dvx", bom + "<record>\r\n<active=always>\r\nEins\r\n</record>\r\n");
  engine.data_files = {"", file};
  engine.data_file_count = 1;
  read_data_file(engine, file);
  ASSERT_EQ(engine.next_entry, 2) << "the first line is a record line";
  std::vector<int> starts, ends;
  EXPECT_EQ(index_records(engine, file, starts, ends), 1);
  ASSERT_TRUE(write_link_list(prompts, file, {"a.dvx"}));
  // The link line goes between the mark and the first record. Put before the mark, it would leave
  // the three bytes in the middle of the file.
  EXPECT_EQ(read(file), bom + "<add_file=a.dvx>\r\n<record>\r\n<active=always>\r\nEins\r\n</record>\r\n");
  ASSERT_TRUE(delete_record(engine, file, 1));
  EXPECT_EQ(read(file), bom + "<add_file=a.dvx>\r\n");
}

TEST_F(RecordFileSafety, WritersRefuseNumbersTheReaderCannotHold) {
  const struct {
    std::string line;
    // Holds the tag name the writer reports, in lower case even for Color, or nothing when the
    // reader can take the line. The limits are tested at the edge: 32767 passes and 32768 does
    // not, while 32767.9 passes because it is not rounded up. &H10000 is 65536 and too large. A
    // tag behind other text is plain text.
    std::optional<std::string> unreadable;
  } cases[] = {
      {"<active_before=32767>", std::nullopt},
      {"<active_before=99999>", "active_before"},
      {"<active_before=-32769>", "active_before"},
      {"<periodic_repeat=40000>", "periodic_repeat"},
      {"<active_day=40000>", "active_day"},
      {"<active_day=sunday>", std::nullopt},
      {"<active_week=32767.9>", std::nullopt},
      {"<active_week=32768>", "active_week"},
      {"<priority=99999>", "priority"},
      {"<Color=99999999999>", "color"},
      {"<background=2147483647>", std::nullopt},
      {"<active_after=&H10000>", "active_after"},
      {"<date=99999999>", std::nullopt}, // a wrong date is no reading error
      {"<", "<"},
      {"Text <priority=99999>", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(unreadable_line(c.line), c.unreadable);
  }
  const std::string file = write("range.dvx", kTwo);
  // One unreadable line refuses the whole append, so no half record reaches the file.
  const WriteOutcome outcome =
      append_record_lines(file, {"<record>", "<active_before=99999>", "</record>"}, Backup::None);
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.reason.find("active_before"), std::string::npos);
  EXPECT_EQ(read(file), kTwo);
}

TEST_F(RecordFileSafety, ReplacingAFileKeepsItsBackup) {
  const std::string file = write("neu.dvx", kTwo);
  // The write replaces the whole content, so the backup is where both old records can still be
  // found.
  ASSERT_TRUE(write_record_file(file, {"<add_file=a.dvx>"}));
  EXPECT_EQ(read(backup_path(file)), kTwo);
  const std::string other = write("quelle.dvx", "Q\r\n");
  write("neu.dvx", kTwo);
  ASSERT_TRUE(copy_record_file(other, file));
  EXPECT_EQ(read(backup_path(file)), kTwo);
}

TEST_F(RecordFileSafety, TemporaryFilesOfKilledWritersAreRemovedByTheNextWriteAndNothingElse) {
  const std::string file = write("t.dvx", kTwo);
  for (const char* other : {"u.dvx", "w.dvx"}) {
    write(other, kTwo);
    // The append is made for its side effect: the clean-up judges a temporary file by the lock
    // file of its data file, which u.dvx and w.dvx need for the cases below.
    ASSERT_TRUE(append_record_lines(path(other), {"x"}, Backup::None)); // it has a lock file now
  }
  const OtherWriter writing_w(path("w.dvx"));
  const struct {
    // A temporary name is a dot, the data file's name, .dvx-tmp- and six letters or digits. The
    // endings ab and a1B2c! break this form, so those files stay whatever their age.
    std::string name;
    bool old;
    bool removed;
  } cases[] = {
      {".t.dvx.dvx-tmp-a1B2c3", true, true},   // of the file written, left by a killed writer
      {".u.dvx.dvx-tmp-Zz9Zz9", true, true},   // of another data file nobody writes
      {".t.dvx.dvx-tmp-d4E5f6", false, false}, // a writer may still be at it
      {".w.dvx.dvx-tmp-d4E5f6", true, false},  // its writer holds the lock
      {".v.dvx.dvx-tmp-g7H8i9", true, false},  // no data file of ours: no lock file
      {".t.dvx.dvx-tmp-ab", true, false},      // not a temporary file's name
      {".t.dvx.dvx-tmp-a1B2c!", true, false},
      // The user's files, or another program's in-progress files.
      {".t.dvx.a1B2c3", true, false},
      {".t.dvx.backup", true, false},
      {".t.dvx.orig12", true, false},
      {".t.dvx.2024ab", true, false},
  };
  for (const auto& c : cases) {
    write(c.name, "halb");
    if (c.old) {
      // Sets access and modification time two minutes back. Files without this are fresh and may
      // belong to a write still going on.
      const timeval times[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
      ::utimes(path(c.name).c_str(), times);
    }
  }
  // A single append to t.dvx cleans the folder, including the leftover of u.dvx, which this write
  // does not otherwise touch.
  ASSERT_TRUE(append_record_lines(file, {"y"}, Backup::None));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << c.name;
}

TEST_F(RecordFileSafety, EveryTemporaryFileHasTheFormTheCleanUpRemoves) {
  // A writer that fails after its temporary file is written leaves it for a moment; its name shows.
  class RenameFails : public FileSteps {
  public:
    // The source of the rename is the temporary file, so its name is caught here before the failed
    // write removes it.
    bool rename(const std::string& from, const std::string&) override {
      seen.push_back(fs::path(from).filename());
      errno = EIO;
      return false;
    }
    Lines seen;
  };
  const std::string file = write("form.dvx", kTwo);
  RenameFails failing;
  EXPECT_FALSE(delete_record(engine, file, 1, std::nullopt, failing));
  EXPECT_FALSE(write_whole_file(path("export.ics"), "x", Links::FollowOwn, 0666, failing));
  // One rename for each of the two writes; the indexes below rely on this order, the data file
  // first and the export second.
  ASSERT_EQ(failing.seen.size(), 2u);
  for (const std::string& name : failing.seen)
    EXPECT_TRUE(name.find(".dvx-tmp-") != std::string::npos) << name;
  EXPECT_TRUE(failing.seen[0].starts_with(".form.dvx.dvx-tmp-")) << failing.seen[0];
  EXPECT_TRUE(failing.seen[1].starts_with(".export.ics.dvx-tmp-")) << failing.seen[1];
  // A failed rename must not leave the temporary file for a later clean-up; the writer removes it
  // itself.
  EXPECT_TRUE(leftovers(dir).empty());
}

TEST_F(RecordFileSafety, ImportDecodesEachLineAndEndsAFieldAtANul) {
  // The source and target of the request are bare names and are looked up in this folder.
  engine.program_folder = dir.string();
  engine.birthday_formats = std::vector<EntryFormat>{{"Erster", "B", "A"}};
  write("liste.csv",
        "Größe, 1.2.1970\r\nM\xFCller, 2.3.1971\r\nNu" + std::string(1, '\0') + "ll, 3.4.1972\r\n");
  ImportRequest request;
  request.source = "liste.csv";
  request.target = "ziel.dvx";
  request.lead_text = "7";
  ASSERT_TRUE(import_birthdays(engine, request).ok);
  const std::string written = read(path("ziel.dvx"));
  EXPECT_NE(written.find("\r\nB Größe A\r\n"), std::string::npos) << "UTF-8 where the line is UTF-8";
  EXPECT_NE(written.find("\r\nB Müller A\r\n"), std::string::npos) << "Windows-1252 where it is not";
  EXPECT_NE(written.find("\r\nB Nu A\r\n"), std::string::npos) << written;
  EXPECT_EQ(written.find('\0'), std::string::npos);
  // The user learns of the shortened name with its line number; the other two lines are imported
  // without a message.
  EXPECT_EQ(prompts.texts(), Lines{"Nullzeichen in Zeile 3 der Importdatei: das Feld endet dort"});
}

} // namespace
} // namespace dv
