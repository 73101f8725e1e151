#include "gui/shell/catch_up_window.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/notify/catch_up.hpp"
#include "gui/ui/ok_button.hpp"

namespace dv {
namespace {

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
                             const std::vector<TickableEntry>& today, int language_offset, TickFunction tick,
                             QWidget* parent)
    : QDialog(parent), tick_(std::move(tick)) {
  setObjectName("CatchUpList");
  const CatchUpWindowTexts& t = catch_up_window_texts(language_offset);
  setWindowTitle(QString::fromStdString(title.empty() ? t.title : title));

  auto* list = new QWidget;
  list->setObjectName("CatchUpEntries");
  auto* rows = new QVBoxLayout(list);
  int number = 0;
  const auto add_section = [&](const char* name, const std::vector<TickableEntry>& entries) {
    rows->addWidget(heading(QString::fromUtf8(name), true));
    if (entries.empty()) rows->addWidget(heading(QString::fromUtf8(t.nothing), false));
    std::string group;
    for (const TickableEntry& entry : entries) {
      if (!entry.group.empty() && entry.group != group)
        rows->addWidget(heading(QString::fromStdString(entry.group + ":"), false));
      group = entry.group;
      auto* box = new QCheckBox(QString::fromStdString(entry.text));
      box->setObjectName("Erledigt" + QString::number(++number));
      box->setChecked(entry.ticked);
      const Tick tick_of_box = entry.tick;
      connect(box, &QCheckBox::toggled, this, [this, box, tick_of_box](bool on) {
        if (tick_(tick_of_box, on)) return;
        const QSignalBlocker quiet(box);
        box->setChecked(!on);
      });
      rows->addWidget(box);
    }
  };
  add_section(t.missed, missed);
  add_section(t.today, today);
  rows->addStretch();

  auto* scroll = new QScrollArea;
  scroll->setWidget(list);
  scroll->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading(QString::fromUtf8(t.hint), false));
  layout->addWidget(scroll);
  layout->addLayout(ok_button_row(this, QString::fromUtf8(t.close), "OKButton"));
  resize(520, 420);
}

} // namespace dv
