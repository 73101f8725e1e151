#include "gui/ui/label_buddies.hpp"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace dv {

namespace {

bool is_box(const QWidget* w) {
  return w &&
         (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
          qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) &&
         w->accessibleName().isEmpty();
}

QLabel* free_label(QLayoutItem* item) {
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label && !label->buddy() && !label->text().trimmed().isEmpty() ? label : nullptr;
}

// The first box of an item: a widget, or the first one of a nested row (a box with its "..." button).
QWidget* first_box(QLayoutItem* item) {
  if (!item) return nullptr;
  if (is_box(item->widget())) return item->widget();
  if (QLayout* inner = item->layout(); inner && inner->count() > 0) return first_box(inner->itemAt(0));
  return nullptr;
}

bool has_buddy_label(const QWidget* box, const QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() == box) return true;
  return false;
}

void pair(QLabel* label, QWidget* box, const QWidget* window) {
  if (!label || !box || has_buddy_label(box, window)) return;
  label->setBuddy(box);
  // Lists and tables do not ask their buddy for a name.
  if (qobject_cast<QAbstractItemView*>(box)) box->setAccessibleName(label->text());
}

void name_boxes(QWidget* window) {
  for (QLayout* layout : window->findChildren<QLayout*>()) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      for (int i = 0; i < grid->count(); ++i) {
        int row, column, rows, columns;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (column > 0)
          pair(free_label(grid->itemAtPosition(row, column - 1)), first_box(grid->itemAt(i)), window);
      }
    } else if (qobject_cast<QBoxLayout*>(layout)) {
      for (int i = 1; i < layout->count(); ++i)
        pair(free_label(layout->itemAt(i - 1)), first_box(layout->itemAt(i)), window);
    }
  }
  // A box without a label: its tooltip says what it holds, else the window's title (a window that
  // is one text or one list). Qt's own parts of its widgets name themselves.
  for (QWidget* box : window->findChildren<QWidget*>()) {
    if (!is_box(box) || box->objectName().startsWith("qt_") || has_buddy_label(box, window)) continue;
    if (qobject_cast<QComboBox*>(box->parentWidget()) || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
      continue;
    box->setAccessibleName(box->toolTip().isEmpty() ? window->windowTitle() : box->toolTip());
  }
}

} // namespace

LabelBuddies::LabelBuddies(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool LabelBuddies::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && !window->property("dv_labels_named").toBool()) {
      window->setProperty("dv_labels_named", true);
      name_boxes(window);
    }
  }
  return QObject::eventFilter(watched, event);
}

} // namespace dv
