// The main window's commands that put the display out: export to a file, as a calendar, and printing.
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "core/display/export_format.hpp"
#include "core/display/rtf_writer.hpp"
#include "core/ics/ics_writer.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/string_table.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/ui/printer_setup.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "platform/publisher_identity.hpp"

namespace dv {

namespace {

// Pairs of caption and pattern. Their order fixes the filter numbers export_display() works with,
// so a pair put in between would shift the RTF one.
const char* const kExportFilter = QT_TRANSLATE_NOOP(
    "dv::MainWindow", "Text Dateien (*.txt)|*.txt|All Files (*.*)|*.*|RTF-Files (*.rtf)|*.rtf");

} // namespace

void MainWindow::export_display() {
  // No fixed default suffix: the file dialog gives a name without one the suffix of the filter.
  const auto choice = parts_.engine.prompts.save_file(tr("Exportieren").toStdString(),
                                                      tr(kExportFilter).toStdString(), kExportRtfFilter, "");
  if (!choice) return;
  // Path and filter together decide the format. RTF is written from shown_text_, the text display;
  // plain text comes from the view and gets a closing CR LF.
  const std::string content = export_as_rtf(choice->path, choice->filter_index)
                                  ? write_rtf(shown_text_)
                                  : rtbox_->plain_text() + "\r\n";
  write_export(choice->path, content);
}

// Shared by both exports. A failure is reported here and not returned, so the callers go on after
// it.
void MainWindow::write_export(const std::string& path, const std::string& content) {
  if (const WriteOutcome written = write_whole_file(path, content, Links::FollowOwn); !written)
    parts_.engine.prompts.message(write_failure_text(path, written), Icon::Critical);
}

void MainWindow::export_calendar() {
  Engine& engine = parts_.engine;
  const auto choice = engine.prompts.save_file(tr("Als Kalender exportieren").toStdString(),
                                               "iCalendar (*.ics)|*.ics", 1, "ics");
  if (!choice) return;
  // Fetched before any events are collected: without an identity the export stops with a message
  // and no file is written.
  const auto publisher = publisher_identity(QString::fromStdString(engine.program_folder));
  if (!publisher) {
    engine.prompts.message(tr("Der Datenordner ist nicht beschreibbar.").toStdString(), Icon::Critical);
    return;
  }
  // The span begins before the reference date, so events that passed a short while ago are
  // exported too.
  const CalendarEvents events =
      collect_calendar_events(engine, engine.reference_date - kExportDaysBack, kExportDays, *publisher);
  const std::string content = write_ics(events.events, ics_stamp(parts_.clock.utc_now()));
  write_export(choice->path, content);
  // An empty text means that no record was left out for that reason, and its message is skipped.
  for (const std::string& left_out : {undated_records_text(events.undated_records, engine.language),
                                      textless_records_text(events.textless_records, engine.language)})
    if (!left_out.empty()) engine.prompts.message(left_out, Icon::Information);
}

void MainWindow::print_display() {
  QTextCursor cursor = rtbox_->textCursor();
  // Tells the printer dialog whether there is a selection to offer.
  const bool has_selection = cursor.hasSelection();
  const auto choice = parts_.engine.prompts.choose_printer(has_selection);
  if (!choice) return;

  QPrinter printer(QPrinter::HighResolution);
  set_up_printer(printer, *choice);
  printer.setDocName("Dorvalen");
  // Both are tested, so that a wish for the selection without one prints the whole display instead
  // of an empty page.
  if (choice->selection_only && has_selection) {
    // The selection is copied into a document of its own, because QTextDocument prints itself as a
    // whole. It needs the display's default font, or unformatted text would come out in the
    // application's font.
    QTextDocument selection;
    selection.setDefaultFont(rtbox_->document()->defaultFont());
    QTextCursor(&selection).insertFragment(cursor.selection());
    selection.print(&printer);
  } else {
    rtbox_->document()->print(&printer);
  }
}

} // namespace dv
