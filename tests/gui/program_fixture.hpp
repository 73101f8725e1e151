#pragma once
// A desktop program on test parts: a fixed clock, an in-memory registry, recorded prompts and
// sounds, and a temporary data folder.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "core/base/clock.hpp"
#include "core/engine/startup.hpp"
#include "core/settings/registry.hpp"
#include "gui/app/program.hpp"
#include "gui/shell/main_window.hpp"
#include "platform/sound.hpp"
#include "support/recording_prompts.hpp"

namespace dv::test {

class RecordingSound : public SoundPlayer {
public:
  void play(const QString& file) override { played << file; }
  bool available() override { return service; }
  QStringList played;
  bool service = true;
};

// The autostart entry as its command line, nothing when there is none, and the notification timer.
class MemoryAutostart : public AutostartEntry {
public:
  std::optional<std::string> read_command() override { return command; }
  bool write_command(const AutostartCommand& c) override {
    command = c.program + " " + c.switches;
    ++writes;
    return true;
  }
  bool remove_entry() override {
    const bool had = command.has_value();
    command.reset();
    ++writes;
    return had;
  }
  bool notify_timer_enabled() override { return timer; }
  bool set_notify_timer(bool on) override {
    timer = on;
    return true;
  }
  std::optional<std::string> command;
  int writes = 0; // writes and removals
  bool timer = false;
};

// Closes every modal window that opens, in the order they come, after an optional action.
class ModalCloser : public QObject {
public:
  explicit ModalCloser(QObject* parent = nullptr) : QObject(parent) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalCloser::poll);
    timer_.start();
  }
  // Runs instead of the default close for the window of that object name.
  std::map<QString, std::function<void(QWidget*)>> actions;
  // Runs for every window that comes, before its action or close.
  std::function<void(QWidget*)> inspect;
  QStringList seen;
  // Whether the main window was visible when each window came up.
  QList<bool> main_visible;
  QWidget* main = nullptr;

private:
  void poll() {
    // A window shown with exec() can be closed only once its event loop runs; some platforms
    // deliver timers already while it is being shown.
    if (QThread::currentThread()->loopLevel() == 0) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) last_ = nullptr;
    if (!modal || modal == last_) return;
    last_ = modal;
    seen << modal->objectName();
    main_visible << (main && main->isVisible());
    if (inspect) inspect(modal);
    const auto action = actions.find(modal->objectName());
    if (action != actions.end()) {
      action->second(modal);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
  QTimer timer_;
  QPointer<QWidget> last_; // cleared when that window is destroyed
};

// Sunday, 10 May 2026, 9:00.
inline Date test_today() { return make_date(2026, 5, 10); }

// A yearly record: its date, lead time and template.
inline std::string record(Date date, int lead, const std::string& text, const std::string& group = {}) {
  std::string r = "<record>\r\n<date=" + std::to_string(date.serial()) +
                  ">\r\n<active_before=" + std::to_string(lead) + ">\r\n<color=255>\r\n";
  if (!group.empty()) r += "<group=" + group + ">\r\n";
  return r + text + "\r\n</record>\r\n";
}

// The switches of a command line whose arguments are separated by blanks.
inline Switches switches_of(const std::string& command_line) {
  std::vector<std::string> arguments;
  std::string argument;
  for (const char c : command_line + ' ') {
    if (c != ' ') {
      argument += c;
    } else if (!argument.empty()) {
      arguments.push_back(argument);
      argument.clear();
    }
  }
  return read_switches(arguments);
}

struct ProgramFixture {
  ProgramFixture() {
    registry.registry_create_key(kProgramKey, kProgramKeyClass);
    // Not a first start: the what's-new window stays away unless a test removes this.
    write_number_value(registry, "Version", current_version_number());
    write_text_value(registry, "Date", "09.05.2026");
    write_file("gruppen.dat", " 3 \r\n\"Geburtstage\"\r\n\"Termine\"\r\n\"Sonstiges\"\r\n");
    write_file("neues.txt", "Neu: alles.\r\n");
    write_file("geb_text.dat", "*\r\nMit Alter\r\nGeburtstag:\r\nwird <years_after_date>\r\n");
    write_file("term_text.dat", "*\r\nTermin\r\nTermin:\r\n<days_before_event_text>\r\n");
    write_file("beispiel.dvx",
               record(make_date(1990, 5, 10), 3, "Anna hat heute Geburtstag", "Geburtstage") +
                   record(make_date(1980, 5, 14), 7, "Ben hat bald Geburtstag", "Geburtstage"));
  }

  std::string folder() const { return dir.path().toStdString(); }
  QString path(const QString& name) const { return dir.filePath(name); }
  void write_file(const QString& name, const std::string& content) const {
    QFile f(path(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content.data(), static_cast<qint64>(content.size()));
  }

  Program& make(const std::string& command_line = "no_logo") { return make_with(switches_of(command_line)); }
  Program& make_with(const Switches& switches) {
    program =
        std::make_unique<Program>(ProgramParts{registry, clock, prompts, sound, folder(), switches, autostart,
                                               [this] { return notification_area; }, desktop_language});
    closer.main = &program->main_window();
    return *program;
  }
  MainWindow& window() { return program->main_window(); }
  Engine& engine() { return program->engine(); }

  QTemporaryDir dir;
  MemoryRegistry registry;
  FixedClock clock{make_datetime(test_today(), 9, 0)};
  RecordingPrompts prompts;
  RecordingSound sound;
  MemoryAutostart autostart;
  bool notification_area = true; // whether the desktop has a tray
  Language desktop_language = Language::German;
  ModalCloser closer;
  std::unique_ptr<Program> program;
};

} // namespace dv::test
