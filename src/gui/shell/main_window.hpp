#pragma once
// The main window: the reminder display, the side panel with day, week, quarter and moon, the
// status line, the close button, the menus and the toolbar, the two one-second timers, and the
// status bar of publishing the calendar.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/clock.hpp"
#include "core/display/show_data.hpp"
#include "core/engine/state.hpp"
#include "core/notify/catch_up.hpp"
#include "core/notify/ticks.hpp"
#include "core/settings/autostart_entry.hpp"
#include "core/settings/registry.hpp"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace dv {

class CalendarPublishing;
class CatchUpWindow;
class ContactSyncing;
class HelpBrowser;
class RichTextView;
class SoundPlayer;
class TrayIcon;
class DesktopNotifications;

// What the main window works with; the program owns all of it.
struct ShellParts {
  Engine& engine;
  Registry& registry;
  const Clock& clock;
  SoundPlayer& sound;
  std::string data_folder; // relative file names of the program live here
  AutostartEntry& autostart;
  std::function<bool()> tray_available; // whether the desktop has a notification area now
};

// The window's own state beside the engine's.
struct MainWindowState {
  std::string editor_path;
  DateTime next_refresh;
  int tick_count = 0; // Timer2 ticks since start-up
  // The days ahead of the one-time lead-time override the display shows; -1 for normal lead times.
  int shown_days_ahead = -1;
  bool standby_request = false;
  bool quit_requested = false;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit MainWindow(const ShellParts& parts, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainWindowState& state() { return state_; }
  RichTextView* display_view() const { return rtbox_; }
  // True once the program has ended through this window.
  bool ended() const { return ended_; }

  // Captions of every numbered control from the string table (offset 0 German, 1000 English);
  // the English interface hides the German-only calculations. Runs on every language switch.
  void apply_language(Language language);
  // Caption "Ende" or "Stand By" of the close button, after the setting `Standby`.
  void update_close_caption();
  // Size and position from the loaded settings, centred when none are stored.
  void apply_placement();
  // Shows a composed display and plays its reminder sound.
  void show_display(const DisplayResult& result);
  // Reads all data files again and shows them, and returns the shown entries; ends the program on
  // "no_events" with nothing due.
  SortedTable reload();
  // After the data files were read: publishes the calendar in the background when publishing is on
  // and the files are not what they were at the last call.
  void publish_calendar_if_changed();
  // Keeps the address book's birthdays in step in the background when the sync is on.
  void sync_contacts();
  // Tells the desktop what fell since the last run and what of `table` is newly due (setting
  // `Notifications`).
  void notify_due(const SortedTable& table);
  // The window of the last catch-up and of today's due entries, each to tick "erledigt": beside the
  // main window from the notification, modal from the menu.
  void show_catch_up();
  void catch_up_list();
  // Shows a dialog modally with Timer1 off meanwhile; returns its result.
  int run_dialog(QDialog& dialog);
  // Enables both timers (the last start-up step).
  void start_timers();

  // The close button, the "Stand By" and "&Ende" entries, the automatic close and the tray quit.
  void close_main_window();
  void save_window_placement();
  // A toolbar button's key runs the command of the same-named menu entry.
  void dispatch_toolbar_key(const QString& key);

  // Commands.
  void file_open();
  void export_display();
  void export_calendar();
  // Through the safe writer; a failure is shown.
  void write_export(const std::string& path, const std::string& content);
  void print_display();
  void start_editor();
  void help_contents();
  void about();
  void show_next_days();
  void standby();
  void exit_program();

  // Switches off the entries of quick entry and import whose format file is missing.
  void update_entry_commands();

  // Commands that open the record, calendar and options windows; each is defined in the
  // main_window_*.cpp file of its area.
  void new_data_file();
  void enter_birthday();
  void import_birthdays();
  void import_vcard();
  void enter_appointment();
  void enter_record();
  void record_list();
  void holiday_list();
  void church_sundays();
  void astronomy();
  void convert_file();
  void overview_calendar();
  void month_list();
  void keep_calendar_repeats();
  void options();

  // Timer handlers, public so that tests can tick with their own clock.
  void timer1_tick();
  void timer2_tick();

signals:
  void program_ended();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void build_menus();
  void build_toolbar();
  void build_panel();
  // The background publishing of the calendar, its outcome in the status bar.
  void set_up_publishing();
  // The background sync of the address book, its outcome in the status bar.
  void set_up_contact_sync();
  void lay_out();
  void caption_close_button(Language language);
  // The texts that are no numbered strings, in the language now loaded.
  void retranslate();
  void update_side_panel();
  void show_status(const QString& text);
  void refresh_if_due();
  void show_missed_if_due();
  void show_again();
  // The notification's action: the window comes up, also from stand-by.
  void bring_up();
  void on_notification_action(uint id, const QString& action);
  CatchUpWindow* make_catch_up_window();
  bool tick(const std::vector<Tick>& ticks, const std::vector<std::string>& unticked);
  void end_program();
  int px_x(double twips) const;
  int px_y(double twips) const;
  QAction* add_command(QMenu* menu, const char* name, const QString& caption, int tag,
                       void (MainWindow::*command)());

  ShellParts parts_;
  MainWindowState state_;
  // The last catch-up told, the notification that told it, today's entries as the last notification
  // run found them, and the occurrences of each due notification's action "erledigt".
  CatchUp missed_;
  uint catch_up_id_ = 0;
  SortedTable notified_table_;
  std::map<uint, std::vector<Tick>> due_ticks_;
  QPointer<CatchUpWindow> catch_up_window_;
  bool ended_ = false;
  FormattedText shown_text_;
  QString status_text_;
  int shown_moon_ = 0;
  // Without a notification area the first stand-by says once why the window is only minimised.
  bool tray_note_given_ = false;

  QWidget* inner_;
  QToolBar* toolbar_;
  RichTextView* rtbox_;
  QWidget* frame_;
  QLabel* day_label_;
  QLabel* week_label_;
  QLabel* quarter_label_;
  QLabel* moon_caption_;
  QLabel* moon_picture_;
  QLabel* logo_;
  QLabel* status_;
  QPushButton* close_button_;
  QTimer* timer1_;
  QTimer* timer2_;
  TrayIcon* tray_;
  DesktopNotifications* notifications_;
  CalendarPublishing* publishing_;
  ContactSyncing* contacts_;
  QPointer<HelpBrowser> help_;
};

} // namespace dv
