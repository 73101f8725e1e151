/*
 * Builds the desktop program from its parts and takes it from the command line to the running
 * event loop. The process entry checks the switches, claims the single instance, creates the
 * platform objects and hands them to Program, whose start-up fills the engine from the registry
 * and data folder before the window appears. The engine is the state shared between start-up
 * steps, dialogs and main window. Start-up can end the program early, and then the event loop is
 * never entered.
 */
#include "gui/app/program.hpp"

#include <QSystemTrayIcon>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/base/steps.hpp"
#include "core/base/text.hpp"
#include "core/base/version.hpp"
#include "core/display/groups.hpp"
#include "core/display/show_data.hpp"
#include "core/engine/read_registry.hpp"
#include "core/engine/startup.hpp"
#include "core/records/entry_formats.hpp"
#include "core/settings/language_setting.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/catalogue.hpp"
#include "core/strings/string_table.hpp"
#include "gui/shell/first_start_dialog.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/shell/missed_events_dialog.hpp"
#include "gui/shell/splash_screen.hpp"
#include "gui/ui/language.hpp"
#include "gui/ui/message_prompts.hpp"
#include "platform/autostart.hpp"
#include "platform/data_folder.hpp"
#include "platform/qt_translations.hpp"
#include "platform/settings_file_registry.hpp"
#include "platform/single_instance.hpp"
#include "platform/sound.hpp"
#include "platform/system_clock.hpp"
#include "platform/system_locale.hpp"

namespace dv {

namespace {

// Joins the lines with CR LF, the last one included, so "a" and "b" give "a\r\nb\r\n". A file that
// can't be read gives an empty text, not an error.
std::string file_text(const std::string& path) {
  std::string text;
  if (const auto file = read_text_file(path)) {
    for (const std::string& line : file->lines) text += line + "\r\n";
  }
  return text;
}

} // namespace

// The members depend on their order in the class: engine_ is built from settings_ and names_, and
// form_ from engine_. form_ comes last, so the window is destroyed while the engine still exists.
// parts_ copies the struct, but its references still point to the caller's objects, which must
// outlive the program.
Program::Program(const ProgramParts& parts)
    : parts_(parts), names_(system_locale_names()), engine_(settings_, parts.prompts, names_),
      form_(std::make_unique<MainWindow>(ShellParts{engine_, parts.registry, parts.clock, parts.sound,
                                                    parts.data_folder, parts.autostart,
                                                    parts.tray_available})) {
  engine_.switches = parts.switches;
}

// Defined here because the unique_ptr needs the complete MainWindow to delete it, and the header
// only declares that class.
Program::~Program() = default;

bool Program::start() {
  // Comes first, since the splash screen and the later dialogs already take their language from
  // the engine.
  switch_language(engine_, language_setting(parts_.registry, parts_.desktop_language));

  if (!engine_.switches.no_logo) {
    SplashScreen intro(kProgramVersion, engine_.language);
    intro.exec();
  }

  if (!set_parameter()) return false;

  // This one result both fills the window before it is shown and supplies the table for the
  // notices at the end.
  const ShowDataResult first = show_data(engine_);
  if (first.end_program) return false;
  form_->show_display(first.display);
  form_->publish_calendar_if_changed();

  check_version();
  show_missed_events();

  form_->show();
  form_->start_timers();
  form_->sync_contacts();
  form_->notify_due(first.table);
  return true;
}

bool Program::set_parameter() {
  // Each step reports its own failure and the next one still runs.
  const auto step = [this](const std::function<void()>& work) {
    run_step(work, [this] { report_routine_error(parts_.prompts, "set_parameter"); });
  };
  // Read once, so that the reference date and the next day change below agree even if midnight
  // passes between the steps.
  const Date today = parts_.clock.today();
  bool end = false;

  step([&] { settings_.was_maximised = false; });
  step([&] { form_->setWindowTitle(QString::fromStdString(main_window_caption())); });
  step([&] {
    const ReadRegistryResult read =
        read_registry(parts_.registry, engine_, parts_.clock, engine_.switches, parts_.data_folder);
    // Carried out of the step through the captured variable. If reading fails before this point,
    // it stays false and start-up goes on.
    end = read.end_program;
    form_->state().editor_path = read.editor_path;
    form_->state().next_refresh = read.next_refresh;
  });
  if (end) return false;
  step([&] { form_->apply_placement(); });
  step([&] { engine_.reference_date = today; });
  step([&] {
    engine_.quiet_expansion = false;
    form_->state().tick_count = 0;
  });
  step([&] { engine_.birthday_formats = load_birthday_formats(parts_.data_folder, parts_.prompts); });
  step([&] { engine_.appointment_formats = load_appointment_formats(parts_.data_folder, parts_.prompts); });
  step([&] { form_->update_entry_commands(); });
  step([&] { engine_.event_today_seen = false; });
  step([&] { load_groups(engine_, parts_.data_folder + "/gruppen.dat"); });
  step([&] { engine_.next_day_change = today + 1; });
  step([&] {
    form_->state().standby_request = false;
    form_->state().quit_requested = false;
  });
  step([&] { form_->update_close_caption(); });
  step([&] { engine_.daylight_flag = parts_.clock.daylight_saving(); });
  return true;
}

void Program::check_version() {
  const int current = current_version_number();
  if (first_start_due(read_text_value(parts_.registry, "Version"), current)) {
    FirstStartDialog news(file_text(parts_.data_folder + "/neues.txt"), engine_.language, kProgramVersion,
                          form_.get());
    news.setWindowIcon(form_->windowIcon());
    news.exec();
  }
  // Written on every pass, with or without the dialog, and only after the old value has been
  // compared; written earlier, it would hide the first start of a new version.
  write_version(parts_.registry, current);
}

void Program::show_missed_events() {
  // Needs both a positive count and the setting; otherwise start-up goes on without a dialog.
  if (engine_.missed_count <= 0 || !settings_.MissedEvents) return;
  MissedEventsDialog missed(engine_.last_start_date, missed_events_text(engine_, parts_.clock.today()),
                            form_.get());
  missed.setWindowIcon(form_->windowIcon());
  missed.exec();
}

// Returns 2 for an unknown option, 0 when another instance holds the claim or start-up ends the
// program, and otherwise the event loop's exit code. Options are checked before the claim, so a
// mistyped command never reaches a running instance.
int program_start(QApplication& app) {
  std::vector<std::string> arguments;
  for (const QString& argument : app.arguments().mid(1)) arguments.push_back(argument.toStdString());
  const Switches switches = read_switches(arguments);
  if (!switches.unknown_options.empty()) {
    const std::string refusal = translated_message(
        desktop_language(), "dorvalen: unbekannte Option \"" + switches.unknown_options.front() +
                                "\"; dorvalen --help zeigt die Schalter");
    std::fprintf(stderr, "%s\n", refusal.c_str());
    return 2;
  }
  SingleInstance instance;
  if (!instance.claim(QString::fromStdString(switches.file.value_or("")))) return 0;
  // In stand-by the main window hides; the program lives on until it is ended.
  QApplication::setQuitOnLastWindowClosed(false);

  SettingsFileRegistry registry;
  const Language desktop = desktop_language();
  const QString folder = data_folder_path();
  // The folder has to be filled before program.start() reads its files.
  seed_data_folder(folder, shipped_resources_path(), language_setting(registry, desktop));

  SystemClock clock;
  MessagePrompts prompts;
  prompts.set_start_folder(folder.toStdString());
  SoundPlayer sound;
  XdgAutostart autostart;
  // The program keeps references to these locals. They are declared before it and so are destroyed
  // after it.
  Program program({registry, clock, prompts, sound, folder.toStdString(), switches, autostart,
                   QSystemTrayIcon::isSystemTrayAvailable, desktop});
  MainWindow& window = program.main_window();
  prompts.set_parent(&window);
  // Queued, so that an end signalled during start-up waits for the event loop; a direct quit()
  // before exec() would have no effect.
  QObject::connect(&window, &MainWindow::program_ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  if (!program.start()) return 0;
  // From here on a second start brings this window to the front, from the tray too, and shows the
  // file it was started on (a double-click on a record file).
  const auto bring_to_front = [&window] {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
  };
  QObject::connect(&instance, &SingleInstance::raise_requested, &window, [&window, bring_to_front] {
    // An ended window must not be shown again while the queued quit is still pending.
    if (!window.ended()) bring_to_front();
  });
  QObject::connect(&instance, &SingleInstance::open_requested, &window,
                   [&window, &program, bring_to_front](const QString& file) {
                     if (window.ended()) return;
                     bring_to_front();
                     // The engine takes the file first; the reload then shows the new state.
                     open_handed_over_file(program.engine(), file.toStdString());
                     window.reload();
                   });
  return app.exec();
}

} // namespace dv
