#pragma once
// Screen readers name a box after the label that stands before it: each window, when it first
// shows, makes every label its box's buddy where the window has not said so itself (the label left
// of the box in a grid or a row, or above it in a column).
#include <QObject>

namespace dv {

class LabelBuddies : public QObject {
  Q_OBJECT
public:
  explicit LabelBuddies(QObject* parent = nullptr);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace dv
