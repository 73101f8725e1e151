#include "gui/shell/about_box.hpp"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/strings/string_table.hpp"
#include "gui/shell/logo.hpp"
#include "gui/ui/ok_button.hpp"
#include "gui/ui/screen_centre.hpp"

namespace dv {

namespace {

QString text(int number, int language_offset) {
  return QString::fromStdString(string_text(number + language_offset));
}

QLabel* link_label(const char* name, const QString& address, const char* tooltip) {
  auto* label = new QLabel(address);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setToolTip(tooltip);
  label->setCursor(Qt::PointingHandCursor);
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, p.color(QPalette::Link));
  label->setPalette(p);
  return label;
}

} // namespace

bool open_contact_link(const QUrl& url) {
  if (!url.isValid() || (url.scheme() != "mailto" && url.scheme() != "https")) return false;
  QDesktopServices::openUrl(url);
  return true;
}

AboutBox::AboutBox(int language_offset, const ProgramVersion& version, QWidget* parent) : QDialog(parent) {
  setObjectName("FormAbout");
  setWindowTitle(text(78, language_offset));

  auto* logo = new QLabel;
  logo->setPixmap(QPixmap::fromImage(logo_image(72)));
  logo->setAlignment(Qt::AlignCenter);

  // Each version part keeps the blank a non-negative number is written with.
  const QString version_text =
      QString(" %1. %2. %3").arg(version.major_part).arg(version.minor_part).arg(version.revision);
  auto* info = new QLabel(text(79, language_offset) + "\n\n" + text(80, language_offset) + "\n" +
                          text(81, language_offset) + " " + version_text + " " + text(82, language_offset) +
                          "\n\n" + text(83, language_offset));
  info->setObjectName("Label1");
  info->setAlignment(Qt::AlignCenter);

  mail_ = link_label("Label2", kContactMail, "Klicken um Mail zu schicken");
  web_ = link_label("Label3", kWebAddress, "Klicken um Browser zu starten");
  mail_->installEventFilter(this);
  web_->installEventFilter(this);

  auto* buttons = ok_button_row(this, text(42, language_offset), "Command1", true);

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
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  move_to_screen_centre(this);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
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
