/*
 * Shows the program's captions and version with a logo, an OK button and two labels that act as
 * links. The captions are set in a callback given to follow_language(), so the constructor only
 * builds and tags the widgets. Clicks on the labels arrive in eventFilter(), which passes the
 * address to open_contact_link(), where its scheme is checked before the desktop gets it.
 */
#include "gui/shell/about_box.hpp"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/shell/logo.hpp"
#include "gui/ui/language.hpp"
#include "gui/ui/ok_button.hpp"
#include "gui/ui/screen_centre.hpp"

namespace dv {

namespace {

// Each version part keeps the blank a non-negative number is written with.
QString about_text(const ProgramVersion& version, Language language) {
  // Version parts 3, 1 and 7 give " 3. 1. 7". With the blank added after caption 81, two blanks
  // stand before the 3.
  const QString version_text =
      QString(" %1. %2. %3").arg(version.major_part).arg(version.minor_part).arg(version.revision);
  return caption(79, language) + "\n\n" + caption(80, language) + "\n" + caption(81, language) + " " +
         version_text + " " + caption(82, language) + "\n\n" + caption(83, language);
}

QLabel* link_label(const char* name, const QString& address, const QString& tooltip) {
  auto* label = new QLabel(address);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setToolTip(tooltip);
  label->setCursor(Qt::PointingHandCursor);
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  QPalette p = label->palette();
  // The label holds plain text, not a rich-text link, so it has to take on the palette's link
  // colour itself.
  p.setColor(QPalette::WindowText, p.color(QPalette::Link));
  label->setPalette(p);
  return label;
}

} // namespace

bool open_contact_link(const QUrl& url) {
  // Other schemes, such as file or http, are refused. The result true means that the address was
  // handed to the desktop, not that a program opened it.
  if (!url.isValid() || (url.scheme() != "mailto" && url.scheme() != "https")) return false;
  QDesktopServices::openUrl(url);
  return true;
}

AboutBox::AboutBox(Language language, const ProgramVersion& version, QWidget* parent) : QDialog(parent) {
  setObjectName("FormAbout");
  set_tag(this, 78);

  auto* logo = new QLabel;
  logo->setPixmap(QPixmap::fromImage(logo_image(72)));
  logo->setAlignment(Qt::AlignCenter);

  auto* info = new QLabel;
  info->setObjectName("Label1");
  info->setAlignment(Qt::AlignCenter);

  mail_ = link_label("Label2", kContactMail, tr("Klicken um Mail zu schicken"));
  web_ = link_label("Label3", kWebAddress, tr("Klicken um Browser zu starten"));
  // QLabel has no clicked signal, so the window watches the labels' mouse events.
  mail_->installEventFilter(this);
  web_->installEventFilter(this);

  auto* buttons = ok_button_row(this, {}, "Command1", true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 20, 28, 16);
  layout->addWidget(logo);
  layout->addSpacing(8);
  layout->addWidget(info);
  layout->addSpacing(4);
  layout->addWidget(mail_);
  layout->addWidget(web_);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  // Ties the window to its layout's size hint: the user cannot resize it, and it adapts when texts
  // in another language need more or less room.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  set_tag(findChild<QPushButton*>("Command1"), 42);

  // Captures a copy of the version, since the callback may run after the constructor's reference
  // is gone. The info text joins several captions and is therefore composed here, apart from the
  // tagged widgets.
  follow_language(this, language, [this, info, version](Language now) {
    apply_captions(this, now);
    info->setText(about_text(version, now));
  });
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  move_to_screen_centre(this);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Reacts to the release of the left button only; other events go on to the base class.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == mail_) {
      open_contact_link(QUrl(QString("mailto:") + kContactMail));
      return true;
    }
    if (watched == web_) {
      open_contact_link(QUrl(kWebAddress));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace dv
