// Keystrokes into the record editor's text box: each one marks the placeholders, expands the preview
// and paints the window. Not a test; run by hand:
//   QT_QPA_PLATFORM=offscreen editor_window_bench [keystrokes]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "bench_prompts.hpp"
#include "core/base/clock.hpp"
#include "gui/records/record_editor_window.hpp"

namespace {

// The ten text lines end in \r\n and the closing tag follows them. The streams in main write in
// binary mode, so these line ends reach the file unchanged.
const char* const kRecord = "<record>\r\n<date=25700>\r\n<active_before=14>\r\n"
                            "Anna hat am <event_dddd>, <event_d.mmmm> Geburtstag\r\n"
                            "sie wird <years_after_date> Jahre alt (<days_before_event_text>)\r\n"
                            "geboren am <dd.mm.yyyy>, ein <dddd>\r\n"
                            "Sonnenaufgang <sunrise>, Sonnenuntergang <sunset>\r\n"
                            "Tageslänge <length_of_day_long>\r\n"
                            "Dämmerung <dawn1> bis <dusk1>\r\n"
                            "<full_years_after_date> volle Jahre, <months_after_date> Monate\r\n"
                            "Woche <event_ww> im Quartal <event_q>\r\n"
                            "noch <weeks_before_event> Wochen\r\n"
                            "Geschenk besorgen!\r\n</record>\r\n";

} // namespace

// Everything the window needs is set up first: a temporary folder with two files, the engine, the
// registry and a fixed clock. Two passes of keystrokes then go into one and the same window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 2000;
  // The folder is deleted when this object is destroyed. It is declared before the engine and the
  // window, so it outlives both.
  QTemporaryDir dir;
  const std::string file = dir.filePath("bench.dvx").toStdString();
  // The unnamed stream is closed at the end of the statement, so the record is completely written
  // before the window opens the file.
  std::ofstream(file, std::ios::binary) << kRecord;
  std::ofstream(dir.filePath("texte.dat").toStdString(), std::ios::binary) << "0\r\n";

  dv::Settings settings;
  settings.TextFilename = "texte.dat";
  settings.longitude_degree = 12;
  settings.longitude_direction = "O";
  settings.latitude_degree = 48;
  settings.latitude_direction = "N";
  settings.diff_to_gmt = "1";
  dv::bench::SilentPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.program_folder = dir.path().toStdString();
  engine.reference_date = dv::make_date(2024, 6, 15);
  dv::MemoryRegistry registry;
  registry.registry_create_key(dv::kProgramKey, dv::kProgramKeyClass);
  // A fixed time of 9:00 on the reference day keeps the result independent of the day and hour of
  // the run.
  dv::FixedClock clock{dv::make_datetime(engine.reference_date, 9, 0)};
  dv::EditorContext context{engine, registry, clock};
  dv::RecordEditorWindow window(context, file, 1);
  window.show();
  // Showing the window queues events. They are handled here so that the first pass is not charged
  // for them.
  QCoreApplication::processEvents();

  // The text box is found by its object name. findChild returns null when no QPlainTextEdit has
  // that name, so the name must match the one in the window.
  auto* text = window.findChild<QPlainTextEdit*>("RTBox1");
  text->setFocus();
  text->moveCursor(QTextCursor::End);
  // Processor time of the whole process in milliseconds: 2 s and 500,000,000 ns give 2000 + 500 =
  // 2500.
  const auto cpu_now = [] {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  // First the keystrokes alone (a screen paints at most 60 times a second, whatever the typing
  // rate), then each followed by a paint of the window.
  for (const bool paint : {false, true}) {
    const double cpu_start = cpu_now();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keystrokes; ++i) {
      // In each block of 20 keystrokes, 19 type a letter and the last deletes one, a gain of 18.
      // With 2000 keystrokes the text grows by 1800 letters per pass, and the second pass
      // continues on the text the first one left.
      const int key = i % 20 == 19 ? Qt::Key_Backspace : Qt::Key_X;
      const QString typed = key == Qt::Key_X ? "x" : "";
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
      // sendEvent delivers at once and does not take ownership, which is why the events can live
      // on the stack.
      QApplication::sendEvent(text, &press);
      QApplication::sendEvent(text, &release);
      if (paint) QCoreApplication::processEvents();
    }
    // Work still queued, such as a pending paint, is finished before the clocks are read, so the
    // pass without paints also bears its remainder.
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double cpu = cpu_now() - cpu_start;
    std::printf("%d keystrokes into a 10-line template (highlighting, preview%s): %.3f ms CPU and %.3f ms "
                "wall clock per keystroke\n",
                keystrokes, paint ? ", paint of the window" : "", cpu / keystrokes, ms / keystrokes);
  }
  return prompts.count == 0 ? 0 : 1;
}
