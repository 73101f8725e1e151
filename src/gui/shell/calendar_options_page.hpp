#pragma once
// The options dialog's page "Kalender": the CalDAV collection the calendar is published to, its
// user name and password, and publishing after each change and daily. URL, user and the box are
// taken over by OK; the password is stored at once, apart from the settings.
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
  // A message naming the URL field when publishing could not go there (an empty URL is refused only
  // with the box on); nothing when the page may be taken over.
  std::optional<std::string> refusal() const;
  void take(Settings& settings) const;

private:
  void ask_password();
  void show_place();

  Engine& engine_;
  PasswordStore passwords_;
  QLineEdit* url_;
  QLineEdit* user_;
  QCheckBox* publish_;
  QLabel* place_;
};

} // namespace dv
