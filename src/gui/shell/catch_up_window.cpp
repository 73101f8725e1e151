/*
 * Lays out two sections of check boxes in a scrollable list and passes each toggle on at once
 * through the `tick_` callback. Nothing is collected for the moment of closing. When the callback
 * returns false, the box goes back to its former state, so the boxes keep showing what was
 * written.
 */
#include "gui/shell/catch_up_window.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/ui/ok_button.hpp"

namespace dv {
namespace {

// Plain text keeps a group name with angle brackets from being read as markup.
QLabel* heading(const QString& text, bool bold) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  return label;
}

} // namespace

CatchUpWindow::CatchUpWindow(const std::string& title, const std::vector<TickableEntry>& missed,
                             const std::vector<TickableEntry>& today, TickFunction tick, QWidget* parent)
    : QDialog(parent), tick_(std::move(tick)) {
  setObjectName("CatchUpList");
  setWindowTitle(title.empty() ? tr("Verpasst und fällig") : QString::fromStdString(title));

  auto* list = new QWidget;
  list->setObjectName("CatchUpEntries");
  auto* rows = new QVBoxLayout(list);
  int number = 0;
  const auto add_section = [&](const QString& name, const std::vector<TickableEntry>& entries) {
    rows->addWidget(heading(name, true));
    if (entries.empty()) rows->addWidget(heading(tr("Nichts"), false));
    std::string group;
    for (const TickableEntry& entry : entries) {
      // Groups A, A, none, A give the heading "A:" before the first and the fourth entry, because
      // an entry without a group ends the run.
      if (!entry.group.empty() && entry.group != group)
        rows->addWidget(heading(QString::fromStdString(entry.group + ":"), false));
      group = entry.group;
      auto* box = new QCheckBox(QString::fromStdString(entry.text));
      // The count runs on across both sections: after two missed entries the first one of today is
      // "Erledigt3".
      box->setObjectName("Erledigt" + QString::number(++number));
      // Set before the connect below, so showing the stored state does not record a tick.
      box->setChecked(entry.ticked);
      const Tick tick_of_box = entry.tick;
      connect(box, &QCheckBox::toggled, this, [this, box, tick_of_box](bool on) {
        if (tick_(tick_of_box, on)) return;
        // Without the blocker, setting the box back would emit `toggled` again and call `tick_`
        // with the opposite value.
        const QSignalBlocker quiet(box);
        box->setChecked(!on);
      });
      rows->addWidget(box);
    }
  };
  add_section(tr("Verpasst"), missed);
  add_section(tr("Heute fällig"), today);
  rows->addStretch();

  auto* scroll = new QScrollArea;
  scroll->setWidget(list);
  scroll->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading(tr("Abhaken, was erledigt ist:"), false));
  layout->addWidget(scroll);
  layout->addLayout(ok_button_row(this, tr("Schließen"), "OKButton"));
  resize(520, 420);
}

} // namespace dv
