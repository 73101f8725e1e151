/*
 * Builds the tabbed options dialog and, on OK, checks and saves what was entered. The constructor
 * takes working copies of the settings and the autostart choices, then creates the pages, five in
 * methods here and three as widgets of their own. Check boxes, colours, font and browsed files
 * change the copies at once, while typed text stays in its fields until store() collects it.
 * store() asks for refusals first, lets the pages write into the copy only when there are none,
 * and then saves and closes. The language stands apart: a click switches it in the engine
 * immediately.
 */
#include "gui/shell/options_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/settings/language_setting.hpp"
#include "core/settings/location.hpp"
#include "core/settings/option_fields.hpp"
#include "core/strings/string_table.hpp"
#include "gui/shell/calendar_options_page.hpp"
#include "gui/shell/contacts_options_page.hpp"
#include "gui/shell/reminder_stages_page.hpp"
#include "gui/ui/language.hpp"
#include "gui/ui/screen_centre.hpp"
#include "platform/data_folder.hpp"
#include "platform/sound.hpp"

namespace dv {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
std::string std_text(const QLineEdit* field) { return field->text().toStdString(); }

// The tooltip is translated here under the dialog's context, since a free function has no tr() of
// its own. The text is the user's value and stays as it is.
QLineEdit* line_edit(const char* name, const std::string& text = {}, const char* tooltip = nullptr) {
  auto* field = new QLineEdit(qt(text));
  field->setObjectName(name);
  if (tooltip) field->setToolTip(QCoreApplication::translate("dv::OptionsDialog", tooltip));
  return field;
}

QLabel* label(const char* name, const char* caption, const char* tooltip = nullptr) {
  auto* l = new QLabel(QCoreApplication::translate("dv::OptionsDialog", caption));
  l->setObjectName(name);
  if (tooltip) l->setToolTip(QCoreApplication::translate("dv::OptionsDialog", tooltip));
  return l;
}

QPushButton* push_button(const char* name, const char* caption, const char* tooltip = nullptr) {
  auto* b = new QPushButton(QCoreApplication::translate("dv::OptionsDialog", caption));
  b->setObjectName(name);
  // QDialog turns its push buttons into auto-default ones, and Enter in a field could then press
  // this button instead of OK.
  b->setAutoDefault(false);
  if (tooltip) b->setToolTip(QCoreApplication::translate("dv::OptionsDialog", tooltip));
  return b;
}

// The number holds red in the lowest byte, then green, then blue. 0xFF8000 therefore gives red 0,
// green 128 and blue 255, which the style sheet gets as #0080ff.
void show_color(QLabel* swatch, int32_t color) {
  const QColor c(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
  swatch->setStyleSheet(QString("background: %1; border: 1px solid #808080;").arg(c.name()));
}

// A page of the tab strip: one of the frames of `Frame1`, numbered like its tab.
QWidget* page(int index) {
  auto* frame = new QWidget;
  frame->setObjectName("Frame1");
  frame->setProperty("Index", index);
  return frame;
}

// Only marked for translation here; push_button() looks the text up when the button is made.
const char* const kBrowseTip = QT_TRANSLATE_NOOP("dv::OptionsDialog", "Durchsucht die Verzeichnisse");

} // namespace

// settings_ is the copy the pages work on. opened_with_ stays as it was at the start, so that
// write_options() gets both the old and the new state.
OptionsDialog::OptionsDialog(const OptionsParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts), settings_(parts.engine.settings), opened_with_(parts.engine.settings),
      autostart_(read_autostart(parts.autostart)) {
  setObjectName("FormOptions");
  setWindowTitle(tr("Optionen"));

  tabs_ = new QTabWidget;
  tabs_->setObjectName("TabStrip1");
  // The order of the tabs matters to store(), which goes to the astronomy page by its index. The
  // pages with widgets of their own are reached by pointer and can move freely.
  tabs_->addTab(files_page(), tr("Dateien"));
  tabs_->addTab(sound_page(), tr("Sound"));
  tabs_->addTab(astronomy_page(), tr("Astronomisches"));
  tabs_->addTab(display_page(), tr("Diverses"));
  tabs_->addTab(language_page(), tr("Sprache"));
  stages_ = new ReminderStagesPage(parts.engine);
  tabs_->addTab(stages_, ReminderStagesPage::title());
  calendar_ = new CalendarOptionsPage(parts.engine);
  // Gets the callback for a sync at once, so the page can start one without OK being pressed.
  contacts_ = new ContactsOptionsPage(parts.engine, parts.sync_contacts_now);
  tabs_->addTab(contacts_, ContactsOptionsPage::title());
  tabs_->addTab(calendar_, CalendarOptionsPage::title());
  tabs_->setCurrentIndex(0);

  auto* ok = new QPushButton("OK");
  ok->setObjectName("OK");
  // Makes Enter in a text field press OK.
  ok->setDefault(true);
  // Connected to store() and not to accept(), because a refused value has to keep the dialog open.
  connect(ok, &QPushButton::clicked, this, &OptionsDialog::store);
  auto* cancel = push_button("cancel", QT_TR_NOOP("Abbrechen"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // Ties the dialog to the size its pages ask for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Moved after the base class has handled the event.
  move_to_screen_centre(this);
}

// Turns a name from a field or setting into a path, with the data folder as the base.
std::string OptionsDialog::data_file_path(const std::string& name) const {
  return resolve_data_file(qt(parts_.data_folder), qt(name)).toStdString();
}

QCheckBox* OptionsDialog::check_box(const char* name, const QString& caption, bool checked,
                                    std::function<void(bool)> changed) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  box->setChecked(checked);
  // Connected after setChecked(), so the starting state does not call `changed`; only later
  // toggles do.
  connect(box, &QCheckBox::toggled, this, std::move(changed));
  return box;
}

// Pages

QWidget* OptionsDialog::files_page() {
  // The three names are plain text fields. Typing in them changes no setting until store() reads
  // them, whereas the browse buttons write both field and setting.
  QWidget* frame = page(1);
  const char* const data_tip = QT_TR_NOOP("Datei die beim Start von Dorvalen geladen werden soll");
  const char* const editor_tip =
      QT_TR_NOOP("Editor Dateiname, der mit der dem Menüpunkt Texteditor starten gestartet wird");
  const char* const text_tip = QT_TR_NOOP("Gibt die Standard Datei mit den Einfügtexten an");
  data_file_ = line_edit("Text1", settings_.DataFilename, data_tip);
  editor_ = line_edit("Text2", settings_.EditorFilename, editor_tip);
  text_file_ = line_edit("Text3", settings_.TextFilename, text_tip);
  auto* browse_data = push_button("Command2", QT_TR_NOOP("Durchsuchen"), kBrowseTip);
  auto* browse_editor = push_button("Command3", QT_TR_NOOP("Durchsuchen"), kBrowseTip);
  auto* browse_text = push_button("Command1", QT_TR_NOOP("Durchsuchen"), kBrowseTip);

  const std::string record_filter = string_text(65, parts_.engine.language);
  // The filter is captured by value, since the local string is gone by the time the button is
  // clicked.
  connect(browse_data, &QPushButton::clicked, this, [this, record_filter] {
    // The last argument is false only for this file: a cancelled dialog leaves what was typed in
    // the field.
    browse(&Settings::DataFilename, data_file_, tr("Start Daten Datei").toStdString(), record_filter, 2,
           parts_.data_folder, false);
  });
  connect(browse_editor, &QPushButton::clicked, this, [this] {
    browse(&Settings::EditorFilename, editor_, tr("Standard Text Editor").toStdString(),
           tr("Programme (*)|*").toStdString(), 1, "/usr/bin", true);
  });
  connect(browse_text, &QPushButton::clicked, this, [this, record_filter] {
    browse(&Settings::TextFilename, text_file_, tr("Einfüg Text Datei").toStdString(), record_filter, 1,
           parts_.data_folder, true);
  });

  auto* grid = new QGridLayout(frame);
  grid->setColumnMinimumWidth(1, 320);
  grid->addWidget(label("Label1", QT_TR_NOOP("Start Daten Datei:"), data_tip), 0, 0);
  grid->addWidget(data_file_, 0, 1);
  grid->addWidget(browse_data, 0, 2);
  grid->addWidget(label("Label2", QT_TR_NOOP("Standard Text Editor:"), editor_tip), 1, 0);
  grid->addWidget(editor_, 1, 1);
  grid->addWidget(browse_editor, 1, 2);
  grid->addWidget(label("Label6", QT_TR_NOOP("Einfüg Text Datei:"), text_tip), 2, 0);
  grid->addWidget(text_file_, 2, 1);
  grid->addWidget(browse_text, 2, 2);
  grid->setRowStretch(3, 1);
  return frame;
}

QWidget* OptionsDialog::sound_page() {
  QWidget* frame = page(2);
  auto* play = check_box("CheckSound", tr("Sound Effekte"), settings_.PlaySound,
                         [this](bool on) { settings_.PlaySound = on; });
  sound_file_ = line_edit("TextSound", settings_.SoundFile);
  auto* browse_sound = push_button("Command4", "...");
  connect(browse_sound, &QPushButton::clicked, this, [this] {
    // The start path is worked out at the click, so it follows a sound file chosen earlier in the
    // same dialog.
    browse(&Settings::SoundFile, sound_file_, tr("Sound Datei").toStdString(),
           tr("Sound Dateien (*.wav *.ogg *.oga)|*.wav *.ogg *.oga").toStdString(), 1,
           data_file_path(settings_.SoundFile), true);
  });
  auto* test = push_button("TestSoundButton", QT_TR_NOOP("Testen"));
  connect(test, &QPushButton::clicked, this, &OptionsDialog::test_sound);

  auto* grid = new QGridLayout(frame);
  grid->setColumnMinimumWidth(0, 320);
  grid->addWidget(play, 0, 0, 1, 2);
  grid->addWidget(sound_file_, 1, 0);
  grid->addWidget(browse_sound, 1, 1);
  grid->addWidget(test, 2, 0, Qt::AlignLeft);
  grid->setRowStretch(3, 1);
  return frame;
}

QWidget* OptionsDialog::astronomy_page() {
  QWidget* frame = page(3);
  // Has to come before slot 0 is filled, so that the location in force is not overwritten by the
  // list read from the data folder.
  read_places(places_, parts_.data_folder, parts_.engine.prompts);
  // Position 0 always stands for the location in force.
  places_.places[0] = location_place(settings_);

  place_ = new QComboBox;
  place_->setObjectName("Combo4");
  // A place that is not in the list can be typed in; store() takes the text of the box, not its
  // position.
  place_->setEditable(true);
  place_->setToolTip(tr("Gibt den Ort an der für Berechnungen im Anzeigefenster benutzt wird"));
  place_->addItem(qt(settings_.location));
  // Entry 0 was added just before, so each position in the box equals the index in places_, which
  // show_place() relies on.
  for (int i = 1; i <= places_.place_count; ++i) place_->addItem(qt(places_.places[i].name));
  place_->setMaxVisibleItems(20);
  // This signal comes only when the user picks an entry, not when the code changes the box.
  connect(place_, &QComboBox::activated, this, &OptionsDialog::show_place);

  const char* const longitude_names[] = {"LGrad", "LMin", "LSecunde", "LRicht"};
  const char* const latitude_names[] = {"BGrad", "BMin", "BSecunde", "BRicht"};
  const char* const signs[] = {"°", "'", "''"};
  auto* grid = new QGridLayout(frame);
  // Lays out one angle as degrees, minutes, seconds and direction, and stores the fields in the
  // member array passed by reference. Fields go to columns 1, 3, 5 and 7 and the signs to 2, 4 and
  // 6; the direction has no sign after it.
  const auto angle_row = [&](int row, QLabel* caption, QLineEdit*(&fields)[4], const char* const* names) {
    grid->addWidget(caption, row, 0);
    for (int i = 0; i < 4; ++i) {
      fields[i] = line_edit(names[i]);
      fields[i]->setFixedWidth(i == 3 ? 32 : 52);
      grid->addWidget(fields[i], row, 1 + 2 * i);
      if (i < 3) grid->addWidget(new QLabel(QString::fromUtf8(signs[i])), row, 2 + 2 * i);
    }
  };
  angle_row(1, label("Label8", QT_TR_NOOP("Längengrad:")), longitude_, longitude_names);
  angle_row(2, label("Label7", QT_TR_NOOP("Breitengrad:")), latitude_, latitude_names);
  gmt_ = line_edit("Text8");
  gmt_->setFixedWidth(52);
  height_ = line_edit("Text4");
  height_->setFixedWidth(52);

  grid->addWidget(label("Label16", QT_TR_NOOP("Ort:"),
                        QT_TR_NOOP("Gibt den Ort an der für Berechnungen im Anzeigefenster benutzt wird")),
                  0, 0);
  grid->addWidget(place_, 0, 1, 1, 8);
  grid->addWidget(label("Label9", QT_TR_NOOP("Unterschied zur GMT: (Zeitzone)")), 3, 0);
  grid->addWidget(gmt_, 3, 1);
  grid->addWidget(label("Label5", QT_TR_NOOP("Höhe über NN:")), 4, 0);
  grid->addWidget(height_, 4, 1);
  grid->addWidget(label("Label17", "m"), 4, 2);
  grid->setColumnStretch(8, 1);
  grid->setRowStretch(5, 1);
  // Fills the fields with the location in force. It has to come last, because show_place() writes
  // into all the fields created above.
  show_place(0);
  return frame;
}

QWidget* OptionsDialog::display_page() {
  QWidget* frame = page(4);
  text_swatch_ = label("FarbeTextLabel", "");
  back_swatch_ = label("FarbeBackLabel", "");
  // The labels have no text, so without a fixed size the colour would hardly be seen.
  for (QLabel* swatch : {text_swatch_, back_swatch_}) swatch->setFixedSize(48, 22);
  show_color(text_swatch_, settings_.RecordColor);
  show_color(back_swatch_, settings_.BackgroundColor);
  auto* text_color = push_button("FarbeTextButton", QT_TR_NOOP("Farbe"));
  connect(text_color, &QPushButton::clicked, this,
          [this] { choose_color(&Settings::RecordColor, text_swatch_); });
  auto* back_color = push_button("FarbeBackButton", QT_TR_NOOP("Farbe"));
  connect(back_color, &QPushButton::clicked, this,
          [this] { choose_color(&Settings::BackgroundColor, back_swatch_); });
  auto* font = push_button("font_change_button", QT_TR_NOOP("Schriftart"),
                           QT_TR_NOOP("Auswahl von Schriftart und -größe für das Anzeigefenster "));
  connect(font, &QPushButton::clicked, this, &OptionsDialog::choose_font);

  auto* no_space = check_box("CheckSpace", tr("keine Leerzeilen "), settings_.SupressSpace,
                             [this](bool on) { settings_.SupressSpace = on; });
  no_space->setToolTip(tr("keine Leerzeilen zwischen den Datensätzen anzeigen"));
  auto* missed = check_box("CheckMissed", tr("abgelaufene Termine anzeigen"), settings_.MissedEvents,
                           [this](bool on) { settings_.MissedEvents = on; });
  // The box says the opposite of the setting: ticked means Groups is false, both when it is filled
  // and when it is toggled.
  auto* groups_off = check_box("CheckGroups", tr("Gruppen ausschalten"), !settings_.Groups,
                               [this](bool on) { settings_.Groups = !on; });
  auto* standby = check_box("CheckStandby", tr("Stand By Modus"), settings_.Standby, [this](bool on) {
    settings_.Standby = on;
    // The callback may be empty, hence the test. The main window uses it to update its close
    // caption while the dialog is still open.
    if (parts_.standby_changed) parts_.standby_changed();
  });
  auto* notify = check_box("CheckNotifications", tr("Benachrichtigungen des Desktops"),
                           settings_.Notifications, [this](bool on) { settings_.Notifications = on; });
  // In the order of the setting `NotifyWhen`.
  auto* notify_when = new QComboBox;
  notify_when->setObjectName("ComboNotifyWhen");
  notify_when->addItems({tr("am Tag des Ereignisses"), tr("am Tag des Ereignisses und am Tag davor"),
                         tr("ab Beginn der Vorlaufzeit")});
  // The position in the box is the stored number: 0 for the day itself, 1 with the day before, 2
  // from the start of the lead time.
  notify_when->setCurrentIndex(settings_.NotifyWhen);
  connect(notify_when, &QComboBox::currentIndexChanged, this,
          [this](int index) { settings_.NotifyWhen = index; });
  auto* feb29 = new QComboBox;
  feb29->setObjectName("Feb29Combo");
  // The order has to match the values of Feb29Day, as the index is cast in both directions. A new
  // entry belongs at the same place in both.
  feb29->addItems({tr("1. März"), tr("28. Februar")});
  feb29->setCurrentIndex(static_cast<int>(settings_.Feb29InCommonYears));
  connect(feb29, &QComboBox::currentIndexChanged, this,
          [this](int index) { settings_.Feb29InCommonYears = static_cast<Feb29Day>(index); });
  // Kept as text until OK, when take_option_fields() receives it along with the other typed
  // values.
  interval_ = line_edit("Text5", std::to_string(settings_.Intervall));
  interval_->setFixedWidth(52);
  // The autostart boxes change autostart_, which is kept apart from settings_ and handed to
  // write_options() separately.
  auto* autostart = check_box("AutostartCheck", tr("Dorvalen beim Anmelden am Desktop starten"),
                              autostart_.autostart, [this](bool on) { autostart_.autostart = on; });
  auto* once = check_box("CheckStartOnce", tr("nur beim 1. Start am Tag"), autostart_.start_once,
                         [this](bool on) { autostart_.start_once = on; });
  auto* notification_only =
      check_box("CheckNotifyOnly", tr("nur Benachrichtigung"), autostart_.notification_only,
                [this](bool on) { autostart_.notification_only = on; });
  notification_only->setToolTip(tr("Beim Anmelden nur die Benachrichtigung des Desktops, ohne das Fenster"));
  auto* light = check_box("CheckLightStart", tr("Light Version starten"), autostart_.light_edition,
                          [this](bool on) { autostart_.light_edition = on; });
  // Shows the stored choice but cannot be changed, so the value goes back on OK as it was read.
  light->setEnabled(false);
  light->setToolTip(tr("Auf diesem System gibt es keine Light-Version"));

  auto* grid = new QGridLayout(frame);
  grid->addWidget(label("Label3", QT_TR_NOOP("Standard Text Farbe:")), 0, 0);
  grid->addWidget(text_color, 0, 1);
  grid->addWidget(text_swatch_, 0, 2);
  grid->addWidget(label("Label4", QT_TR_NOOP("Standard Hintergrund:")), 1, 0);
  grid->addWidget(back_color, 1, 1);
  grid->addWidget(back_swatch_, 1, 2);
  grid->addWidget(font, 2, 1);
  grid->setColumnStretch(3, 1);

  auto* switches = new QVBoxLayout;
  for (QCheckBox* box : {no_space, missed, groups_off, standby}) switches->addWidget(box);
  auto* interval_row = new QHBoxLayout;
  interval_row->addWidget(interval_);
  interval_row->addWidget(label("Label18", QT_TR_NOOP("Minuten nach dem Dorvalen aktualisiert wird")));
  interval_row->addStretch();
  switches->addLayout(interval_row);
  auto* notify_row = new QHBoxLayout;
  notify_row->addWidget(notify);
  notify_row->addWidget(notify_when);
  notify_row->addStretch();
  switches->addLayout(notify_row);
  auto* feb29_row = new QHBoxLayout;
  feb29_row->addWidget(label("Feb29Label", QT_TR_NOOP("Geburtstage am 29. Februar in anderen Jahren am:")));
  feb29_row->addWidget(feb29);
  feb29_row->addStretch();
  switches->addLayout(feb29_row);
  switches->addSpacing(6);
  switches->addWidget(autostart);
  once->setContentsMargins(20, 0, 0, 0);
  light->setContentsMargins(20, 0, 0, 0);
  notification_only->setContentsMargins(20, 0, 0, 0);
  switches->addWidget(once);
  switches->addWidget(notification_only);
  switches->addWidget(light);
  grid->addLayout(switches, 3, 0, 1, 4);
  grid->setRowStretch(4, 1);
  return frame;
}

// Unlike the other pages, this one acts on the engine itself and not on a working copy; store()
// then writes the engine's language to the registry.
QWidget* OptionsDialog::language_page() {
  QWidget* frame = page(5);
  german_ = new QRadioButton(tr("deutsch"));
  german_->setObjectName("Sprachedeutsch");
  english_ = new QRadioButton(tr("englisch"));
  english_->setObjectName("Spracheenglisch");
  (parts_.engine.language == Language::English ? english_ : german_)->setChecked(true);
  // clicked comes from the user alone, so ticking the current language above does not trigger a
  // switch.
  connect(german_, &QRadioButton::clicked, this,
          [this] { switch_language(parts_.engine, Language::German); });
  connect(english_, &QRadioButton::clicked, this,
          [this] { switch_language(parts_.engine, Language::English); });

  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(german_);
  layout->addWidget(english_);
  layout->addStretch();
  return frame;
}

// Actions

void OptionsDialog::show_place(int position) {
  // Valid positions run from 0 to place_count inclusive, because slot 0 holds the location in
  // force in front of the listed places. With 3 places, 0 to 3 are accepted.
  if (position < 0 || position > places_.place_count) return;
  const Place& p = places_.places[position];
  const PlaceField longitude[] = {p.longitude_degrees, p.longitude_minutes, p.longitude_seconds};
  const PlaceField latitude[] = {p.latitude_degrees, p.latitude_minutes, p.latitude_seconds};
  // The first three fields hold numbers; the direction in field 3 is text and is set on its own
  // below.
  for (int i = 0; i < 3; ++i) {
    longitude_[i]->setText(qt(field_text(longitude[i])));
    latitude_[i]->setText(qt(field_text(latitude[i])));
  }
  longitude_[3]->setText(qt(p.longitude_direction));
  latitude_[3]->setText(qt(p.latitude_direction));
  gmt_->setText(qt(field_text(p.gmt_difference)));
  height_->setText(qt(height_text(p.height)));
  places_.places[0].height = p.height;
}

// The pointer to member lets one method serve both the text and the background colour. Setting and
// swatch change together, and a cancelled choice leaves both alone.
void OptionsDialog::choose_color(int32_t Settings::*setting, QLabel* swatch) {
  if (const auto color = parts_.engine.prompts.choose_color(settings_.*setting)) {
    settings_.*setting = *color;
    show_color(swatch, *color);
  }
}

void OptionsDialog::choose_font() {
  FontChoice current{settings_.FontName, settings_.FontSize, settings_.FontBold, settings_.FontItalic};
  // An empty name or a size of 0 or less means that no font is set. The dialog then starts from
  // the font of the display: a stored size of 0 with a display of 10 points offers 10. Bold and
  // italic are taken from the settings in either case.
  if (current.name.empty()) current.name = parts_.display_font.name;
  if (current.size <= 0) current.size = parts_.display_font.size;
  if (const auto font = parts_.engine.prompts.choose_font(current)) {
    settings_.FontName = font->name;
    settings_.FontSize = font->size;
    settings_.FontBold = font->bold;
    settings_.FontItalic = font->italic;
  }
}

// Serves all the browse buttons, with the pointer to member naming the setting to change.
// `filter_index` is the filter selected at first and `start` the place where the dialog opens.
void OptionsDialog::browse(std::string Settings::*setting, QLineEdit* field, const std::string& title,
                           const std::string& filter, int filter_index, const std::string& start,
                           bool restore_on_cancel) {
  const auto choice = parts_.engine.prompts.open_file_in(title, filter, filter_index, start);
  if (choice && !choice->path.empty()) {
    // The setting is changed along with the field, so that a later cancelled dialog restores this
    // choice and not an older one.
    settings_.*setting = choice->path;
    field->setText(qt(choice->path));
  } else if (restore_on_cancel) {
    // Puts the last value of the setting back, which drops anything typed in the field since.
    field->setText(qt(settings_.*setting));
  }
}

void OptionsDialog::test_sound() {
  // The file in the field, which need not be the stored one yet.
  if (!parts_.sound.available()) {
    parts_.engine.prompts.message(tr("Fehler bei der Soundausgabe").toStdString(), Icon::Critical);
    return;
  }
  // A bare file name is looked for in the data folder, just as for the start of the browse dialog.
  parts_.sound.play(qt(data_file_path(std_text(sound_file_))));
}

// Collects the typed text, checks it, and only then saves. A refusal shows the page concerned and
// returns, so the dialog stays open with the input intact.
void OptionsDialog::store() {
  OptionFields fields;
  fields.data_file = std_text(data_file_);
  fields.editor = std_text(editor_);
  fields.text_file = std_text(text_file_);
  fields.sound_file = std_text(sound_file_);
  fields.location = place_->currentText().toStdString();
  // Pointers in the order of the field arrays, namely degrees, minutes, seconds and direction, let
  // one loop copy both angles.
  std::string* const longitude[] = {&fields.longitude_degree, &fields.longitude_minute,
                                    &fields.longitude_second, &fields.longitude_direction};
  std::string* const latitude[] = {&fields.latitude_degree, &fields.latitude_minute, &fields.latitude_second,
                                   &fields.latitude_direction};
  for (int i = 0; i < 4; ++i) {
    *longitude[i] = std_text(longitude_[i]);
    *latitude[i] = std_text(latitude_[i]);
  }
  fields.diff_to_gmt = std_text(gmt_);
  fields.height = std_text(height_);
  fields.interval = std_text(interval_);

  // The pages with their own widgets are asked before any of them writes, so a refusal by the last
  // one does not leave the first one's values in settings_. The tab is changed before the message,
  // so the user sees the page it speaks of.
  if (const auto refusal = calendar_->refusal()) {
    tabs_->setCurrentWidget(calendar_);
    parts_.engine.prompts.message(*refusal, Icon::Exclamation);
    return;
  }
  if (const auto refusal = contacts_->refusal()) {
    tabs_->setCurrentWidget(contacts_);
    parts_.engine.prompts.message(*refusal, Icon::Exclamation);
    return;
  }
  if (const auto refusal = stages_->refusal()) {
    tabs_->setCurrentWidget(stages_);
    parts_.engine.prompts.message(*refusal, Icon::Exclamation);
    return;
  }
  // Checks the typed fields and is also where they enter settings_; nothing else in this method
  // copies them there.
  if (const auto refusal = take_option_fields(fields, settings_)) {
    // Tabs count from 0, so 2 is the astronomy page, whose Index property is 3. Moving the tabs
    // means changing this number.
    tabs_->setCurrentIndex(2);
    parts_.engine.prompts.message(*refusal, Icon::Exclamation);
    return;
  }
  // Called only after all checks have passed, and before write_options(), so that the pages'
  // values are saved with the rest.
  calendar_->take(settings_);
  contacts_->take(settings_);
  stages_->take(settings_);
  // The settings apply for this session even when they could not be stored.
  const bool options_saved = write_options(parts_.registry, parts_.autostart, opened_with_, settings_,
                                           autostart_, parts_.program_folder);
  // The language stands on the left of the ||, so it is written even when the options could not be
  // saved. Swapping the two would skip it. Either failure leads to the same single message.
  if (!write_language_setting(parts_.registry, parts_.engine.language) || !options_saved)
    parts_.engine.prompts.message(parts_.registry.save_failure_text(), Icon::Critical);
  // Reached after a failed save as well. The main window sees Accepted and then asks for
  // publishing and the address-book sync.
  accept();
}

} // namespace dv
