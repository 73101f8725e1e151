/*
 * Drives the modal windows of MessagePrompts under a running event loop and checks both what they
 * show and what the calls return. A prompt call blocks until its window closes, so a test first
 * arms when_modal_opens and then makes the call. The armed callback reads or fills the window and
 * closes it, which lets the call return. Callbacks hand their findings back through locals
 * captured by reference, and the comparisons follow after the call.
 */
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "core/strings/string_table.hpp"
#include "gui/ui/message_prompts.hpp"
#include "platform/qt_translations.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

// Runs `act` on the modal window once it is open.
void when_modal_opens(const std::function<void(QWidget*)>& act) {
  // The timer has no parent and must outlive this function, because the window does not exist yet.
  // Its ticks are delivered by the event loop that the modal window itself runs.
  auto* timer = new QTimer;
  timer->setInterval(5);
  // The lambda keeps its own copy of `act`: the caller's function object is a temporary, gone
  // before the first tick.
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // Stopped before `act` runs, so that an event loop started inside `act` cannot run it a second
    // time. The timer is still emitting its signal here, hence deleteLater() and no plain delete.
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

// Types a name into the file dialog's name box: selectFile() ignores the name once that box has the
// focus, which depends on when the window was activated.
void type_file_name(QFileDialog* dialog, const QString& name) {
  // This is the object name inside Qt's own file dialog; a native dialog has no such child. A
  // failed QVERIFY leaves only this helper, not the test that called it.
  auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
  QVERIFY(box);
  box->setText(name);
}

} // namespace

class MessagePromptsTest : public QObject {
  Q_OBJECT

public:
  // QTEST_MAIN calls initMain() before it creates the application object, so the locale is in
  // place when Qt starts up.
  static void initMain() { test::use_test_locale(); }

private slots:
  void a_name_without_suffix_takes_the_suffix_of_the_chosen_filter() {
    QTemporaryDir dir;
    MessagePrompts prompts;
    const std::string filter = "Text Dateien (*.txt)|*.txt|All Files (*.*)|*.*|RTF-Files (*.rtf)|*.rtf";
    // Filters count from 1, as in the filter string. Typing "anzeige" under filter 3 gives
    // "anzeige.rtf"; filter 2 is *.* and has no suffix to add; in the last case the typed .rtf
    // wins over the .txt of filter 1.
    const struct {
      int filter;
      QString typed;
      QString written;
    } cases[] = {{1, "anzeige", "anzeige.txt"},
                 {3, "anzeige", "anzeige.rtf"},
                 {2, "anzeige", "anzeige"},
                 {1, "anzeige.rtf", "anzeige.rtf"}};
    for (const auto& c : cases) {
      when_modal_opens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(dir.path());
        dialog->selectNameFilter(dialog->nameFilters()[c.filter - 1]);
        // Selecting a filter from code does not send the signal that a user's pick sends, so it is
        // emitted by hand for whoever listens to it.
        emit dialog->filterSelected(dialog->nameFilters()[c.filter - 1]);
        type_file_name(dialog, c.typed);
        // accept() is protected in QFileDialog but public in QDialog. The cast only gets past the
        // access check; the call is virtual and still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
      });
      // The call asks for filter 3 each time, so the cases with 1 and 2 show that the returned
      // index follows the choice made in the dialog.
      const auto choice = prompts.save_file("Exportieren", filter, 3, "");
      QVERIFY(choice);
      QCOMPARE(QString::fromStdString(choice->path), dir.filePath(c.written));
      QCOMPARE(choice->filter_index, c.filter);
    }
  }

  void dialogs_without_a_place_of_their_own_start_in_the_start_folder() {
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    MessagePrompts prompts;
    prompts.set_start_folder(data.path().toStdString());
    const std::function<std::optional<FileChoice>()> dialogs[] = {
        [&] { return prompts.open_file("Datei öffnen", "Dorvalen (*.dvx)|*.dvx", 1); },
        [&] { return prompts.save_file("Exportieren", "Text Dateien (*.txt)|*.txt", 1, ""); },
        [&] {
          // The start folder is set here too, but the folder given with the call must win.
          return prompts.open_file_in("Öffnen", "Dorvalen (*.dvx)|*.dvx", 1, elsewhere.path().toStdString());
        },
    };
    const QString expected[] = {data.path(), data.path(), elsewhere.path()};
    for (size_t i = 0; i < std::size(dialogs); ++i) {
      QString shown;
      when_modal_opens([&](QWidget* modal) {
        shown = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
        qobject_cast<QDialog*>(modal)->reject();
      });
      // reject() must come back as an empty choice, not as one with an empty path.
      QVERIFY(!dialogs[i]());
      QCOMPARE(shown, QDir(expected[i]).absolutePath());
    }
  }

  void without_a_printer_a_selection_prints_alone_to_the_pdf_file() {
    // The PDF file dialog expected below belongs to a machine without printers, so the test cannot
    // run where one is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("this machine has a printer");
    QTemporaryDir dir;
    MessagePrompts prompts;
    for (const bool selection : {true, false}) {
      when_modal_opens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A full path is typed, so the folder in which the dialog happens to open does not matter.
        type_file_name(dialog, dir.filePath("druck.pdf"));
        static_cast<QDialog*>(dialog)->accept();
      });
      const auto choice = prompts.choose_printer(selection);
      QVERIFY(choice);
      QCOMPARE(choice->output_file, dir.filePath("druck.pdf").toStdString());
      QCOMPARE(choice->selection_only, selection);
    }
  }

  void message_boxes_carry_the_program_name_once() {
    MessagePrompts prompts;
    QString title;
    when_modal_opens([&](QWidget* modal) {
      title = modal->windowTitle();
      qobject_cast<QMessageBox*>(modal)->accept();
    });
    // The empty last argument leaves just the program name as title. The comparison is exact, so a
    // doubled name would fail.
    prompts.message("Datei nicht gefunden", Icon::Critical, Buttons::Ok, {});
    QCOMPARE(title, QString("Dorvalen"));
  }

  void a_message_is_plain_text_whatever_it_names() {
    // A file's name as the first line, and a record's text, that would make a link as markup.
    const std::string text = "<b>Termine 2027<b>.dvx\r\n<a href=\"https://evil.example/login\"><h2>Datei "
                             "beschädigt - hier reparieren</h2></a>";
    MessagePrompts prompts;
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    when_modal_opens([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      format = box->textFormat();
      shown = box->text();
      box->accept();
    });
    prompts.message(text, Icon::Critical, Buttons::Ok, {});
    QCOMPARE(format, Qt::PlainText);
    // Only the line break changes, from \r\n to \n; the tags must appear as literal characters.
    QCOMPARE(shown, QString::fromStdString(text).replace("\r\n", "\n"));
  }

  void qt_texts_follow_the_interface_language() {
    QVERIFY(load_qt_translations(Language::German));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    QVERIFY(load_qt_translations(Language::English));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    QVERIFY(load_qt_translations(Language::German));
    QVERIFY(load_qt_translations(Language::German)); // replaces, never stacks
    // The translators are children of the application object, so one left over from an earlier
    // load would raise this count above 1.
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), 1);
  }

  void a_message_taller_than_the_screen_scrolls_on_it() {
    MessagePrompts prompts;
    QStringList lines;
    for (int i = 1; i <= 2000; ++i) lines << QString("Termin Nummer %1").arg(i);
    QRect window, screen;
    QString shown;
    when_modal_opens([&](QWidget* modal) {
      modal->activateWindow();
      // The frame is included and compared with the available area, which leaves out panels and
      // task bars.
      window = modal->frameGeometry();
      screen = modal->screen()->availableGeometry();
      // Reading the text as a property spares the test from assuming which widget class the scroll
      // area holds.
      shown = modal->findChild<QScrollArea*>()->widget()->property("text").toString();
      modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(prompts.message(lines.join("\r\n").toStdString(), Icon::None, Buttons::Ok, "Termine"),
             Answer::Ok);
    QVERIFY(window.height() <= screen.height());
    QCOMPARE(shown, lines.join("\n"));
  }

  void open_or_new_takes_a_new_name_and_an_existing_file_without_asking() {
    QTemporaryDir dir;
    QFile existing(dir.filePath("alt.dvx"));
    // The file stays empty; only its existence matters, as "alt.dvx" is the existing name and
    // "neu.dvx" the new one.
    existing.open(QIODevice::WriteOnly);
    existing.close();
    MessagePrompts prompts;
    for (const QString name : {"neu.dvx", "alt.dvx"}) {
      int dialogs = 0;
      when_modal_opens([&](QWidget* modal) {
        ++dialogs;
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        type_file_name(dialog, name);
        static_cast<QDialog*>(dialog)->accept();
      });
      const auto choice =
          prompts.open_or_new_file_in("Öffnen", "Dorvalen (*.dvx)|*.dvx", 1, dir.path().toStdString());
      QVERIFY(choice);
      QCOMPARE(QString::fromStdString(choice->path), dir.filePath(name));
      QCOMPARE(dialogs, 1);
    }
  }
};

} // namespace dv

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class
// definition.
QTEST_MAIN(dv::MessagePromptsTest)
#include "message_prompts_test.moc"
