// Commands of calendars outside the program: the iCalendar export and publishing to CalDAV.
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/commands.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/engine/reader.hpp"
#include "core/ics/ics_writer.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/catalogue.hpp"
#include "platform/caldav_publisher.hpp"
#include "platform/publisher_identity.hpp"

namespace dv::cli {
namespace {

// The data folder's identity in the events it writes.
std::string publisher_of(const Session& s) {
  // An empty result ends the command: main prints the exception's text and exits with 1.
  const auto publisher = publisher_identity(QString::fromStdString(s.home));
  if (!publisher) throw std::runtime_error("cannot write " + s.home + "/kalender-kennung");
  return *publisher;
}

// The events of --from and --days (default: 30 days back to 730 ahead), with the messages about
// records left out on stderr.
CalendarEvents events_of_options(const Options& options, Session& s, const std::string& publisher) {
  const Date today = s.engine.reference_date;
  // --from is parsed only when given; otherwise the start moves with the reference date, so
  // 2026-12-16 less 30 days gives 2026-11-16.
  const Date from = options.value("from") ? parse_cli_date(*options.value("from")) : today - kExportDaysBack;
  // The count includes the reference date: 30 days back + 1 + 730 ahead = 761.
  int days = kExportDays;
  if (const auto text = options.value("days")) {
    static const std::regex number(R"(^\d{1,5}$)");
    // The pattern must be tested first: it leaves one to five digits, so std::stoi can neither
    // throw nor overflow, and the second test only has to refuse zero ("0", "00000"). "007" passes
    // as 7.
    if (!std::regex_match(*text, number) || std::stoi(*text) < 1) throw UsageError("--days takes 1 to 99999");
    days = std::stoi(*text);
  }
  const std::string main = s.engine.data_files[1];
  if (!file_exists(main)) s.engine.prompts.message(file_not_found_text(main), Icon::Critical);
  use_linked_files(s.engine);
  CalendarEvents events = collect_calendar_events(s.engine, from, days, publisher);
  // An empty text means there is nothing to report. stderr keeps these lines out of a calendar
  // printed to stdout.
  for (const std::string& left_out : {undated_records_text(events.undated_records, s.engine.language),
                                      textless_records_text(events.textless_records, s.engine.language)})
    if (!left_out.empty()) write_to(stderr, left_out + "\n");
  return events;
}

} // namespace

// The first line of the password file, which others must not be able to read (as ssh keeps keys).
std::string password_of_file(const std::string& path, Language language) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot read " + path);
  struct stat st {};
  // Checked on the open descriptor, so the file tested is the file read even if the path is
  // replaced meanwhile. Any group or other bit refuses it: 0640 & 077 = 040, while 0600 & 077 = 0.
  // A failed fstat refuses it too.
  const bool private_file = ::fstat(fd, &st) == 0 && (st.st_mode & 077) == 0;
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  // Nothing is read from a refused file. Reading ends once a line feed has arrived or 65536 bytes
  // are held, so a huge file is not loaded whole.
  while (private_file && text.find('\n') == std::string::npos && text.size() < 65536 &&
         (n = ::read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  // Thrown only after the close above, so the refusal leaves no descriptor open.
  if (!private_file)
    throw std::runtime_error(
        text_in(language, "Die Passwortdatei %1 ist für andere lesbar (chmod 600)", {path}));
  // Without a line feed, find gives npos and the whole text is the line; an empty file gives an
  // empty password.
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

int command_export_ics(const Options& options) {
  check_options(options, with_common({"from", "days", "output"}), 0, 0);
  Session s(options);
  const CalendarEvents events = events_of_options(options, s, publisher_of(s));
  const std::string text = write_ics(events.events, ics_stamp(s.clock->utc_now()));
  const auto output = options.value("output");
  if (!output) {
    print(text);
    return 0;
  }
  if (const WriteOutcome written = write_whole_file(*output, text, Links::FollowOwn); !written) {
    write_to(stderr, write_failure_text(*output, written) + "\n");
    return 1;
  }
  return 0;
}

int command_publish(const Options& options) {
  check_options(options, with_common({"url", "user", "password-file", "from", "days"}), 0, 0);
  const auto url = options.value("url");
  // Refused before a Session is built.
  if (!url) throw UsageError("publish needs --url");
  Session s(options);
  DavAccount account{*url, options.value("user").value_or(""), ""};
  if (const auto file = options.value("password-file"))
    account.password = password_of_file(*file, s.engine.language);
  // The same identity goes into the collected events and into the publishing call, so it is
  // fetched once.
  const std::string publisher = publisher_of(s);
  const CalendarEvents events = events_of_options(options, s, publisher);
  const PublishOutcome outcome =
      publish_events(events.events, publisher, account, s.engine.language, ics_stamp(s.clock->utc_now()));
  write_to(outcome.ok ? stdout : stderr, outcome.message + "\n");
  return outcome.ok ? 0 : 1;
}

} // namespace dv::cli
