#pragma once
// The options dialog: files, sound, location, display and start-up switches, the interface
// language and publishing the calendar, on six tab pages. Check boxes, colour, font, browse and language
// buttons change the settings in memory at once; the text fields are taken over and everything is stored only
// by OK.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "core/astro/places.hpp"
#include "core/engine/state.hpp"
#include "core/settings/autostart_entry.hpp"
#include "core/settings/registry.hpp"
#include "core/settings/write_options.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace dv {

class CalendarOptionsPage;
class ContactsOptionsPage;
class ReminderStagesPage;
class SoundPlayer;

struct OptionsParts {
  Engine& engine; // the settings, the prompts and the interface language
  Registry& registry;
  AutostartEntry& autostart;
  SoundPlayer& sound;
  std::string data_folder;    // "orte.dat", relative file names, where the choosers start
  std::string program_folder; // the folder of the program the autostart entry starts
  FontChoice display_font;    // the display's font, offered when no font is set
  // Runs when the stand-by box changes, so the main window can relabel its close button.
  std::function<void()> standby_changed;
  // "Jetzt abgleichen" on the page "Adressbuch": a sync with the page's values and password.
  std::function<void(const Settings&, const std::optional<std::string>&)> sync_contacts_now;
};

class OptionsDialog : public QDialog {
  Q_OBJECT
public:
  explicit OptionsDialog(const OptionsParts& parts, QWidget* parent = nullptr);

  // OK: takes the fields over and stores every option and the autostart entry. A coordinate that
  // is no whole number in its range, or a calendar URL publishing could not go to, is refused with a
  // message; the dialog then stays open.
  void store();

protected:
  void showEvent(QShowEvent* event) override;

private:
  QWidget* files_page();
  QWidget* sound_page();
  QWidget* astronomy_page();
  QWidget* display_page();
  QWidget* language_page();
  QCheckBox* check_box(const char* name, const QString& caption, bool checked,
                       std::function<void(bool)> changed);
  void show_place(int position);
  void choose_color(int32_t Settings::*setting, QLabel* swatch);
  void choose_font();
  // A browse button's chooser: the chosen file becomes the setting and fills the field; a cancelled
  // chooser leaves the setting and, with `restore_on_cancel`, puts it back into the field.
  void browse(std::string Settings::*setting, QLineEdit* field, const std::string& title,
              const std::string& filter, int filter_index, const std::string& start, bool restore_on_cancel);
  void test_sound();
  std::string data_file_path(const std::string& name) const;

  OptionsParts parts_;
  Settings& settings_;
  // The settings as the dialog found them: only what differs from these is stored.
  const Settings opened_with_;
  AutostartChoice autostart_;
  PlacesTable places_;

  QTabWidget* tabs_;
  QLineEdit* data_file_;
  QLineEdit* editor_;
  QLineEdit* text_file_;
  QLineEdit* sound_file_;
  QComboBox* place_;
  QLineEdit* longitude_[4];
  QLineEdit* latitude_[4];
  QLineEdit* gmt_;
  QLineEdit* height_;
  QLabel* text_swatch_;
  QLabel* back_swatch_;
  QLineEdit* interval_;
  QRadioButton* german_;
  QRadioButton* english_;
  CalendarOptionsPage* calendar_;
  ContactsOptionsPage* contacts_;
  ReminderStagesPage* stages_;
};

} // namespace dv
