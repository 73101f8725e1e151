#pragma once
// The about box: program, version and the project's contact addresses as links.
#include "core/base/language.hpp"
#include <QDialog>
#include <QUrl>

#include "core/base/version.hpp"

class QLabel;

namespace dv {

// The project's contact addresses (placeholders until the project has real ones).
inline constexpr const char* kContactMail = "dorvalen@example.org";
inline constexpr const char* kWebAddress = "https://example.org/dorvalen";

// Hands a mail or web link to the desktop; any scheme but mailto: and https: is refused.
// Returns whether the link was handed over.
bool open_contact_link(const QUrl& url);

class AboutBox : public QDialog {
  Q_OBJECT
public:
  AboutBox(Language language, const ProgramVersion& version, QWidget* parent = nullptr);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  QLabel* mail_;
  QLabel* web_;
};

} // namespace dv
