/*
 * Builds the main window and decides what closing it means. The constructor creates the panel,
 * menus and toolbar, then the timers and the tray icon, and follows the language last. Menu
 * entries carry the commands, and toolbar keys find them by object name. Sizes are kept in twips
 * and turned into pixels in lay_out(), which runs on every resize. reload() takes data from the
 * engine to the display and on to publishing. Closing leads either to stand-by, hidden or
 * minimised, or to end_program(), which takes effect once.
 */
#include "gui/shell/main_window.hpp"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "core/engine/startup.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/string_table.hpp"
#include "gui/shell/help_browser.hpp"
#include "gui/shell/logo.hpp"
#include "gui/shell/toolbar_icons.hpp"
#include "gui/shell/tray_icon.hpp"
#include "gui/ui/language.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "gui/ui/screen_centre.hpp"
#include "platform/data_folder.hpp"
#include "platform/desktop_notifications.hpp"
#include "platform/sound.hpp"

namespace dv {

namespace {

// Sizes of the window design, in twips.
constexpr int kMinWidth = 6900;
constexpr int kMinHeight = 6390;
constexpr int kRestoredWidth = 8430;
constexpr int kRestoredHeight = 6180;
constexpr int kBoxLeft = 90;
constexpr int kBoxTop = 420;
constexpr int kFrameWidth = 1575;
constexpr int kFrameHeight = 2320;
constexpr int kFrameTop = 345;
constexpr int kPanelLabelWidth = 1335;
constexpr int kPanelLabelHeight = 285;
constexpr int kMoonSize = 810;
constexpr int kLogoSize = 810;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
constexpr int kStatusHeight = 270;

const char* const kTrayNote =
    "Der Desktop hat keinen Infobereich für das Symbol von Dorvalen. Im Stand By "
    "bleibt das Fenster deshalb minimiert in der Taskleiste, statt sich zu verstecken.";

// One toolbar slot. A null key stands for a separator, so loops must test the key before they
// compare it.
struct ToolbarKey {
  const char* key;
  const char* tooltip;
  const char* menu_entry; // the same-named menu entry; nullptr for "next"
};

// The third column must match the object names given in build_menus(), since entries are looked up
// by name. Tooltips are only marked for translation here; retranslate() passes them to tr() on
// each language switch.
const ToolbarKey kToolbarKeys[] = {
    {"open", QT_TRANSLATE_NOOP("dv::MainWindow", "Datei öffnen"), "file_open"},
    {"export", QT_TRANSLATE_NOOP("dv::MainWindow", "Hauptfenster exportieren"), "export"},
    {"print", QT_TRANSLATE_NOOP("dv::MainWindow", "Hauptfenster drucken"), "printRTbox"},
    {nullptr, nullptr, nullptr},
    {"geb-imp", QT_TRANSLATE_NOOP("dv::MainWindow", "Geburtstage importieren"), "import"},
    {"geb-ein", QT_TRANSLATE_NOOP("dv::MainWindow", "Geburtstage eingeben"), "GebEingabe"},
    {"Termin", QT_TRANSLATE_NOOP("dv::MainWindow", "Termin eingeben"), "TermEingabe"},
    {"dat-ein", QT_TRANSLATE_NOOP("dv::MainWindow", "Datensatz eingeben"), "datensatz_eingeben"},
    {"list", QT_TRANSLATE_NOOP("dv::MainWindow", "Datensatzliste aufrufen"), "datensatzliste"},
    {nullptr, nullptr, nullptr},
    {"feiertag", QT_TRANSLATE_NOOP("dv::MainWindow", "Feiertage berechnen"), "feiertage"},
    {"astro", QT_TRANSLATE_NOOP("dv::MainWindow", "astronomischen Berechnungen"), "astronom"},
    {"next", QT_TRANSLATE_NOOP("dv::MainWindow", "Daten der nächsten xx Tage anzeigen"), nullptr},
    {nullptr, nullptr, nullptr},
    {"options", QT_TRANSLATE_NOOP("dv::MainWindow", "Optionen und Einstellungen"), "options"},
    {"help", QT_TRANSLATE_NOOP("dv::MainWindow", "Hilfe"), "helpcontents"},
};

// The name is also the selector in the constructor's style sheet, so a renamed label must be
// renamed there too.
QLabel* panel_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

} // namespace

MainWindow::MainWindow(const ShellParts& parts, QWidget* parent) : QMainWindow(parent), parts_(parts) {
  setObjectName("Form1");
  setWindowIcon(QIcon(QPixmap::fromImage(logo_image(64))));
  setWindowTitle(QString::fromStdString(main_window_caption()));

  inner_ = new QWidget(this);
  inner_->setObjectName("Form1Client");
  setCentralWidget(inner_);

  rtbox_ = new RichTextView(inner_);
  rtbox_->setObjectName("RTBox1");

  status_ = new QLabel(inner_);
  status_->setObjectName("Label1");
  status_->setTextFormat(Qt::PlainText); // a file's name is no markup
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setAlignment(Qt::AlignCenter);

  close_button_ = new QPushButton(inner_);
  close_button_->setObjectName("Command1");
  set_tag(close_button_, 45);
  connect(close_button_, &QPushButton::clicked, this, &MainWindow::close_main_window);

  build_panel();
  // A quiet tint for panel and status line, so that the coloured display stands out.
  inner_->setStyleSheet("#Frame1 { background: #eef2f8; border: 1px solid #b8c2d4; border-radius: 4px; }"
                        "#Label4, #Label5, #Label6, #Label1 { background: #ffffff; border: 1px solid #c4ccdc;"
                        " border-radius: 3px; color: #2a3550; }"
                        "#Label2 { color: #2a3550; }");
  // The menus come first: build_toolbar() looks up their entries to copy the enabled state.
  build_menus();
  build_toolbar();
  set_up_publishing();
  set_up_contact_sync();

  // The timers are only prepared here; start_timers() sets them going when start-up is done.
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &MainWindow::timer1_tick);
  timer2_ = new QTimer(this);
  timer2_->setObjectName("Timer2");
  timer2_->setInterval(1000);
  connect(timer2_, &QTimer::timeout, this, &MainWindow::timer2_tick);

  tray_ = new TrayIcon(windowIcon(), parts_.tray_available, this);
  notifications_ = new DesktopNotifications(this);
  connect(notifications_, &DesktopNotifications::action_chosen, this, &MainWindow::on_notification_action);
  connect(tray_, &TrayIcon::show_requested, this, [this] {
    show();
    raise();
    activateWindow();
  });
  // This handler only saves the placement and leaves a flag in state_; it does not end the program
  // itself.
  connect(tray_, &TrayIcon::quit_requested, this, [this] {
    save_window_placement();
    state_.quit_requested = true;
  });

  setMinimumSize(px_x(kMinWidth), px_y(kMinHeight));
  resize(px_x(kRestoredWidth), px_y(kMinHeight));
  // Comes last because apply_language() reaches into the menus, the toolbar and the tray icon,
  // which must all exist by then.
  follow_language(this, parts_.engine.language, [this](Language language) { apply_language(language); });
}

MainWindow::~MainWindow() = default;

// A twip is 1/1440 inch, so at 96 dpi 6900 twips become 460 pixels. Both axes have their own
// function because their resolutions can differ.
int MainWindow::px_x(double twips) const {
  return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}
int MainWindow::px_y(double twips) const {
  return static_cast<int>(std::lround(twips * logicalDpiY() / 1440.0));
}

void MainWindow::build_panel() {
  frame_ = new QFrame(inner_);
  frame_->setObjectName("Frame1");
  // frame_ is declared as a QWidget, so this setter needs the cast; it holds because the object
  // was created as a QFrame just above.
  static_cast<QFrame*>(frame_)->setFrameShape(QFrame::StyledPanel);
  frame_->resize(px_x(kFrameWidth), px_y(kFrameHeight));

  day_label_ = panel_label(frame_, "Label4");
  week_label_ = panel_label(frame_, "Label5");
  quarter_label_ = panel_label(frame_, "Label6");
  // Centred in the frame: (1575 - 1335) / 2 = 120. The three labels start at 120, 465 and 810, so
  // the last ends at 1095, just above the moon caption at 1150.
  const int label_left = (kFrameWidth - kPanelLabelWidth) / 2;
  int top = 120;
  for (QLabel* label : {day_label_, week_label_, quarter_label_}) {
    label->setGeometry(px_x(label_left), px_y(top), px_x(kPanelLabelWidth), px_y(kPanelLabelHeight));
    top += 345;
  }

  moon_caption_ = new QLabel(frame_);
  moon_caption_->setObjectName("Label2");
  set_tag(moon_caption_, 26);
  moon_caption_->setAlignment(Qt::AlignCenter);
  moon_caption_->setGeometry(px_x(label_left), px_y(1150), px_x(kPanelLabelWidth), px_y(270));

  moon_picture_ = new QLabel(frame_);
  moon_picture_->setObjectName("Picture3");
  moon_picture_->setGeometry(px_x((kFrameWidth - kMoonSize) / 2), px_y(1430), px_x(kMoonSize),
                             px_y(kMoonSize));

  logo_ = new QLabel(inner_);
  logo_->setObjectName("Picture1");
  logo_->setPixmap(QPixmap::fromImage(logo_image(px_x(kLogoSize))));
  logo_->resize(px_x(kLogoSize), px_y(kLogoSize));
}

// Tag 0 means the entry has no numbered string; its caption is then set by name in retranslate(),
// so a new entry with tag 0 needs a line there. A null command leaves the entry disabled.
QAction* MainWindow::add_command(QMenu* menu, const char* name, const QString& caption, int tag,
                                 void (MainWindow::*command)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  if (tag) set_tag(action, tag);
  if (command) {
    connect(action, &QAction::triggered, this, command);
  } else {
    action->setEnabled(false); // its window is not part of this program yet
  }
  return action;
}

void MainWindow::build_menus() {
  // Titles start empty and are filled by tag. The tag goes on the menu's action because that is
  // what carries the title in the menu bar.
  auto add_menu = [this](const char* name, int tag) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromUtf8(name));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    set_tag(menu->menuAction(), tag);
    return menu;
  };

  QMenu* file = add_menu("file", 1);
  add_command(file, "file_new", {}, 21, &MainWindow::new_data_file);
  add_command(file, "file_open", {}, 4, &MainWindow::file_open)->setShortcut(QKeySequence::Open);
  file->addSeparator();
  add_command(file, "export", {}, 5, &MainWindow::export_display)->setShortcut(Qt::CTRL | Qt::Key_E);
  add_command(file, "export_ics", {}, 0, &MainWindow::export_calendar);
  add_command(file, "printRTbox", {}, 6, &MainWindow::print_display)->setShortcut(QKeySequence::Print);
  file->addSeparator();
  add_command(file, "standby", {}, 0, &MainWindow::standby);
  add_command(file, "exit_programm", {}, 7, &MainWindow::exit_program)->setShortcut(Qt::CTRL | Qt::Key_Q);

  QMenu* records = add_menu("datensätze", 20);
  add_command(records, "GebEingabe", {}, 8, &MainWindow::enter_birthday);
  add_command(records, "import", {}, 9, &MainWindow::import_birthdays);
  add_command(records, "import_vcard", {}, 0, &MainWindow::import_vcard);
  add_command(records, "TermEingabe", {}, 10, &MainWindow::enter_appointment);
  add_command(records, "start_editor", {}, 11, &MainWindow::start_editor);
  add_command(records, "datensatz_eingeben", {}, 12, &MainWindow::enter_record)
      ->setShortcut(QKeySequence::New);
  add_command(records, "datensatzliste", {}, 13, &MainWindow::record_list)->setShortcut(Qt::CTRL | Qt::Key_L);
  add_command(records, "erledigt", {}, 0, &MainWindow::catch_up_list);
  add_command(records, "FromTill", {}, 14, nullptr)->setVisible(false);

  QMenu* calculations = add_menu("berechnungen", 22);
  add_command(calculations, "feiertage", {}, 15, &MainWindow::holiday_list);
  add_command(calculations, "sonntage", {}, 0, &MainWindow::church_sundays);
  add_command(calculations, "astronom", {}, 16, &MainWindow::astronomy);

  QMenu* tools = add_menu("tools", 2);
  add_command(tools, "convert", {}, 23, &MainWindow::convert_file);
  add_command(tools, "Kalender", {}, 24, &MainWindow::overview_calendar);
  add_command(tools, "monats_liste", {}, 25, &MainWindow::month_list);
  add_command(tools, "options", {}, 17, &MainWindow::options)->setShortcut(Qt::CTRL | Qt::Key_Comma);

  QMenu* help = add_menu("help", 3);
  add_command(help, "helpcontents", {}, 18, &MainWindow::help_contents)
      ->setShortcut(QKeySequence::HelpContents);
  help->addSeparator();
  add_command(help, "about", {}, 19, &MainWindow::about);
}

void MainWindow::build_toolbar() {
  toolbar_ = new QToolBar(inner_);
  toolbar_->setObjectName("Toolbar2");
  toolbar_->setIconSize(QSize(22, 22));
  toolbar_->setMovable(false);
  for (const ToolbarKey& k : kToolbarKeys) {
    if (!k.key) {
      toolbar_->addSeparator();
      continue;
    }
    QAction* button = toolbar_->addAction(toolbar_icon(k.key), QString());
    button->setProperty("Key", k.key);
    // The enabled state is copied once, at this moment; the button does not follow its entry by
    // itself afterwards.
    if (k.menu_entry) {
      if (const auto* entry = findChild<QAction*>(QString::fromUtf8(k.menu_entry)))
        button->setEnabled(entry->isEnabled());
    }
    const QString key = k.key;
    connect(button, &QAction::triggered, this, [this, key] { dispatch_toolbar_key(key); });
  }
}

// "next" has no menu entry and is handled first; a key not in the table does nothing. For the
// others the signal is emitted directly, because QAction::trigger() ignores a disabled action.
void MainWindow::dispatch_toolbar_key(const QString& key) {
  if (key == "next") {
    show_next_days();
    return;
  }
  for (const ToolbarKey& k : kToolbarKeys) {
    if (!k.key || key != k.key || !k.menu_entry) continue;
    // The key stays usable when its menu entry is switched off (a missing format file).
    if (QAction* entry = findChild<QAction*>(QString::fromUtf8(k.menu_entry))) emit entry->triggered(false);
    return;
  }
}

// The order matters: the close button has a tag of its own, so its stand-by caption has to be set
// after the general pass over the tagged controls.
void MainWindow::apply_language(Language language) {
  apply_captions(this, language);
  retranslate();
  caption_close_button(language);
  shown_moon_ = 0; // the moon's phase name follows at the next tick
}

void MainWindow::retranslate() {
  // The help opens again in the new language.
  if (help_) help_->close();
  tray_->retranslate();
  findChild<QAction*>("standby")->setText(tr("&Stand By"));
  findChild<QAction*>("sonntage")->setText(tr("Kirchliche &Sonntage berechnen"));
  findChild<QAction*>("import_vcard")->setText(tr("Geburtstage aus Adressbuch importieren…"));
  findChild<QAction*>("export_ics")->setText(tr("Als Kalender exportieren…"));
  findChild<QAction*>("erledigt")->setText(tr("Verpasst und fällig…"));
  // Buttons are matched by their "Key" property. Separators have none and give an empty string,
  // which equals no key.
  const QList<QAction*> buttons = toolbar_->actions();
  for (QAction* button : buttons) {
    for (const ToolbarKey& k : kToolbarKeys) {
      if (k.key && button->property("Key").toString() == QLatin1String(k.key)) {
        button->setText(tr(k.tooltip));
        button->setToolTip(tr(k.tooltip));
      }
    }
  }
}

void MainWindow::update_close_caption() { caption_close_button(parts_.engine.language); }

void MainWindow::caption_close_button(Language language) {
  // Without a notification area the button ends the program, and says so.
  const bool standby = parts_.engine.settings.Standby && parts_.tray_available();
  close_button_->setText(caption(close_button_string(standby), language));
}

// The window is centred first, then each stored coordinate replaces its own axis, so a missing
// Left still leaves it centred horizontally. The window state comes last, so that size and
// position are already set when the window is maximised or minimised.
void MainWindow::apply_placement() {
  const Settings& s = parts_.engine.settings;
  resize(px_x(s.Width), px_y(s.Height));
  move_to_screen_centre(this);
  if (s.has_left) move(px_x(s.Left), y());
  if (s.has_top) move(x(), px_y(s.Top));
  if (s.WindowState == 2) setWindowState(Qt::WindowMaximized);
  if (s.WindowState == 1) setWindowState(Qt::WindowMinimized);
}

// The reverse of px_x() and px_y(): 460 pixels at 96 dpi are stored as 6900 twips. Maximised is
// tested first, so a window carrying both flags is stored as 2.
void MainWindow::save_window_placement() {
  WindowPlacement placement;
  placement.state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  placement.left = x() * 1440.0 / logicalDpiX();
  placement.top = y() * 1440.0 / logicalDpiY();
  placement.width = width() * 1440.0 / logicalDpiX();
  placement.height = height() * 1440.0 / logicalDpiY();
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function.
  dv::save_window_placement(parts_.registry, placement);
}

// Layout

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // A reference, so the flag is written into the engine's settings. A minimised window is neither
  // maximised nor in the plain state, so the flag survives minimising, and the design size is
  // applied only on the return to a normal window. The minimum size from the constructor still
  // bounds that resize.
  bool& was_maximised = parts_.engine.settings.was_maximised;
  if (isMaximized()) {
    was_maximised = true;
  } else if (windowState() == Qt::WindowNoState && was_maximised) {
    was_maximised = false;
    resize(px_x(kRestoredWidth), px_y(kRestoredHeight));
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  lay_out();
}

// Works in twips and converts at the end. With an inner width of 8430 the box is 6495 wide and
// ends at 6585; the panel runs from 6705 to 8280, which leaves 150 at the right edge.
void MainWindow::lay_out() {
  const double to_twips_x = 1440.0 / logicalDpiX();
  const double to_twips_y = 1440.0 / logicalDpiY();
  const double inner_width = inner_->width() * to_twips_x;
  const double inner_height = inner_->height() * to_twips_y;
  if (inner_width <= 0 || inner_height <= 0) return; // minimised: nothing to lay out

  toolbar_->setGeometry(0, 0, inner_->width(), toolbar_->sizeHint().height());
  // The toolbar is as tall as the desktop's style makes it; box and panel start below it, and the
  // box ends where the design has it (a box of inner height - 850 below a toolbar of 420).
  const int top = std::max(toolbar_->height() + 2, px_y(kFrameTop));

  const double box_width = inner_width - 1935;
  // An inner height of 6000 puts the bottom at 5570, wherever the toolbar lets the box begin; a
  // taller toolbar therefore shortens the box and does not push it down.
  const int box_bottom = px_y(inner_height - 850 + kBoxTop);
  rtbox_->setGeometry(px_x(kBoxLeft), top, px_x(box_width), box_bottom - top);
  close_button_->setGeometry(px_x(box_width + 330), px_y(inner_height - 450), px_x(kButtonWidth),
                             px_y(kButtonHeight));
  status_->setGeometry(px_x(kBoxLeft), px_y(inner_height - 300), px_x(box_width), px_y(kStatusHeight));
  // The status text is shown again now that its label has a new width.
  show_status(status_text_);
  frame_->move(px_x(box_width + 210), top);
  // Centres the logo in the space below a panel starting at 0, then lifts it by 15: for an inner
  // height of 6000, 1435 + 2320 - 15 = 3740.
  const double logo_top = (inner_height - kFrameHeight - kLogoSize) / 2 + kFrameHeight - 225 + 210;
  logo_->move(px_x(box_width + 600), px_y(logo_top));
}

// Display

void MainWindow::show_display(const DisplayResult& result) {
  // A result without text leaves the current display standing; its sound is still played.
  if (result.text) {
    shown_text_ = *result.text;
    rtbox_->set_formatted_text(shown_text_);
  }
  if (!result.sound_file.empty()) {
    parts_.sound.play(resolve_data_file(QString::fromStdString(parts_.data_folder),
                                        QString::fromStdString(result.sound_file)));
  }
}

// Records the override now in force, for example 10 for a reload over ten days, or -1 for normal
// lead times. When the data end the program, nothing is displayed or published and the returned
// table is empty.
SortedTable MainWindow::reload() {
  state_.shown_days_ahead = parts_.engine.lead_time_override ? parts_.engine.days_ahead : -1;
  ShowDataResult result = show_data(parts_.engine);
  if (result.end_program) {
    end_program();
    return {};
  }
  show_display(result.display);
  publish_calendar_if_changed();
  // A member of a local is not moved implicitly on return, so without std::move the table would be
  // copied.
  return std::move(result.table);
}

// exec() runs its own event loop, in which Timer1 would go on ticking. It is restarted only if it
// ran before, so a dialog opened from another dialog does not start it again while the outer one
// is still open.
int MainWindow::run_dialog(QDialog& dialog) {
  const bool running = timer1_->isActive();
  timer1_->stop();
  const int result = dialog.exec();
  if (running) timer1_->start();
  return result;
}

void MainWindow::start_timers() {
  timer1_->start();
  timer2_->start();
}

// Closing and stand-by

void MainWindow::close_main_window() {
  // Without a notification area a hidden window could come back only after the interval: stand-by
  // mode closes as without it, and only the explicit "Stand By" keeps the program, minimised.
  const bool standby = state_.standby_request || (parts_.engine.settings.Standby && parts_.tray_available());
  // The placement is saved before end_program() hides the window.
  if (!standby) {
    save_window_placement();
    end_program();
    return;
  }
  // The request counts for one close only; the next one follows the setting again.
  state_.standby_request = false;
  // The window is hidden only once the tray icon is up, since that icon is the way to bring it
  // back; otherwise it is minimised.
  if (tray_->put_up()) {
    hide();
    return;
  }
  // The flag is set before the message, so a further stand-by while the message is open does not
  // repeat it.
  if (!tray_note_given_) {
    tray_note_given_ = true;
    parts_.engine.prompts.message(kTrayNote, Icon::Information, Buttons::Ok, "Stand By");
  }
  showMinimized();
}

// Several paths lead here, and a close event may still follow; the guard makes program_ended go
// out once. Timers, tray icon and help window are put away before the signal, so its receivers
// find the window already at rest.
void MainWindow::end_program() {
  if (ended_) return;
  ended_ = true;
  timer1_->stop();
  timer2_->stop();
  tray_->take_down();
  if (help_) help_->close();
  hide();
  emit program_ended();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The title-bar close box ends at once, without saving the placement.
  end_program();
  event->accept();
}

// Works with the setting `Standby` off as well, because the request alone is enough for
// close_main_window().
void MainWindow::standby() {
  state_.standby_request = true;
  close_main_window();
}

// Clearing the setting makes close_main_window() take its ending path; only the loaded settings
// are changed here.
void MainWindow::exit_program() {
  parts_.engine.settings.Standby = false;
  close_main_window();
}

// show() would leave a minimised window minimised. showNormal() clears that state, and a maximised
// one along with it.
void MainWindow::show_again() {
  if (isMinimized())
    showNormal();
  else
    show();
}

} // namespace dv
