/*
 * Measures a filled QMessageBox and can run its content as a scrolling dialog in its place. The
 * box itself is not shown: it supplies the text, icon, buttons, title and parent. Both functions
 * measure against the same screen area, and exec_scrolled blocks until the dialog is closed.
 */
#include "gui/ui/scrolled_message.hpp"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace dv {

namespace {

// The parent's screen counts, as the window has not been shown yet; without a parent it is the
// primary screen.
QRect available_area(const QWidget& widget) {
  const QScreen* screen = widget.parentWidget() ? widget.parentWidget()->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

} // namespace

// With 1080 pixels available, a box 1000 high still fits and one of 1001 does not.
bool too_tall_for_screen(const QMessageBox& box) {
  // Room for the title bar and the buttons.
  return box.sizeHint().height() > available_area(box).height() - 80;
}

int exec_scrolled(const QMessageBox& box) {
  QDialog dialog(box.parentWidget());
  dialog.setObjectName(box.objectName());
  dialog.setWindowTitle(box.windowTitle());

  auto* text = new QLabel(box.text());
  text->setObjectName("MessageText");
  // Keeps text that holds < or & from being taken for rich text.
  text->setTextFormat(Qt::PlainText);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea;
  scroll->setWidget(text);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* row = new QHBoxLayout;
  if (!box.iconPixmap().isNull()) {
    auto* icon = new QLabel;
    icon->setPixmap(box.iconPixmap());
    row->addWidget(icon, 0, Qt::AlignTop);
  }
  row->addWidget(scroll, 1);

  int pressed = QMessageBox::Cancel;
  // QMessageBox and QDialogButtonBox use the same numbers for their standard buttons, so a cast
  // carries the set over and the pressed button back.
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::StandardButtons(static_cast<int>(box.standardButtons())));
  // Whichever button is clicked accepts the dialog; the answer travels in `pressed`, not in the
  // dialog's result. The captured references stay valid because exec() returns before these locals
  // go.
  QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* button) {
    pressed = static_cast<int>(buttons->standardButton(button));
    dialog.accept();
  });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(row, 1);
  layout->addWidget(buttons);

  const QRect area = available_area(dialog);
  const int width = text->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                    2 * scroll->frameWidth() + 40 +
                    (box.iconPixmap().isNull() ? 0 : box.iconPixmap().width());
  // An area of 1920 by 1080 gives a window at most 1728 wide and 864 high.
  dialog.resize(std::min(width, area.width() * 9 / 10), area.height() * 8 / 10);
  // Esc and the title bar's close answer as the single button, or Cancel, would.
  if (buttons->buttons().size() == 1)
    pressed = static_cast<int>(buttons->standardButton(buttons->buttons()[0]));
  dialog.exec();
  return pressed;
}

} // namespace dv
