#pragma once
// The splash window: logo, product name, version and platform; closes after 2 s, on a key or a
// click on its frame.
#include <QDialog>

#include "core/base/language.hpp"
#include "core/base/version.hpp"

class QFrame;
class QLabel;
class QTimer;

namespace dv {

// The platform the program runs on, e.g. "Linux 6.1.0, GNOME".
QString platform_text();

class SplashScreen : public QDialog {
  Q_OBJECT
public:
  SplashScreen(const ProgramVersion& version, Language language, QWidget* parent = nullptr);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  QFrame* frame_;
  QTimer* timer_;
};

} // namespace dv
