// Desktop start-up to the first painted main window: once with the shipped example file, once with
// a generated file of 100,000 records. Every start runs in a fresh process; the figures are the
// median and the fastest of several starts, from process entry to the first paint of the window.
//
//   startup_bench [runs]            runs both cases (default 7 starts each) and prints a table
//   startup_bench --child FILE DIR  one start on FILE with data folder DIR; prints milliseconds
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench_prompts.hpp"
#include "core/engine/startup.hpp"
#include "core/settings/registry.hpp"
#include "gui/app/program.hpp"
#include "gui/shell/main_window.hpp"
#include "platform/autostart.hpp"
#include "platform/data_folder.hpp"
#include "platform/sound.hpp"
#include "platform/system_clock.hpp"

namespace {

class SilentSound : public dv::SoundPlayer {
public:
  void play(const QString&) override {}
};

class FirstPaint : public QObject {
public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  bool painted = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      painted = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

private:
  QWidget* window_;
};

// Birthdays spread over the century, one day of lead time: about 550 of them are due on any day.
void write_generated_file(const QString& path, int count) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> serial(dv::make_date(1930, 1, 1).serial(),
                                            dv::make_date(2020, 12, 31).serial());
  std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
  const char* const groups[] = {"Geburtstage", "Namenstage", "Termine", "Sonstiges"};
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  std::string chunk;
  for (int i = 1; i <= count; ++i) {
    chunk += "<record>\r\n<date=" + std::to_string(serial(random)) +
             ">\r\n<active_before=1>\r\n<color=" + std::to_string(colour(random)) +
             ">\r\n<group=" + groups[i % 4] + ">\r\nPerson " + std::to_string(i) +
             " hat <days_before_event_text> am <event_dddd>, <event_d.mmmm> Geburtstag und wird "
             "<years_after_date>.\r\n</record>\r\n";
    if (chunk.size() > (1 << 20)) {
      file.write(chunk.data(), static_cast<qint64>(chunk.size()));
      chunk.clear();
    }
  }
  file.write(chunk.data(), static_cast<qint64>(chunk.size()));
}

int run_child(QElapsedTimer& since_entry, const QString& file, const QString& folder) {
  dv::MemoryRegistry registry;
  registry.registry_create_key(dv::kProgramKey, dv::kProgramKeyClass);
  dv::write_number_value(registry, "Version", dv::current_version_number());
  dv::write_text_value(registry, "DataFilename", file.toStdString());
  dv::SystemClock clock;
  dv::write_text_value(registry, "Date", dv::format_ddmmyyyy(clock.today() - 1));
  dv::bench::SilentPrompts prompts(true);
  SilentSound sound;
  QApplication::setQuitOnLastWindowClosed(false);
  dv::XdgAutostart autostart(folder + "/autostart.desktop"); // never written: no options dialog here
  dv::Program program(
      {registry, clock, prompts, sound, folder.toStdString(), dv::read_switches({"no_logo"}), autostart});
  FirstPaint first_paint(&program.main_window());
  qApp->installEventFilter(&first_paint);
  if (!program.start()) return 1;
  QApplication::exec();
  std::printf("%.1f\n", since_entry.nsecsElapsed() / 1e6);
  return first_paint.painted ? 0 : 1;
}

std::vector<double> run_starts(const QString& self, const QString& file, const QString& folder, int runs) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {"--child", file, folder});
    child.waitForFinished(60000);
    bool ok = false;
    const double value = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (ok) ms.push_back(value);
  }
  std::sort(ms.begin(), ms.end());
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_entry;
  since_entry.start();
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() == 4 && args[1] == "--child") return run_child(since_entry, args[2], args[3]);

  const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 7;
  QTemporaryDir folder;
  dv::seed_data_folder(folder.path(), dv::shipped_resources_path(), dv::Language::German);
  const QString generated = folder.filePath("generated.dvx");
  write_generated_file(generated, 100000);

  std::printf("%-28s %10s %10s\n", "case", "median ms", "fastest ms");
  const std::pair<const char*, QString> cases[] = {
      {"example file (beispiel.dvx)", folder.filePath("beispiel.dvx")}, {"100,000 records", generated}};
  for (const auto& [name, file] : cases) {
    const std::vector<double> ms = run_starts(QApplication::applicationFilePath(), file, folder.path(), runs);
    if (ms.empty()) {
      std::printf("%-28s %10s\n", name, "failed");
      continue;
    }
    std::printf("%-28s %10.1f %10.1f\n", name, ms[ms.size() / 2], ms.front());
  }
  return 0;
}
