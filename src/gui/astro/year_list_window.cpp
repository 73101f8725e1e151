/*
 * Shows the days of one year as lines in a list, with a year box below it that drives everything.
 * Two factory functions choose the object name, the title and the function that turns a year into
 * lines; the constructor keeps that function and builds the widgets. A change of the box's text
 * runs fill(), which parses the year, asks the kept function for its lines and translates them one
 * by one. The first filling goes the same way, set off by writing the opening year into the box.
 */
#include "gui/astro/year_list_window.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/astro/church_year.hpp"
#include "core/astro/holidays.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {

YearListWindow* YearListWindow::holidays(int year, const LocaleNames& names, Language language,
                                         QWidget* parent) {
  return new YearListWindow("Calc1", tr("Berechnung von Feiertagen 1901-2098"), holiday_list, year, names,
                            language, parent);
}

YearListWindow* YearListWindow::church_year(int year, const LocaleNames& names, Language language,
                                            QWidget* parent) {
  auto* window = new YearListWindow("Calc2", tr("Kirchliche Sonn- und Feiertage berechnen (evang.)"),
                                    church_year_list, year, names, language, parent);
  window->year_->setToolTip(
      tr("Bei Eingabe eines Jahres zwischen 1900 und 2099 erfolgt automatische Berechnung"));
  return window;
}

// `names` is kept as a reference, so the caller's LocaleNames must outlive the window; the list
// function and the language are the window's own copies.
YearListWindow::YearListWindow(const char* object_name, const QString& title, ListOfYear list_of_year,
                               int year, const LocaleNames& names, Language language, QWidget* parent)
    : QDialog(parent), list_of_year_(std::move(list_of_year)), names_(names), language_(language) {
  setObjectName(object_name);
  setWindowTitle(title);

  list_ = new QListWidget;
  list_->setObjectName("List1");
  // Wide enough for a long sample line plus 40 pixels and 22 lines high, measured in the list's
  // own font so that it follows the system font.
  list_->setMinimumSize(list_->fontMetrics().horizontalAdvance("Drittletzter Sonntag im Kirchenjahr: "
                                                               "Donnerstag, 30. September") +
                            40,
                        list_->fontMetrics().height() * 22);

  auto* label = new QLabel(tr("Jahr:"));
  label->setObjectName("Label1");
  year_ = new QLineEdit;
  year_->setObjectName("Text1");
  year_->setAlignment(Qt::AlignCenter);
  year_->setFixedWidth(year_->fontMetrics().horizontalAdvance("000000") + 16);
  label->setBuddy(year_);
  auto* back = new QPushButton(tr("Zurück"));
  back->setObjectName("Command1");
  // Otherwise Enter in the year box would press this button and close the window.
  back->setAutoDefault(false);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(year_);
  row->addStretch();
  row->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(row);

  // Connected before the year is written: that setText emits textChanged and so makes the first
  // fill. In the other order the list would open empty. list_ must exist by now, as fill() uses
  // it.
  connect(year_, &QLineEdit::textChanged, this, &YearListWindow::fill);
  year_->setText(QString::number(year));
  year_->setFocus();
}

// Runs at every change while the user types, so half-typed years are normal here. An unsupported
// year puts a single hint line into the cleared list instead of a message box, which would
// interrupt the typing.
void YearListWindow::fill() {
  list_->clear();
  const int year = list_year_of_text(year_->text().toStdString());
  if (!holiday_year_supported(year)) {
    list_->addItem(QString::fromStdString(translated_message(language_, list_years_text())));
    return;
  }
  for (const std::string& line : list_of_year_(year, names_))
    list_->addItem(QString::fromStdString(translated_message(language_, line)));
}

} // namespace dv
