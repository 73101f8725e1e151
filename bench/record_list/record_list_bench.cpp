// The record list window on a big file: time to open it (load, fill the grid, first paint), time
// to sort it by date and by group, and the process's peak memory. Not a test; run by
// bench/record_list.sh or by hand; wall time with the processor time beside it (offscreen or under Xvfb):
//   record_list_bench FILE
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <time.h>

#include "bench_prompts.hpp"
#include "core/settings/registry.hpp"
#include "gui/records/record_list_window.hpp"

namespace {

// Accepts the date sort dialog as soon as it is shown.
void accept_next_modal() {
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
}

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double peak_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: record_list_bench FILE\n");
    return 2;
  }
  const double before_mb = peak_mb();
  dv::Settings settings;
  dv::bench::SilentPrompts prompts(true);
  dv::Engine engine(settings, prompts);
  engine.reference_date = dv::make_date(2024, 6, 15);
  engine.group_list = {"", "Geburtstage", "Termine", "Sonstiges", "Verein"};
  engine.data_files[1] = argv[1];
  dv::MemoryRegistry registry;
  const dv::FixedClock clock(dv::make_datetime(engine.reference_date, 12, 0));
  const dv::EditRecord edit = [](QWidget*, const std::string&, int) { return std::optional<std::string>(); };

  QElapsedTimer timer;
  timer.start();
  double cpu = cpu_ms();
  dv::RecordListWindow window({engine, registry, clock, "/tmp", edit});
  window.show();
  QApplication::processEvents();
  const double open_ms = timer.nsecsElapsed() / 1e6;
  const double open_cpu = cpu_ms() - cpu;
  const int rows = window.findChild<QTableView*>("Tabelle")->model()->rowCount();

  timer.restart();
  cpu = cpu_ms();
  accept_next_modal();
  window.sort_by_column(2);
  QApplication::processEvents();
  const double date_ms = timer.nsecsElapsed() / 1e6;
  const double date_cpu = cpu_ms() - cpu;

  timer.restart();
  cpu = cpu_ms();
  window.sort_by_column(6);
  QApplication::processEvents();
  const double group_ms = timer.nsecsElapsed() / 1e6;
  const double group_cpu = cpu_ms() - cpu;

  std::printf(
      "rows %d\nopen_ms %.0f (cpu %.0f)\nsort_date_ms %.0f (cpu %.0f)\nsort_group_ms %.0f (cpu %.0f)\n"
      "peak_mb %.0f\nbase_mb %.0f\n",
      rows, open_ms, open_cpu, date_ms, date_cpu, group_ms, group_cpu, peak_mb(), before_mb);
  return 0;
}
