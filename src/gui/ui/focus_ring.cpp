#include "gui/ui/focus_ring.hpp"

#include <QApplication>
#include <QFocusFrame>

namespace dv {

FocusRing::FocusRing(QObject* parent) : QObject(parent) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

FocusRing::~FocusRing() { delete frame_; }

void FocusRing::follow(QWidget* focus) {
  // A window that holds the focus itself has nothing to point at.
  if (!focus || focus->isWindow()) {
    if (frame_) frame_->setWidget(nullptr);
    return;
  }
  if (!frame_) frame_ = new QFocusFrame;
  QPalette ring = frame_->palette();
  ring.setColor(QPalette::WindowText, focus->palette().color(QPalette::Highlight));
  frame_->setPalette(ring);
  frame_->setWidget(focus);
}

} // namespace dv
