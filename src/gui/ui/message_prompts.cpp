/*
 * Puts the core's questions to the user in modal Qt dialogs and hands back plain values. The file
 * methods all go through run_file_dialog and differ in mode, suffix and starting place; it turns
 * the core's filter string into Qt's form and numbers the filters from 1, both in the request and
 * in the result. A cancelled file, font, colour or print dialog gives nullopt, while a message
 * gives an Answer. Message texts and titles are translated into the current `language` on the way.
 */
#include "gui/ui/message_prompts.hpp"

#include "core/strings/catalogue.hpp"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "gui/ui/printer_setup.hpp"
#include "gui/ui/scrolled_message.hpp"

namespace dv {

namespace {

// "Text (*.txt)|*.txt|Alle (*.*)|*.*" as Qt name filters: the description, then the pattern in
// brackets unless the description already shows it.
QStringList name_filters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Parts are taken in pairs: the four parts of the example above give "Text (*.txt)" and "Alle
  // (*)". A last part without a partner is dropped, so an empty filter string gives no filters.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString pattern = parts[i + 1].trimmed();
    // Qt separates patterns by spaces: "*.jpg;*.png" becomes "*.jpg *.png".
    pattern.replace(';', ' ');
    // As a wildcard "*.*" asks for a dot in the name; "*" also matches names without one.
    if (pattern == "*.*") pattern = "*";
    if (description.contains('(')) description = description.left(description.indexOf('(')).trimmed();
    filters << description + " (" + pattern + ")";
  }
  return filters;
}

// "txt" for "Text Dateien (*.txt)"; empty when the filter names no single suffix ("*", "*.*").
QString suffix_of(const QString& name_filter) {
  // The bracket must hold exactly one pattern and end the text, so "(*.jpg *.png)" does not match
  // and the caller's default suffix applies.
  static const QRegularExpression single(R"(\(\*\.(\w+)\)$)");
  const QRegularExpressionMatch m = single.match(name_filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

std::optional<FileChoice> run_file_dialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                          QFileDialog::FileMode files, const std::string& title,
                                          const std::string& filter, int filter_index,
                                          const std::string& default_suffix, const std::string& start = {}) {
  QFileDialog dialog(parent, QString::fromStdString(title));
  dialog.setObjectName("CMDialog1");
  dialog.setAcceptMode(mode);
  dialog.setFileMode(files);
  const QStringList filters = name_filters(filter);
  dialog.setNameFilters(filters);
  // A name typed without a suffix takes the one of the chosen filter, so that the name and the
  // format chosen agree; the dialog then also asks before replacing that file.
  const auto follow_filter = [&dialog, default_suffix](const QString& chosen) {
    const QString suffix = suffix_of(chosen);
    dialog.setDefaultSuffix(suffix.isEmpty() ? QString::fromStdString(default_suffix) : suffix);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow_filter);
  // An index outside 1 to the number of filters leaves the dialog's own selection.
  if (filter_index >= 1 && filter_index <= filters.size()) dialog.selectNameFilter(filters[filter_index - 1]);
  // The signal reports the user's choices, so the suffix for the filter selected at opening is set
  // by a direct call.
  follow_filter(dialog.selectedNameFilter());
  if (!start.empty()) {
    const QFileInfo where(QString::fromStdString(start));
    // A folder opens as it is. For a file path its folder opens, and the file is selected only if
    // it exists: a missing "/data/new.txt" opens "/data" with no name filled in.
    if (where.isDir()) {
      dialog.setDirectory(where.absoluteFilePath());
    } else {
      dialog.setDirectory(where.absolutePath());
      if (where.exists()) dialog.selectFile(where.fileName());
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // indexOf counts from 0 and gives -1 when nothing matches, so the second filter is returned as 2
  // and an unknown one as 0.
  return FileChoice{dialog.selectedFiles().front().toStdString(),
                    static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

} // namespace

Answer MessagePrompts::message(const std::string& text, Icon icon, Buttons buttons,
                               const std::string& title) {
  QMessageBox box(parent_);
  box.setObjectName("MessageBox");
  box.setWindowTitle(title.empty() ? QString("Dorvalen")
                                   : QString::fromStdString(translated_message(language, title)));
  // Messages name files and quote records: never markup, whatever their first line looks like.
  box.setTextFormat(Qt::PlainText);
  // The translation looks up the text as the core wrote it; line ends are changed only afterwards,
  // as doing it earlier would alter the text being looked up.
  box.setText(QString::fromStdString(translated_message(language, text)).replace("\r\n", "\n"));
  switch (icon) {
  case Icon::Critical:
    box.setIcon(QMessageBox::Critical);
    break;
  case Icon::Question:
    box.setIcon(QMessageBox::Question);
    break;
  case Icon::Exclamation:
    box.setIcon(QMessageBox::Warning);
    break;
  case Icon::Information:
    box.setIcon(QMessageBox::Information);
    break;
  case Icon::None:
    break;
  }
  switch (buttons) {
  case Buttons::Ok:
    box.setStandardButtons(QMessageBox::Ok);
    break;
  case Buttons::OkCancel:
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    break;
  case Buttons::YesNo:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    break;
  case Buttons::YesNoCancel:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    break;
  }
  // Both ways of showing the box return the same button codes. Closing a plain box without a
  // button counts as its escape button: Cancel where there is one, otherwise No in a Yes/No box,
  // and Ok when it stands alone.
  switch (too_tall_for_screen(box) ? exec_scrolled(box) : box.exec()) {
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  case QMessageBox::Cancel:
    return Answer::Cancel;
  default:
    return Answer::Ok;
  }
}

std::optional<FileChoice> MessagePrompts::open_file(const std::string& title, const std::string& filter,
                                                    int filter_index) {
  return run_file_dialog(parent_, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, title, filter,
                         filter_index, {}, start_folder_);
}

std::optional<FileChoice> MessagePrompts::open_file_in(const std::string& title, const std::string& filter,
                                                       int filter_index, const std::string& start) {
  // An empty `start` is passed on as it is and leaves the folder to Qt; start_folder_ is not used
  // here.
  return run_file_dialog(parent_, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, title, filter,
                         filter_index, {}, start);
}

std::optional<FileChoice> MessagePrompts::open_or_new_file_in(const std::string& title,
                                                              const std::string& filter, int filter_index,
                                                              const std::string& start) {
  // AnyFile lets the user type a name that does not exist yet, and AcceptOpen keeps the dialog
  // from asking about replacing one that does.
  return run_file_dialog(parent_, QFileDialog::AcceptOpen, QFileDialog::AnyFile, title, filter, filter_index,
                         {}, start.empty() ? start_folder_ : start);
}

std::optional<FontChoice> MessagePrompts::choose_font(const FontChoice& current) {
  QFont preset(QString::fromStdString(current.name));
  // Qt accepts only point sizes above zero, so a size of 0 or less keeps the default font's size.
  if (current.size > 0) preset.setPointSizeF(current.size);
  preset.setBold(current.bold);
  preset.setItalic(current.italic);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, preset, parent_);
  // After a cancel getFont still returns a font, so only `ok` tells the two cases apart.
  if (!ok) return std::nullopt;
  return FontChoice{chosen.family().toStdString(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

std::optional<FileChoice> MessagePrompts::save_file(const std::string& title, const std::string& filter,
                                                    int filter_index, const std::string& default_suffix) {
  // The default suffix counts only while the chosen filter names no single suffix of its own.
  return run_file_dialog(parent_, QFileDialog::AcceptSave, QFileDialog::AnyFile, title, filter, filter_index,
                         default_suffix, start_folder_);
}

std::optional<FileChoice> MessagePrompts::save_file_in(const std::string& title, const std::string& filter,
                                                       int filter_index, const std::string& default_suffix,
                                                       const std::string& start) {
  return run_file_dialog(parent_, QFileDialog::AcceptSave, QFileDialog::AnyFile, title, filter, filter_index,
                         default_suffix, start);
}

std::optional<PrintChoice> MessagePrompts::choose_printer(bool selection_available) {
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    const QString file = QFileDialog::getSaveFileName(
        parent_, QCoreApplication::translate("dv::MessagePrompts", "Als PDF-Datei drucken"), {},
        "PDF (*.pdf)");
    // A name without the suffix gets it below: "list" becomes "list.pdf", while "LIST.PDF" stays,
    // as the check ignores case.
    if (file.isEmpty()) return std::nullopt;
    // As with a printer, a selection is what gets printed.
    return PrintChoice{{},
                       (file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf").toStdString(),
                       selection_available};
  }
  // The dialog keeps a pointer to the printer and writes the user's settings into it, so the
  // printer is declared first and outlives the dialog.
  QPrinter printer;
  QPrintDialog dialog(&printer, parent_);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, selection_available);
  // Set before the dialog runs, so that it opens with the selection as its range.
  if (selection_available) printer.setPrintRange(QPrinter::Selection);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return print_choice_of(printer);
}

std::optional<int32_t> MessagePrompts::choose_color(int32_t current) {
  // Red is in the lowest byte, then green, then blue: 33023 is 255 + 256 * 128, so red 255, green
  // 128, blue 0. Higher bits are masked off.
  const QColor initial(current & 0xFF, (current >> 8) & 0xFF, (current >> 16) & 0xFF);
  QColorDialog dialog(initial, parent_);
  dialog.setObjectName("CMDialog1");
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor chosen = dialog.selectedColor();
  // The same packing in reverse; with each part at most 255 the result stays within 0 to 16777215,
  // and the alpha value is dropped.
  return chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
}

} // namespace dv
