#pragma once
// A ring in the highlight colour around whichever widget has the keyboard focus, in every window of
// the program: not every style shows the focus of a read-only text, a list or a default button.
#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

namespace dv {

class FocusRing : public QObject {
  Q_OBJECT
public:
  explicit FocusRing(QObject* parent = nullptr);
  ~FocusRing() override;

private:
  void follow(QWidget* focus);

  QPointer<QFocusFrame> frame_; // it lives among the focused widget's siblings
};

} // namespace dv
