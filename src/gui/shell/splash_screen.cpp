/*
 * Shows a frameless window of fixed size that closes itself. The constructor lays out the logo and
 * labels inside one frame and prepares a single-shot timer, which starts running when the window
 * is shown. Timeout, key press and a click on the frame all end in accept, so the caller gets the
 * same dialog result whichever comes first.
 */
#include "gui/shell/splash_screen.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>

#include "core/strings/string_table.hpp"
#include "gui/shell/logo.hpp"
#include "gui/ui/screen_centre.hpp"

namespace dv {

namespace {

constexpr int kShowMilliseconds = 2000;

// Sizes are factors of the label's default font, so the text follows the desktop's setting: with a
// 10 point font, 2.4 gives 24 points.
void add_label(QVBoxLayout* layout, const char* name, const QString& text, double point_factor,
               bool bold = false) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  QFont f = label->font();
  f.setPointSizeF(f.pointSizeF() * point_factor);
  f.setBold(bold);
  label->setFont(f);
  layout->addWidget(label);
}

} // namespace

// Joins the parts that are known and leaves out the separator of a missing one. Kernel type
// "linux", release "6.1.0" and desktop "ubuntu:GNOME" give "Linux 6.1.0, ubuntu/GNOME".
QString platform_text() {
  QString kernel = QSysInfo::kernelType();
  // Indexing an empty string is not allowed, hence the check.
  if (!kernel.isEmpty()) kernel[0] = kernel[0].toUpper();
  // "6.1.0-18-amd64" reads as "6.1.0".
  const QString release = QRegularExpression("^[0-9.]+").match(QSysInfo::kernelVersion()).captured(0);
  QString text = release.isEmpty() ? kernel : kernel + " " + release;
  QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  // The variable may hold several names separated by colons.
  desktop.replace(':', '/');
  if (!desktop.isEmpty()) text += ", " + desktop;
  return text;
}

SplashScreen::SplashScreen(const ProgramVersion& version, Language language, QWidget* parent)
    : QDialog(parent) {
  setObjectName("Intro");
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  // Background and text colour are set together, so the text stays dark on grey whatever palette
  // the desktop brings.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xBF, 0xBF, 0xBF));
  pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
  setPalette(pal);

  frame_ = new QFrame(this);
  frame_->setObjectName("Frame1");
  frame_->setFrameShape(QFrame::Panel);
  frame_->setFrameShadow(QFrame::Raised);
  frame_->setLineWidth(2);
  // The frame fills the whole dialog, as the outer layout has no margins, so clicks arrive there
  // and not at the dialog itself.
  frame_->installEventFilter(this);

  auto* logo = new QLabel;
  logo->setObjectName("imgLogo");
  logo->setPixmap(QPixmap::fromImage(logo_image(120)));
  logo->setAlignment(Qt::AlignTop);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  add_label(texts, "lblProductName", "Dorvalen", 2.4, true);
  add_label(texts, "lblSubtitle", tr("Ihr persönlicher Erinnerungskalender"), 1.1);
  texts->addSpacing(14);
  add_label(
      texts, "lblVersion",
      QString("Version %1.%2.%3 beta").arg(version.major_part).arg(version.minor_part).arg(version.revision),
      1.0, true);
  add_label(texts, "lblPlatform", platform_text(), 1.0);
  texts->addStretch();
  add_label(texts, "lblAuthor", QString::fromStdString(string_text(80, language)), 0.9);

  auto* inner = new QHBoxLayout(frame_);
  inner->setContentsMargins(22, 22, 26, 18);
  inner->setSpacing(22);
  inner->addWidget(logo);
  inner->addLayout(texts, 1);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame_);
  setFixedSize(460, 200);

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setSingleShot(true);
  timer_->setInterval(kShowMilliseconds);
  connect(timer_, &QTimer::timeout, this, &QDialog::accept);
}

// The time counts from here and not from construction, so slow start-up work in between does not
// shorten the display. Focus is taken so that key presses reach keyPressEvent.
void SplashScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  move_to_screen_centre(this);
  activateWindow();
  setFocus();
  timer_->start();
}

// Escape accepts too, where QDialog's own handler would reject.
void SplashScreen::keyPressEvent(QKeyEvent*) { accept(); }

bool SplashScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace dv
