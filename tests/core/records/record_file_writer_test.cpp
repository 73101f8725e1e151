/*
 * Checks on the real file system that changing a record file is all or nothing. A rewrite goes
 * from loaded lines through an object that collects kept ranges and new lines to a locked file,
 * which takes the collected bytes; appends and copies are called directly. The file steps are
 * passed in, so a test can make a chosen step report an error, or kill a forked child at a chosen
 * step, and then compare the bytes left behind. Tests that look for leftover files list the folder
 * afterwards, which works because each case starts from an emptied folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/notify/notified_log.hpp"
#include "core/records/birthday_import.hpp"
#include "core/records/record_file_writer.hpp"
#include "support/killing_steps.hpp"
#include "support/recording_prompts.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison with non-empty content
// also shows that the file exists. Binary mode hands over CR and LF as they are stored.
std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_all(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes have left its buffer
  // before the next line of a test reads the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder per test, so that leftover temporary files can be seen.
fs::path fresh_folder(const std::string& name) {
  const fs::path folder = test::scratch_folder() / ("writer_" + name);
  // Removing a folder that does not exist is no error, so the first run and later ones take the
  // same path. Loops that ask for the same name in each case rely on this to start empty.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The names in the folder but the lock and the last rewrite's mark, which stay on purpose.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!name.ends_with(".lock") && !name.ends_with(".sum")) names.push_back(name);
  }
  // The order of a directory listing is unspecified; sorted names can be compared with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// Runs lock and rewrite in the order they need. A failed lock returns its own outcome, and the
// rewrite is then not tried.
WriteOutcome rewrite_record_file(const fs::path& file, const RecordFileRewrite& content,
                                 FileSteps& steps = system_file_steps()) {
  LockedRecordFile locked(steps);
  if (WriteOutcome outcome = locked.lock(file); !outcome) return outcome;
  return locked.rewrite(content);
}

// The cases follow one rule: the last three characters of the file name become "bak", with or
// without a dot before them, so "abcd" gives "abak". A name of three characters or fewer gets
// ".bak" added, and so does one that already ends in ".bak", since the backup would otherwise be
// the file itself. Dots in folder names play no part.
TEST(BackupPath, NameRules) {
  const struct {
    const char* path;
    const char* backup;
  } cases[] = {
      {"termine.dvx", "termine.bak"}, {"/a/b/x.dvx", "/a/b/x.bak"}, {"liste.txt", "liste.bak"},
      {"alt.bak", "alt.bak.bak"},     {"/a/b/abc", "/a/b/abc.bak"}, {"/a/abcd", "/a/abak"},
      {"/x.y/ab", "/x.y/ab.bak"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(backup_path(c.path), c.backup);
  }
}

// CR LF counts as one line end, a lone CR or LF as one each. In "a\r\r\nb" the first CR therefore
// ends "a" and the CR LF ends an empty line. A line end at the end of the file opens no further
// line, so "\r\n" holds one empty line and not two.
TEST(RecordFileLines, SplitsLinesLikeTheReader) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF and lone CR", "a\nb\rc", {"a", "b", "c"}},
      {"empty lines kept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
      {"CR CR LF is two ends", "a\r\r\nb", {"a", "", "b"}},
      {"empty file", "", {}},
      {"only a line end", "\r\n", {""}},
      {"a lone CR at the end", "a\r", {"a"}},
      {"a lone CR ends the last line", "a\r\nb\r", {"a", "b"}},
  };
  const fs::path folder = fresh_folder("split");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_all(folder / "f.dvx", c.bytes);
    RecordFileLines lines;
    ASSERT_TRUE(lines.load(folder / "f.dvx"));
    // This has to stop the test on a mismatch, because the loop below asks for as many lines as
    // the case expects. Line numbers start at 1, hence i + 1.
    ASSERT_EQ(lines.count(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines.line(i + 1), c.lines[i]);
  }
}

TEST(RecordFileLines, RefusesWhatIsNoRegularFile) {
  const fs::path folder = fresh_folder("irregular");
  // Opening a FIFO for reading normally waits until someone writes to it. A load that simply
  // opened the path would hang the test here instead of failing it.
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  RecordFileLines lines;
  EXPECT_FALSE(lines.load(folder / "fifo")); // and does not block
  EXPECT_FALSE(lines.load(folder));
  EXPECT_FALSE(lines.load(folder / "missing.dvx"));
}

TEST(RewriteRecordFile, KeepsLinesByteForByteAndMakesTheBackup) {
  const fs::path folder = fresh_folder("rewrite");
  const fs::path file = folder / "t.dvx";
  // Windows-1252: "ü" is one byte; LF-only line ends become CR LF.
  const std::string old = "<record>\n\xfc\x62\x65r\n</record>\n<record>\nzwei\n</record>";
  write_all(file, old);
  RecordFileLines lines;
  ASSERT_TRUE(lines.load(file));
  // The byte FC cannot occur in UTF-8, so the whole file counts as Windows-1252. The text of a
  // line comes back as UTF-8, while its bytes stay as stored.
  EXPECT_EQ(lines.encoding(), Encoding::Cp1252);
  EXPECT_EQ(lines.text(2), "über");
  RecordFileRewrite rewrite(lines);
  rewrite.keep(1, 3);
  // Added text is UTF-8 and must be converted to the encoding of the loaded file: "ü" and "ß"
  // become the single bytes FC and DF.
  rewrite.add("Grüße");
  // The file has six lines, so this range starts one past the end and ends before it starts. It
  // must add nothing, not even a line end.
  rewrite.keep(7, 6); // empty range
  ASSERT_TRUE(rewrite_record_file(file, rewrite));
  EXPECT_EQ(read_all(file), "<record>\r\n\xfc\x62\x65r\r\n</record>\r\nGr\xfc\xdf\x65\r\n");
  // The backup holds the old bytes with their LF ends and the open last line, not the normalised
  // form.
  EXPECT_EQ(read_all(folder / "t.bak"), old);
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"t.bak", "t.dvx"}));
}

TEST(RewriteRecordFile, KeptRangesEndEveryLineWithCrLf) {
  const fs::path folder = fresh_folder("ranges");
  const fs::path file = folder / "r.dvx";
  write_all(file, "a\r\nb\r\nc\nd\r\ne\rf\r\n\r\ng");
  RecordFileLines lines;
  ASSERT_TRUE(lines.load(file));
  ASSERT_EQ(lines.count(), 8u);
  const struct {
    size_t first, last;
    std::string kept;
  } cases[] = {
      {1, 8, "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n\r\ng\r\n"},
      {2, 3, "b\r\nc\r\n"},
      {3, 4, "c\r\nd\r\n"},
      {4, 6, "d\r\ne\r\nf\r\n"},
      {6, 7, "f\r\n\r\n"},
      {7, 20, "\r\ng\r\n"},
      {5, 5, "e\r\n"},
      {5, 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    RecordFileRewrite rewrite(lines);
    rewrite.keep(c.first, c.last);
    EXPECT_EQ(rewrite.bytes(), c.kept);
  }
}

TEST(RewriteRecordFile, WritesThroughASymbolicLinkAndKeepsTheMode) {
  const fs::path folder = fresh_folder("symlink");
  write_all(folder / "real.dvx", "alt\r\n");
  fs::permissions(folder / "real.dvx", fs::perms(0640));
  // The link's target is relative and so is resolved from the folder of the link, not from the
  // working directory of the test.
  fs::create_symlink("real.dvx", folder / "link.dvx");
  RecordFileLines lines;
  ASSERT_TRUE(lines.load(folder / "link.dvx"));
  RecordFileRewrite rewrite(lines);
  // Nothing is kept, so the old line is dropped and the new file holds this line alone.
  rewrite.add("neu");
  ASSERT_TRUE(rewrite_record_file(folder / "link.dvx", rewrite));
  // A rename over the name of the link would put a regular file in its place and leave the real
  // file old. The link has to be resolved first, which is also why the backup is named after the
  // real file.
  EXPECT_TRUE(fs::is_symlink(folder / "link.dvx"));
  EXPECT_EQ(read_all(folder / "real.dvx"), "neu\r\n");
  EXPECT_EQ(read_all(folder / "real.bak"), "alt\r\n");
  // The content arrives in a new file that is renamed into place, so the mode of the old one has
  // to be carried over.
  EXPECT_EQ(fs::status(folder / "real.dvx").permissions(), fs::perms(0640));
}

TEST(AppendRecordLines, EndsAnOpenLastLineKeepsTheEncodingAndCreatesMissingFiles) {
  const fs::path folder = fresh_folder("append");
  // A single byte that is no valid UTF-8 and has no line end. The append must first close this
  // line with CR LF, or "<record>" would become part of it, and must then write "ä" as E4 to match
  // the file.
  write_all(folder / "w.dvx", "\xe4");
  ASSERT_TRUE(append_record_lines(folder / "w.dvx", {"<record>", "Bär", "</record>"}, Backup::None));
  EXPECT_EQ(read_all(folder / "w.dvx"), "\xe4\r\n<record>\r\nB\xe4r\r\n</record>\r\n");
  EXPECT_FALSE(fs::exists(folder / "w.bak"));

  // A missing file is created in UTF-8. A backup is asked for, but there is no earlier content, so
  // none appears.
  ASSERT_TRUE(append_record_lines(folder / "neu.dvx", {"Bär"}, Backup::Make));
  EXPECT_EQ(read_all(folder / "neu.dvx"), "Bär\r\n");
  EXPECT_FALSE(fs::exists(folder / "neu.bak"));
}

TEST(AppendRecordLines, BackupHoldsTheContentBeforeAndStaysApartFromLaterAppends) {
  const fs::path folder = fresh_folder("append_backup");
  write_all(folder / "a.dvx", "eins\n");
  ASSERT_TRUE(append_record_lines(folder / "a.dvx", {"zwei"}, Backup::Make));
  // The first line keeps its bare LF: an append adds at the end and does not normalise what is
  // there, unlike a rewrite.
  EXPECT_EQ(read_all(folder / "a.dvx"), "eins\nzwei\r\n");
  EXPECT_EQ(read_all(folder / "a.bak"), "eins\n");
  ASSERT_TRUE(append_record_lines(folder / "a.dvx", {"drei"}, Backup::None));
  EXPECT_EQ(read_all(folder / "a.dvx"), "eins\nzwei\r\ndrei\r\n");
  // An append grows the file in place. A backup that was a hard link to the file would have grown
  // by "drei" as well, so this tells a real copy from a link.
  EXPECT_EQ(read_all(folder / "a.bak"), "eins\n");
}

TEST(CopyRecordFile, ReplacesTheTargetOnly) {
  const fs::path folder = fresh_folder("copy");
  write_all(folder / "a.dvx", "A\r\n");
  write_all(folder / "b.dvx", "B\r\n");
  ASSERT_TRUE(copy_record_file(folder / "a.dvx", folder / "b.dvx"));
  EXPECT_EQ(read_all(folder / "b.dvx"), "A\r\n");
  EXPECT_EQ(read_all(folder / "a.dvx"), "A\r\n");
  // A missing source must be noticed before the target is touched; the next line shows that the
  // target still has the content of the first copy.
  EXPECT_FALSE(copy_record_file(folder / "missing.dvx", folder / "b.dvx"));
  EXPECT_EQ(read_all(folder / "b.dvx"), "A\r\n");
  ASSERT_TRUE(write_record_file(folder / "c.dvx", {"ä", ""}));
  EXPECT_EQ(read_all(folder / "c.dvx"), "ä\r\n\r\n");
}

// Fails the n-th call of one kind of step; a failing write first writes half of its bytes.
class FailingSteps : public FileSteps {
public:
  enum Step { CreateTemp, OpenAppend, Write, Flush, Close, Link, Rename };
  FailingSteps(Step step, int nth) : step_(step), nth_(nth) {}

  int create_temp(std::string& path) override {
    return fails(CreateTemp) ? fail<int>(ENOSPC, -1) : FileSteps::create_temp(path);
  }
  int open_append(const std::string& path, unsigned mode) override {
    return fails(OpenAppend) ? fail<int>(EACCES, -1) : FileSteps::open_append(path, mode);
  }
  bool write(int fd, std::string_view bytes) override {
    if (!fails(Write)) return FileSteps::write(fd, bytes);
    FileSteps::write(fd, bytes.substr(0, bytes.size() / 2));
    return fail(ENOSPC, false);
  }
  bool flush(int fd) override { return fails(Flush) ? fail(EIO, false) : FileSteps::flush(fd); }
  bool close(int fd) override {
    // The descriptor is closed in any case and only the result is replaced, so a simulated failure
    // leaks no open file.
    const bool ok = FileSteps::close(fd);
    return fails(Close) ? fail(EIO, false) : ok;
  }
  bool link(const std::string& from, const std::string& to) override {
    return fails(Link) ? fail(EPERM, false) : FileSteps::link(from, to);
  }
  bool rename(const std::string& from, const std::string& to) override {
    return fails(Rename) ? fail(EACCES, false) : FileSteps::rename(from, to);
  }

private:
  // The count goes up only for calls of the chosen kind, because && stops before ++seen_ for
  // others. Equality lets later calls through again, so fallbacks and clean-up still work. With
  // CreateTemp and 2, the first call passes at 1, the second fails at 2 and a third would pass.
  // Since asking counts, each step may ask just once per call.
  bool fails(Step step) { return step == step_ && ++seen_ == nth_; }
  template <class T> static T fail(int error, T result) {
    // Set as a failing system call would set it, so that code which builds its reason from errno
    // finds one.
    errno = error;
    return result;
  }
  Step step_;
  int nth_;
  int seen_ = 0;
};

// The counts in the table follow the order of a rewrite. The first temporary file takes the new
// content and the second reserves a name for the backup; the first rename puts the backup in place
// and the second puts the new content over the file.
TEST(RewriteRecordFile, EveryFailingStepLeavesTheFileAndItsBackupIntact) {
  const std::string old = "<record>\r\nalt\r\n</record>\r\n";
  const std::string older = "<record>\r\nälter\r\n</record>\r\n";
  const struct {
    const char* what;
    FailingSteps::Step step;
    int nth;
    bool ok; // a failing hard link falls back to a copy
  } cases[] = {
      {"temporary file cannot be created", FailingSteps::CreateTemp, 1, false},
      {"write fails part way", FailingSteps::Write, 1, false},
      {"flush fails", FailingSteps::Flush, 1, false},
      {"close fails", FailingSteps::Close, 1, false},
      {"backup name cannot be reserved", FailingSteps::CreateTemp, 2, false},
      {"no hard links: backup copied", FailingSteps::Link, 1, true},
      {"backup rename refused", FailingSteps::Rename, 1, false},
      {"rename over the file refused", FailingSteps::Rename, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = fresh_folder("fault");
    const fs::path file = folder / "d.dvx";
    write_all(file, old);
    // An earlier backup with different content lets the checks tell a replaced backup from an
    // untouched one.
    write_all(folder / "d.bak", older);
    RecordFileLines lines;
    ASSERT_TRUE(lines.load(file));
    RecordFileRewrite rewrite(lines);
    rewrite.keep(1, 1);
    rewrite.add("neu");
    rewrite.keep(3, 3);
    // Made anew for each case, as the object carries its count of calls with it.
    FailingSteps steps(c.step, c.nth);
    const WriteOutcome outcome = rewrite_record_file(file, rewrite, steps);
    EXPECT_EQ(outcome.ok, c.ok) << outcome.reason;
    const std::string now = read_all(file);
    const std::string backup = read_all(folder / "d.bak");
    if (c.ok) {
      EXPECT_EQ(now, "<record>\r\nneu\r\n</record>\r\n");
      EXPECT_EQ(backup, old);
    } else {
      EXPECT_FALSE(outcome.reason.empty());
      EXPECT_EQ(now, old);
      // Which of the two is right depends on the step. If the second rename fails, the backup has
      // already been replaced and holds the old content; if an earlier step fails, the older
      // backup is still there. Either is complete.
      EXPECT_TRUE(backup == old || backup == older) << backup;
    }
    // Temporary files must be gone after a failure too, not just after success.
    EXPECT_EQ(names_in(folder), (std::vector<std::string>{"d.bak", "d.dvx"}));
  }
}

// The copy fallback's own write failing: link fails first, then the copy's write.
TEST(RewriteRecordFile, FailingBackupCopyKeepsTheFile) {
  class NoLinkFailingCopy : public FailingSteps {
  public:
    // The first write puts the new content into its temporary file and must succeed; the second
    // belongs to the backup copy. The count works because the link override below does not go
    // through the counting.
    NoLinkFailingCopy() : FailingSteps(Write, 2) {}
    bool link(const std::string&, const std::string&) override {
      errno = EPERM;
      return false;
    }
  };
  const fs::path folder = fresh_folder("fault_copy");
  write_all(folder / "d.dvx", "alt\r\n");
  RecordFileLines lines;
  ASSERT_TRUE(lines.load(folder / "d.dvx"));
  RecordFileRewrite rewrite(lines);
  rewrite.add("neu");
  NoLinkFailingCopy steps;
  EXPECT_FALSE(rewrite_record_file(folder / "d.dvx", rewrite, steps));
  EXPECT_EQ(read_all(folder / "d.dvx"), "alt\r\n");
  // No backup existed before, and the half-written copy must not remain under the backup's name or
  // a temporary one.
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"d.dvx"}));
}

TEST(AppendRecordLines, AFailingStepLeavesTheFileAsItWas) {
  const struct {
    const char* what;
    FailingSteps::Step step;
  } cases[] = {
      {"open refused", FailingSteps::OpenAppend},
      {"write fails part way", FailingSteps::Write},
      {"flush fails", FailingSteps::Flush},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = fresh_folder("append_fault");
    // The open last line makes the append write a line end as well. After a write that stops half
    // way, this and the part of the record already written must be cut off again, and without a
    // backup the append has to do so itself.
    write_all(folder / "a.dvx", "alt");
    FailingSteps steps(c.step, 1);
    const WriteOutcome outcome =
        append_record_lines(folder / "a.dvx", {"<record>", "neu", "</record>"}, Backup::None, steps);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(write_failure_text((folder / "a.dvx").string(), outcome).find("a.dvx"), std::string::npos);
    EXPECT_EQ(read_all(folder / "a.dvx"), "alt");
  }
}

// Runs `change` in a child killed at its n-th file step, for n = 1, 2, ... until the change runs
// to its end, and after each kill checks the file: old or new content, never anything between.
void kill_at_every_step(const std::function<void(FileSteps&)>& change, const fs::path& file,
                        const std::string& old_content, const std::string& new_content) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("killed at step " + std::to_string(n));
    write_all(file, old_content);
    // Any backup found after the kill must come from this round. Removing one that does not exist
    // is no error.
    fs::remove(backup_path(file.string()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      test::KillingSteps steps(n);
      change(steps);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = read_all(file);
    // A child that was killed by a signal has not exited in this sense, so the loop goes on with
    // the next step. An exit with an error code does count as an end, but the file then lacks the
    // new content and the check below fails.
    if (WIFEXITED(status)) {
      EXPECT_EQ(now, new_content) << "the change ran to its end";
      // Guards the test itself: if no kill took effect, the child would finish in the first round
      // and nothing would have been tested.
      EXPECT_GT(n, 5) << "a rewrite has more steps than that";
      return;
    }
    EXPECT_TRUE(now == old_content || now == new_content) << now.size() << " bytes";
    // The kill may come before the backup is made, so it may be missing. Once its name exists, it
    // must hold the old content in full.
    if (fs::exists(backup_path(file.string()))) {
      EXPECT_EQ(read_all(backup_path(file.string())), old_content);
    }
  }
}

TEST(RewriteRecordFile, SurvivesBeingKilledAtAnyStep) {
  const fs::path folder = fresh_folder("kill");
  const fs::path file = folder / "big.dvx";
  std::string a, b;
  // Builds two contents of more than a megabyte each. They have equal length, so a mixture of both
  // could not be told by size; the check compares the bytes.
  for (int i = 0; i < 20000; ++i) {
    a += "<record>\r\n<date=01.01.2000>\r\nDatensatz A " + std::to_string(i) + "\r\n</record>\r\n";
    b += "<record>\r\n<date=02.02.2002>\r\nDatensatz B " + std::to_string(i) + "\r\n</record>\r\n";
  }
  write_all(folder / "b.txt", b);
  kill_at_every_step(
      [&](FileSteps& steps) {
        RecordFileLines lines;
        if (!lines.load(folder / "b.txt")) ::_exit(2);
        RecordFileRewrite to_b(lines);
        // The lines come from another file than the one being replaced, so the rewrite swaps the
        // whole content of the target.
        to_b.keep(1, lines.count());
        if (!rewrite_record_file(file, to_b, steps)) ::_exit(3);
      },
      file, a, b);
}

TEST(WriteWholeFile, ACalendarExportOrTheNotificationStateSurvivesBeingKilledAtAnyStep) {
  const fs::path folder = fresh_folder("kill_whole");
  std::string old_calendar = "BEGIN:VCALENDAR\r\n", new_calendar = old_calendar;
  std::vector<std::string> keys;
  std::string old_state, new_state;
  for (int i = 0; i < 5000; ++i) {
    old_calendar += "BEGIN:VEVENT\r\nSUMMARY:Alt " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    new_calendar += "BEGIN:VEVENT\r\nSUMMARY:Neu " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    // Sixteen hex digits and the terminating zero; 255, for example, gives "00000000000000ff". The
    // keys differ, so each entry of the state stays separate.
    char key[17];
    std::snprintf(key, sizeof key, "%016x", i);
    keys.push_back(key);
    old_state += "09.03.2001 " + std::string(key) + "\r\n";
    new_state += "10.03.2001 " + std::string(key) + "\r\n";
  }
  kill_at_every_step(
      [&](FileSteps& steps) {
        if (!write_whole_file((folder / "export.ics").string(), new_calendar, Links::FollowOwn, 0666, steps))
          ::_exit(3);
      },
      folder / "export.ics", old_calendar, new_calendar);
  // Yesterday's entries stay beside today's: the new state holds both.
  kill_at_every_step(
      [&](FileSteps& steps) {
        if (!record_notified((folder / "benachrichtigt.txt").string(), keys, make_date(2001, 3, 10), steps))
          ::_exit(3);
      },
      folder / "benachrichtigt.txt", old_state, old_state + new_state);
}

TEST(ImportBirthdays, AKilledImportLeavesTheTargetAsItWasOrWithEveryBirthday) {
  const fs::path folder = fresh_folder("kill_import");
  std::string csv;
  for (int i = 0; i < 20000; ++i) csv += "Person " + std::to_string(i) + ", 1.2.1970\r\n";
  write_all(folder / "liste.csv", csv);
  const std::string old_content = "<record>\r\nVorher\r\n</record>\r\n";
  // Builds its own settings, prompts and engine on each call, so the run that makes the reference
  // and the runs in the children start from the same state.
  const auto import = [&](FileSteps& steps) {
    Settings settings;
    test::RecordingPrompts prompts;
    Engine engine(settings, prompts);
    engine.program_folder = folder.string();
    ImportRequest request{"liste.csv", "ziel.dvx", false, -1, "7", 0};
    if (!import_birthdays(engine, request, {}, steps).ok) ::_exit(3);
  };
  // The content a complete import writes, made once without a kill.
  write_all(folder / "ziel.dvx", old_content);
  import(system_file_steps());
  // Taking the expected content from a complete run keeps this test independent of how a birthday
  // record is laid out.
  const std::string new_content = read_all(folder / "ziel.dvx");
  // Each CSV line turns into a record with tags around it, so the result must be larger than the
  // source. This catches a reference run that wrote little or nothing, against which the kill test
  // would prove nothing.
  ASSERT_GT(new_content.size(), csv.size());
  kill_at_every_step(import, folder / "ziel.dvx", old_content, new_content);
}

} // namespace
} // namespace dv
