#pragma once
// The desktop program: its state, the start-up sequence that leads to the main window, and the
// process entry with the single-instance test.
#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "core/base/clock.hpp"
#include "core/base/locale.hpp"
#include "core/base/prompts.hpp"
#include "core/engine/state.hpp"
#include "core/settings/switches.hpp"
#include "core/settings/autostart_entry.hpp"
#include "core/settings/registry.hpp"
#include "core/settings/settings.hpp"
#include "gui/ui/focus_ring.hpp"
#include "gui/ui/label_buddies.hpp"

namespace dv {

class MainWindow;
class SoundPlayer;

// What the program runs on; the process entry passes the real ones, tests their own.
struct ProgramParts {
  Registry& registry;
  const Clock& clock;
  Prompts& prompts;
  SoundPlayer& sound;
  std::string data_folder;  // the program's files ("gruppen.dat", "neues.txt", the data files)
  Switches switches;
  AutostartEntry& autostart;
  std::function<bool()> tray_available; // whether the desktop has a notification area now
  // The desktop's language, taken while the setting `Language` was never written.
  Language desktop_language = Language::German;
};

class Program {
public:
  explicit Program(const ProgramParts& parts);
  ~Program();

  // The start-up sequence up to the shown main window with its timers running. False when the
  // program ended on the way ("once" on a second start, "no_events" with nothing due).
  bool start();

  MainWindow& main_window() { return *form_; }
  Engine& engine() { return engine_; }

private:
  // False when "once" ends the program.
  bool set_parameter();
  void check_version();
  void show_missed_events();

  ProgramParts parts_;
  FocusRing focus_ring_;
  LabelBuddies label_buddies_;
  Settings settings_;
  // Day and month names by the same rule as the command line's.
  LocaleNames names_;
  Engine engine_;
  std::unique_ptr<MainWindow> form_;
};

// The process entry: ends at once (after raising the running instance's window) when the program
// already runs for this user; otherwise starts and runs the event loop.
int program_start(QApplication& app);

} // namespace dv
