#pragma once
// The options dialog's page "Kalender": the CalDAV collection the calendar is published to, its
// user name and password, and publishing after each change and daily. URL, user, the box and a
// password entered are taken over by OK; the password is kept apart from the settings, for this
// URL and user.
#include <QWidget>
#include <optional>
#include <string>

#include "core/engine/state.hpp"
#include "platform/password_store.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace dv {

class CalendarOptionsPage : public QWidget {
  Q_OBJECT

public:
  explicit CalendarOptionsPage(Engine& engine, QWidget* parent = nullptr);

  // The tab's caption.
  static QString title();
  // Where the password of that address and user is, or that OK stores the one entered.
  static QString password_place_text(const PasswordStore& passwords, const std::string& url,
                                     const std::string& user, bool entered);
  // A message naming the URL field when publishing could not go there (an empty URL is refused only
  // with the box on); nothing when the page may be taken over.
  std::optional<std::string> refusal() const;
  // Also stores a password entered on the page.
  void take(Settings& settings);

private:
  void ask_password();
  void show_place();

  Engine& engine_;
  PasswordStore passwords_;
  QLineEdit* url_;
  QLineEdit* user_;
  QCheckBox* publish_;
  QLabel* place_;
  std::optional<std::string> entered_; // the password to store with OK
};

} // namespace dv
