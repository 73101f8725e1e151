#pragma once
// The options dialog's page "Adressbuch": the address book whose birthdays are kept in step (a
// CardDAV address or a folder of .vcf files), its user and password, the record file the sync
// owns, the lead time and colour of its records, the box that switches the sync on, and
// "Jetzt abgleichen". The fields are taken over by OK, the password stored with it.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/engine/state.hpp"
#include "platform/password_store.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dv {

class ContactsOptionsPage : public QWidget {
  Q_OBJECT

public:
  // `sync_now` runs a sync with the page's values and the password entered, if any.
  using SyncNow = std::function<void(const Settings&, const std::optional<std::string>&)>;
  ContactsOptionsPage(Engine& engine, SyncNow sync_now, QWidget* parent = nullptr);

  static QString title();
  // Why the page cannot be taken over (an address the sync may not go to, a folder that is not
  // there while the sync is on); nothing when it can.
  std::optional<std::string> refusal() const;
  // Also stores a password entered on the page.
  void take(Settings& settings);

private:
  void fields_into(Settings& settings) const;
  void ask_password();
  void choose_color();
  void show_place();

  Engine& engine_;
  SyncNow sync_now_;
  PasswordStore passwords_{contacts_password_file_path()};
  QLineEdit* source_;
  QLineEdit* user_;
  QLabel* place_;
  QCheckBox* sync_;
  QLineEdit* file_;
  QComboBox* lead_;
  QLabel* swatch_;
  int32_t color_;
  std::optional<std::string> entered_; // the password to store with OK
};

} // namespace dv
