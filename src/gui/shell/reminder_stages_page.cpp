#include "gui/shell/reminder_stages_page.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/strings/string_table.hpp"

namespace dv {

namespace {

QString in_language(int language_offset, const char* german, const char* english) {
  return QString::fromUtf8(language_offset == kEnglishOffset ? english : german);
}

} // namespace

ReminderStagesPage::ReminderStagesPage(const Engine& engine, QWidget* parent)
    : QWidget(parent), language_offset_(engine.language_offset) {
  const int offset = language_offset_;
  // Numbered after the other pages of the tab strip.
  setObjectName("Frame1");
  setProperty("Index", 7);
  const auto stages = parse_reminder_stages(engine.settings.ReminderStages).value_or(ReminderStages{});
  const std::vector<StageLine> lines = stage_lines(engine.group_list, stages);

  table_ = new QTableWidget(static_cast<int>(lines.size()), 2);
  table_->setObjectName("ReminderStages");
  table_->setHorizontalHeaderLabels(
      {in_language(offset, "Gruppe", "Group"), in_language(offset, "Tage vorher", "Days before")});
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const StageLine& line = lines[static_cast<size_t>(row)];
    auto* group = new QTableWidgetItem(line.group == "*" ? in_language(offset, "alle anderen", "all others")
                                                         : QString::fromStdString(line.group));
    group->setFlags(Qt::ItemIsEnabled);
    table_->setItem(row, 0, group);
    auto* days = new QTableWidgetItem(QString::fromStdString(line.days));
    days->setToolTip(in_language(offset, "zum Beispiel 14, 7, 1, 0", "for example 14, 7, 1, 0"));
    table_->setItem(row, 1, days);
  }
  table_->resizeColumnToContents(0);
  table_->setMinimumWidth(360);

  auto* hint =
      new QLabel(in_language(offset,
                             "Tage vor dem Ereignis, an denen der Desktop benachrichtigt wird. Leer: wie "
                             "unter Diverses eingestellt; \"-\": nie.",
                             "Days before the event on which the desktop is notified. Empty: as set "
                             "under Miscellaneous; \"-\": never."));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(table_);
}

QString ReminderStagesPage::title(int language_offset) {
  return in_language(language_offset, "Erinnerungen", "Reminders");
}

std::vector<StageLine> ReminderStagesPage::lines() const {
  std::vector<StageLine> lines;
  for (int row = 0; row < table_->rowCount(); ++row) {
    // The last line stands for all other groups.
    const std::string group =
        row == table_->rowCount() - 1 ? std::string("*") : table_->item(row, 0)->text().toStdString();
    lines.push_back({group, table_->item(row, 1)->text().toStdString()});
  }
  return lines;
}

std::optional<std::string> ReminderStagesPage::refusal() const {
  const StagesFromLines result = stages_from_lines(lines(), language_offset_);
  if (result.stages) return std::nullopt;
  return result.refusal;
}

void ReminderStagesPage::take(Settings& settings) const {
  if (const auto stages = stages_from_lines(lines(), language_offset_).stages)
    settings.ReminderStages = reminder_stages_text(*stages);
}

} // namespace dv
