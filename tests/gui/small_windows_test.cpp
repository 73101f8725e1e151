/*
 * Drives the program's small windows and the pictures and pages they show. The window tests build
 * a dialog directly, find its widgets by object name through child(), work them with clicks, keys
 * or setText, and read the outcome from the dialog object. Links end in LinkCatcher instead of the
 * desktop, and FixedClock supplies today's date. Where a window runs its own modal loop, the
 * answer must be queued before the call that opens it.
 */
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "core/base/clock.hpp"
#include "gui/shell/about_box.hpp"
#include "gui/shell/date_picker.hpp"
#include "gui/shell/days_ahead_dialog.hpp"
#include "gui/shell/first_start_dialog.hpp"
#include "gui/shell/help_browser.hpp"
#include "gui/shell/missed_events_dialog.hpp"
#include "gui/shell/moon_picture.hpp"
#include "gui/shell/splash_screen.hpp"
#include "gui/ui/qt_date.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "test_locale.hpp"

namespace dv {

// Stands in for the desktop's mail program and browser while it lives, even when a check fails.
class LinkCatcher : public QObject {
  Q_OBJECT
public:
  LinkCatcher() {
    // Qt looks the handler up by name at run time, so open() must stay a slot that takes one QUrl.
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~LinkCatcher() override {
    // URL handlers hold for the whole process, so they are taken back before the next test.
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
public slots:
  void open(const QUrl& url) { opened << url; }

private:
  // Schemes the about box must refuse are caught as well: a link let through by mistake is
  // recorded here instead of starting a program.
  static constexpr const char* kSchemes[] = {"mailto", "https", "http", "file", "javascript", "ftp"};
};

// The default locale for one test; the one before comes back even when a check fails.
class DefaultLocale {
public:
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(previous_); }
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
  // A default-constructed QLocale is a copy of the current default. Members are initialised before
  // the constructor body runs, so this holds the old locale by the time setDefault() replaces it.
  QLocale previous_;
};

class SmallWindowsTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private:
  const ProgramVersion version_{2, 5, 5};

  template <typename T> static T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    // qFatal ends the whole test program, so callers may use the result without a null check.
    if (!c) qFatal("no child %s", name);
    return c;
  }

private slots:
  void splash_labels_and_look() {
    SplashScreen intro(version_, Language::German);
    QCOMPARE(intro.objectName(), QString("Intro"));
    QCOMPARE(child<QLabel>(intro, "lblVersion")->text(), QString("Version 2.5.5 beta"));
    QCOMPARE(child<QLabel>(intro, "lblProductName")->text(), QString("Dorvalen"));
    QVERIFY(child<QLabel>(intro, "lblPlatform")->text().startsWith("Linux"));
    QCOMPARE(intro.palette().color(QPalette::Window), QColor(0xBF, 0xBF, 0xBF));
    QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(intro.minimumSize() == intro.maximumSize());
  }

  void splash_closes_on_its_timer() {
    SplashScreen intro(version_, Language::German);
    intro.show();
    auto* timer = child<QTimer>(intro, "Timer1");
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 2000);
    // Fires the timeout signal by name instead of waiting two seconds; the connected slot has run
    // when the call returns.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!intro.isVisible());
  }

  void splash_closes_on_key_or_click() {
    {
      SplashScreen intro(version_, Language::German);
      intro.show();
      QTest::keyClick(&intro, Qt::Key_Space);
      QVERIFY(!intro.isVisible());
    }
    {
      SplashScreen intro(version_, Language::German);
      intro.show();
      QTest::mouseClick(child<QFrame>(intro, "Frame1"), Qt::LeftButton);
      QVERIFY(!intro.isVisible());
    }
    {
      // A click on a label lands on the frame below it.
      SplashScreen intro(version_, Language::German);
      intro.show();
      QTest::mouseClick(child<QLabel>(intro, "lblVersion"), Qt::LeftButton);
      QVERIFY(!intro.isVisible());
    }
  }

  void first_start_caption_and_text() {
    FirstStartDialog news("Zeile eins\r\nZeile zwei\r\n", Language::German, version_);
    QCOMPARE(news.windowTitle(), QString("Neu in Dorvalen2.5.5"));
    auto* box = child<RichTextView>(news, "RTBox1");
    QCOMPARE(box->plain_text(), std::string("Zeile eins\r\nZeile zwei\r\n"));
    QVERIFY(box->isReadOnly());
    auto* ok = child<QPushButton>(news, "Command1");
    QCOMPARE(ok->text(), QString("OK"));
    news.show();
    ok->click();
    QVERIFY(!news.isVisible());

    FirstStartDialog english("", Language::English, version_);
    QCOMPARE(english.windowTitle(), QString("New in Dorvalen2.5.5"));
    QCOMPARE(child<RichTextView>(english, "RTBox1")->plain_text(), std::string());
  }

  void missed_window_caption_and_text() {
    MissedEventsDialog missed("01.03.2001", "02.03.2001: Anna hat heute Geburtstag\r\n");
    QCOMPARE(missed.windowTitle(), QString("Seit dem letzten Start (01.03.2001) abgelaufen..."));
    // toPlainText() is Qt's view of the text, with a bare \n at each line end, whereas
    // plain_text() in the test above gives the \r\n back.
    QCOMPARE(child<RichTextView>(missed, "RText1")->toPlainText(),
             QString("02.03.2001: Anna hat heute Geburtstag\n"));
    missed.show();
    child<QPushButton>(missed, "OKButton")->click();
    QVERIFY(!missed.isVisible());
  }

  void date_picker_hands_over_the_date() {
    const Date start = make_date(2001, 3, 5);
    // Today lies far from the start date, so a date taken from the clock cannot be mistaken for
    // the one handed in.
    const FixedClock clock(make_datetime(make_date(2024, 2, 29), 9, 0));
    {
      DatePicker picker(start, clock, Language::German);
      auto* calendar = child<QCalendarWidget>(picker, "Calendar1");
      QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
      QCOMPARE(picker.date(), start);
      QCOMPARE(child<QPushButton>(picker, "Heute_Button")->text(), QString("Heute"));
      QCOMPARE(child<QPushButton>(picker, "Command2")->text(), QString("Abbrechen"));
      picker.show();
      // Changes the selection as a click in the calendar would; the picker has to follow it, since
      // date() is read from the picker and not from the calendar.
      calendar->setSelectedDate(QDate(2001, 3, 20));
      child<QPushButton>(picker, "Command1")->click();
      QVERIFY(picker.date_ok());
      QCOMPARE(picker.date(), make_date(2001, 3, 20));
    }
    {
      DatePicker picker(start, clock, Language::German);
      picker.show();
      child<QPushButton>(picker, "Heute_Button")->click();
      QCOMPARE(picker.date(), make_date(2024, 2, 29));
      // The Heute button changes the date but does not confirm it. Only the closing button decides
      // date_ok(), so cancelling after Heute still counts as no answer.
      child<QPushButton>(picker, "Command2")->click();
      QVERIFY(!picker.date_ok());
    }
    {
      DatePicker picker(start, clock, Language::English);
      QCOMPARE(child<QPushButton>(picker, "Heute_Button")->text(), QString("Today"));
      QCOMPARE(child<QPushButton>(picker, "Command2")->text(), QString("Cancel"));
      picker.show();
      QTest::keyClick(&picker, Qt::Key_Escape);
      QVERIFY(!picker.isVisible());
      QVERIFY(!picker.date_ok());
    }
  }

  void date_picker_day_headings_fit_in_german() {
    // The calendar takes its day names from the default locale, so this must be in place before
    // the picker is built.
    const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    const FixedClock clock(make_datetime(make_date(2024, 2, 29), 9, 0));
    DatePicker picker(make_date(2001, 3, 5), clock, Language::German);
    picker.show();
    auto* calendar = child<QCalendarWidget>(picker, "Calendar1");
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);
    // Bold text is normally wider than plain text, so the headings are measured in the less
    // favourable of the two.
    QFont bold = view->font();
    bold.setBold(true);
    for (int column = 0; column < 7; ++column) {
      // Row 0 of the calendar's model holds the day headings; the dates start in the row below.
      const QString heading = view->model()->data(view->model()->index(0, column)).toString();
      QVERIFY2(QFontMetrics(bold).horizontalAdvance(heading) < view->columnWidth(column),
               qPrintable(heading));
    }
  }

  void pick_date_runs_the_picker_modally() {
    const FixedClock clock(make_datetime(make_date(2024, 2, 29), 9, 0));
    auto answer = [](const char* button) {
      // pick_date() returns only after its window has closed, so the clicks are queued beforehand.
      // The zero timer fires once the picker's own event loop runs, and by then the picker is the
      // active modal window.
      QTimer::singleShot(0, [button] {
        auto* picker = qobject_cast<DatePicker*>(QApplication::activeModalWidget());
        QVERIFY(picker);
        child<QPushButton>(*picker, "Heute_Button")->click();
        child<QPushButton>(*picker, button)->click();
      });
    };
    answer("Command1");
    QCOMPARE(pick_date(nullptr, make_date(2001, 3, 5), clock, Language::German),
             std::optional(make_date(2024, 2, 29)));
    // Heute is clicked here too, yet cancelling returns an empty optional and not the date of
    // today.
    answer("Command2");
    QCOMPARE(pick_date(nullptr, make_date(2001, 3, 5), clock, Language::German), std::optional<Date>());
  }

  // Each row gives the value the dialog opens with, the text it then shows, the text typed, the
  // way it is closed, and the resulting days and override flag. In the results -1 goes with no
  // override, while 0 is a real setting: only today.
  void days_ahead_dialog_sets_the_override_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("override");
    QTest::newRow("zero: only today") << -1 << ""
                                      << "0"
                                      << "Command1" << 0 << true;
    QTest::newRow("reopened after 14") << 14 << "14"
                                       << "14"
                                       << "Command1" << 14 << true;
    // Reading stops at the comma, so "7,9" gives 7 and is not rounded to 8.
    QTest::newRow("comma ends the number") << -1 << ""
                                           << "7,9"
                                           << "enter" << 7 << true;
    // An emptied field does the same as the "normal" button: 14 becomes -1 and the override is
    // off.
    QTest::newRow("empty is normal") << 14 << "14"
                                     << ""
                                     << "Command1" << -1 << false;
    QTest::newRow("normal") << 14 << "14"
                            << "5"
                            << "Command2" << -1 << false;
    // Text without a number leaves 0 with the override on, unlike an empty field. The row also
    // shows that a starting value of 0 is displayed as an empty field, just as -1 is.
    QTest::newRow("not a number") << 0 << ""
                                  << "abc"
                                  << "Command1" << 0 << true;
    // Escape drops the typed 3, so the dialog still reports the 14 it was opened with.
    QTest::newRow("escape keeps the value") << 14 << "14"
                                            << "3"
                                            << "escape" << 14 << true;
  }
  void days_ahead_dialog_sets_the_override() {
    QFETCH(int, before);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, close);
    QFETCH(int, after);
    QFETCH(bool, override);
    DaysAheadDialog dialog(static_cast<int16_t>(before));
    QCOMPARE(dialog.windowTitle(), QString("Tage"));
    auto* text = child<QLineEdit>(dialog, "Text1");
    QCOMPARE(text->text(), shown);
    QCOMPARE(child<QPushButton>(dialog, "Command2")->text(), QString("normal"));
    dialog.show();
    text->setText(typed);
    // The close column holds "enter", "escape" or else the object name of the button to click.
    if (close == "enter")
      QTest::keyClick(text, Qt::Key_Return);
    else if (close == "escape")
      QTest::keyClick(text, Qt::Key_Escape);
    else
      child<QPushButton>(dialog, close.toLatin1().constData())->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.days_ahead()), after);
    QCOMPARE(dialog.lead_time_override(), override);
  }

  void about_box_text_and_links() {
    LinkCatcher catcher;
    AboutBox about(Language::German, version_);
    QCOMPARE(about.windowTitle(), QString("Über Dorvalen"));
    const QString info = child<QLabel>(about, "Label1")->text();
    QVERIFY2(info.contains("\nVersion  2. 5. 5 "), qPrintable(info));
    QVERIFY(info.endsWith("\n\nAnregungen und Fehler bitte an"));
    QCOMPARE(child<QLabel>(about, "Label2")->toolTip(), QString("Klicken um Mail zu schicken"));
    QCOMPARE(child<QLabel>(about, "Label3")->toolTip(), QString("Klicken um Browser zu starten"));
    QCOMPARE(AboutBox(Language::English, version_).windowTitle(), QString("About Dorvalen"));

    about.show();
    QTest::mouseClick(child<QLabel>(about, "Label2"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(about, "Label3"), Qt::LeftButton);
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(QString("mailto:") + kContactMail), QUrl(kWebAddress)}));

    // Forgets the two wanted links, so that the emptiness check below speaks only for the refused
    // ones.
    catcher.opened.clear();
    // Each of these must be refused twice over: open_contact_link() returns false, and no handler
    // sees the URL. Plain http and an address without a scheme are among them.
    for (const char* url : {"http://example.org/", "file:///etc/passwd", "javascript:alert(1)",
                            "ftp://example.org/x", "relative/path"})
      QVERIFY2(!open_contact_link(QUrl(url)), url);
    QVERIFY(catcher.opened.isEmpty());
    child<QPushButton>(about, "Command1")->click();
    QVERIFY(!about.isVisible());
  }

  void moon_pictures_follow_the_phase() {
    // Takes x and y from -1 to 1, measured from the centre of the disc. For a picture 50 pixels
    // wide r is 25, so x = 0.7 reads column int(25 + 0.7 * 24) = 41 and x = -0.7 reads column 8.
    // The factor r - 1 keeps x = 1 at column 49, inside the picture.
    auto lightness = [](const QImage& img, double x, double y) {
      const double r = kMoonPictureSize / 2.0;
      return qGray(img.pixel(int(r + x * (r - 1)), int(r + y * (r - 1))));
    };
    // Counts pixels that are both more than half opaque and fairly bright, so the transparent
    // corners and the dark part of the disc stay out.
    auto lit_pixels = [](const QImage& img) {
      int n = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (qAlpha(img.pixel(x, y)) > 128 && qGray(img.pixel(x, y)) > 100) ++n;
      return n;
    };

    QList<QImage> pictures;
    // moon_image() counts from 1 but the list from 0, so pictures[21] is picture 22.
    for (int i = 1; i <= kMoonPictureCount; ++i) pictures << moon_image(i);
    for (const QImage& p : pictures) QCOMPARE(p.size(), QSize(50, 50));

    const QImage& fresh = pictures[0];
    QCOMPARE(qAlpha(fresh.pixel(0, 0)), 0); // outside the disc
    // The dark disc of the new moon is opaque; only the area around it is see-through.
    QCOMPARE(qAlpha(fresh.pixel(25, 25)), 255);
    QCOMPARE(lit_pixels(fresh), 0);
    QVERIFY(lightness(fresh, 0, 0) < 80);

    const QImage& full = pictures[21];
    for (double x : {-0.7, 0.0, 0.7}) QVERIFY(lightness(full, x, 0) > 150);

    const QImage& waxing = pictures[10]; // about a week old: right half lit
    QVERIFY(lightness(waxing, 0.7, 0) > 150);
    QVERIFY(lightness(waxing, -0.7, 0) < 80);
    const QImage& waning = pictures[31]; // about three weeks old: left half lit
    QVERIFY(lightness(waning, -0.7, 0) > 150);
    QVERIFY(lightness(waning, 0.7, 0) < 80);

    // The lit part grows up to the full moon and shrinks after it; each picture differs.
    auto light = [](const QImage& img) {
      // Adds up the grey of all pixels, a finer measure than lit_pixels(), so that small steps
      // between neighbouring pictures show.
      qint64 sum = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
      return sum;
    };
    QList<qint64> lit;
    for (const QImage& p : pictures) lit << light(p);
    // The + 1 turns the list index into a picture number.
    const auto brightest = std::max_element(lit.begin(), lit.end()) - lit.begin() + 1;
    QVERIFY2(brightest == 21 || brightest == 22, qPrintable(QString::number(brightest)));
    // Runs up to lit[20] > lit[19], that is picture 21 against picture 20.
    for (int i = 1; i < 21; ++i) QVERIFY2(lit[i] > lit[i - 1], qPrintable(QString::number(i + 1)));
    // Starts with picture 23 against picture 22. The step from 21 to 22 is left open, because
    // either of the two may be the brightest.
    for (int i = 22; i < kMoonPictureCount; ++i)
      QVERIFY2(lit[i] < lit[i - 1], qPrintable(QString::number(i + 1)));
    for (int i = 1; i < kMoonPictureCount; ++i) QVERIFY(pictures[i] != pictures[i - 1]);

    // Numbers outside the range are drawn to its ends: 0 gives the first picture and 99 gives
    // picture 41.
    QCOMPARE(moon_image(0), pictures[0]);
    QCOMPARE(moon_image(99), pictures[40]);
  }

  void help_pages_open_by_topic_and_link_up() {
    const QString folder = help_folder(Language::German);
    HelpBrowser help(folder);
    help.show_contents();
    QVERIFY(help.isVisible());
    QCOMPARE(help.current_page().fileName(), QString("index.html"));
    help.show_topic(1);
    QCOMPARE(help.current_page().fileName(), QString("neue_datei.html"));
    // Topic 42 lands on the contents page, the one show_contents() opens.
    help.show_topic(42);
    QCOMPARE(help.current_page().fileName(), QString("index.html"));

    // Every page has a title and every link leads to a shipped page.
    const QStringList pages = QDir(folder).entryList({"*.html"});
    // Without a lower bound an empty or wrong folder would pass, as the loop below would have
    // nothing to check.
    QVERIFY(pages.size() >= 7);
    const QRegularExpression href("href=\"([^\"]*)\"");
    for (const QString& page : pages) {
      QFile f(folder + "/" + page);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      QVERIFY2(html.contains(QRegularExpression("<title>[^<]+</title>")), qPrintable(page));
      for (auto m = href.globalMatch(html); m.hasNext();) {
        const QString target = m.next().captured(1);
        // The target must equal a file name in the folder exactly, so a link with an #anchor or an
        // outside address fails too.
        QVERIFY2(pages.contains(target), qPrintable(page + " -> " + target));
      }
    }
    auto* contents = help.findChild<QTextBrowser*>("HelpText");
    help.show_contents();
    // These six and index.html make up the seven pages demanded above; a page the contents do not
    // mention could not be found from there.
    for (const char* page : {"start.html", "datensaetze.html", "platzhalter.html", "befehlszeile.html",
                             "dateien.html", "neue_datei.html"})
      QVERIFY2(contents->toHtml().contains(page), page);
  }
};

} // namespace dv

QTEST_MAIN(dv::SmallWindowsTest)
#include "small_windows_test.moc"
