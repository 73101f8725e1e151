/*
 * Builds a two-column table of groups and their days, and turns it back into the reminder setting.
 * The constructor fills one row per line that stage_lines yields from the stored setting. Both
 * refusal and take read the cells afresh through lines and parse them with stages_from_lines, so
 * edits stay in the table until take writes them to the settings.
 */
#include "gui/shell/reminder_stages_page.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dv {

ReminderStagesPage::ReminderStagesPage(const Engine& engine, QWidget* parent)
    : QWidget(parent), language_(engine.language) {
  // Numbered after the other pages of the tab strip.
  setObjectName("Frame1");
  setProperty("Index", 7);
  // A stored text that does not parse opens the page with default stages instead of failing.
  const auto stages = parse_reminder_stages(engine.settings.ReminderStages).value_or(ReminderStages{});
  const std::vector<StageLine> lines = stage_lines(engine.group_list, stages);

  table_ = new QTableWidget(static_cast<int>(lines.size()), 2);
  table_->setObjectName("ReminderStages");
  table_->setHorizontalHeaderLabels({tr("Gruppe"), tr("Tage vorher")});
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const StageLine& line = lines[static_cast<size_t>(row)];
    auto* group =
        new QTableWidgetItem(line.group == "*" ? tr("alle anderen") : QString::fromStdString(line.group));
    // Enabled alone leaves out editing, so the names that lines reads back are those put in here.
    group->setFlags(Qt::ItemIsEnabled);
    table_->setItem(row, 0, group);
    auto* days = new QTableWidgetItem(QString::fromStdString(line.days));
    days->setToolTip(tr("zum Beispiel 14, 7, 1, 0"));
    table_->setItem(row, 1, days);
  }
  table_->resizeColumnToContents(0);
  table_->setMinimumWidth(360);

  auto* hint = new QLabel(tr("Tage vor dem Ereignis, an denen der Desktop benachrichtigt wird. Leer: wie "
                             "unter Diverses eingestellt; \"-\": nie."));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(table_);
}

QString ReminderStagesPage::title() { return tr("Erinnerungen"); }

// The "*" row shows a translated caption, so it is recognised by position and not by text. Its row
// must stay last: sorting or appending rows would give "*" to another group's days.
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
  const StagesFromLines result = stages_from_lines(lines(), language_);
  if (result.stages) return std::nullopt;
  return result.refusal;
}

// Lines that do not parse leave the setting as it was, without a message; refusal has to be asked
// first to get one.
void ReminderStagesPage::take(Settings& settings) const {
  if (const auto stages = stages_from_lines(lines(), language_).stages)
    settings.ReminderStages = reminder_stages_text(*stages);
}

} // namespace dv
