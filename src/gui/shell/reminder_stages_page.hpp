#pragma once
// The options dialog's page "Erinnerungen": per group of the group list (and one line for all
// other records) the days before an event on which the desktop is told of it. Taken over by OK.
#include <QWidget>
#include <optional>
#include <string>

#include "core/engine/state.hpp"
#include "core/settings/reminder_stages.hpp"

class QTableWidget;

namespace dv {

class ReminderStagesPage : public QWidget {
  Q_OBJECT

public:
  explicit ReminderStagesPage(const Engine& engine, QWidget* parent = nullptr);

  static QString title();
  // The message naming the first line whose days are no list; nothing when the page may be taken over.
  std::optional<std::string> refusal() const;
  void take(Settings& settings) const;

private:
  std::vector<StageLine> lines() const;

  Language language_;
  QTableWidget* table_;
};

} // namespace dv
