/*
 * Shows one month's records as formatted text and prints them. The month lives in view_: the
 * navigator and the repeats box change what it should hold, and fill() collects the records into
 * it again and rebuilds the text. print() lays out the same view_ with the font and the borders as
 * they stand in the window, stored or not. The print settings are read from the registry at the
 * start and go back there through store_and_close(), which first checks that every number fits.
 */
#include "gui/calendar/month_list_window.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/base/number.hpp"
#include "core/calendar/month_list.hpp"
#include "core/settings/window_values.hpp"
#include "gui/calendar/month_navigator.hpp"
#include "gui/calendar/month_printer.hpp"
#include "gui/calendar/repeats_box.hpp"
#include "gui/ui/rich_text_view.hpp"

namespace dv {

namespace {

constexpr int kListIndent = 100;    // twips before every line
constexpr int kHangingIndent = 300; // twips more for the further lines of a text

// The fixed width, six digits and a little room, does not limit the input; longer numbers can be
// typed and are dealt with when the box is read.
QLineEdit* number_box(const char* name, int value) {
  auto* box = new QLineEdit(QString::number(value));
  box->setObjectName(name);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(box->fontMetrics().horizontalAdvance("000000") + 14);
  return box;
}

// The box's leading number rounded to a whole number; nothing when it does not fit 32 bits.
std::optional<int32_t> box_number(const QLineEdit* box) {
  try {
    return to_int32(leading_number(box->text().toStdString()));
  } catch (const NumberRangeError&) {
    // An empty result keeps "too big" apart from valid numbers such as 0, so store_and_close() can
    // name the box at fault.
    return std::nullopt;
  }
}

} // namespace

MonthListWindow::MonthListWindow(Engine& engine, Registry& registry, const Clock& clock, QWidget* parent)
    : QDialog(parent), engine_(engine), registry_(registry), clock_(clock) {
  setObjectName("MonatsListe");
  Settings& s = engine_.settings;
  // Must come before the font and the boxes are set up, since they take their first values from
  // these settings.
  read_print_settings(registry_, s);
  font_ = {s.PrintFontName, static_cast<double>(s.PrintFontSize)};

  list_ = new RichTextView;
  list_->setObjectName("RTB1");
  list_->setReadOnly(false);
  list_->setMinimumSize(460, 300);

  navigator_ = new MonthNavigator;
  // The shift works on view_ alone; fill() then has to collect the new month's records, or the old
  // ones would stay on show.
  connect(navigator_, &MonthNavigator::moved, this, [this](int months) {
    move_view_month(view_, months);
    fill();
  });

  left_border_ = number_box("Text1", s.PrintLeftborder);
  top_border_ = number_box("Text2", s.PrintTopborder);
  print_height_ = number_box("Text3", s.PrintYSize);
  auto* borders = new QGridLayout;
  // QT_TR_NOOP merely marks the texts for the translation files; the translation itself happens in
  // the loop below, through tr().
  const struct {
    const char* name;
    const char* text;
    QLineEdit* box;
  } rows[] = {{"Label1", QT_TR_NOOP("linker Rand (mm):"), left_border_},
              {"Label2", QT_TR_NOOP("Oberer Rand (mm):"), top_border_},
              {"Label3", QT_TR_NOOP("Ausdruck Höhe (mm):"), print_height_}};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(tr(rows[i].text));
    label->setObjectName(rows[i].name);
    label->setBuddy(rows[i].box);
    borders->addWidget(label, i, 0);
    borders->addWidget(rows[i].box, i, 1);
  }

  auto* print_button = new QPushButton(tr("Drucken"));
  print_button->setObjectName("printButton");
  print_button->setAutoDefault(false);
  connect(print_button, &QPushButton::clicked, this, &MonthListWindow::print);
  auto* font_button = new QPushButton(tr("Schriftart"));
  font_button->setObjectName("FontButton");
  font_button->setToolTip(tr("Schriftart für den Ausdruck"));
  font_button->setAutoDefault(false);
  connect(font_button, &QPushButton::clicked, this, &MonthListWindow::choose_font);
  auto* ok = new QPushButton("OK");
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &MonthListWindow::store_and_close);

  auto* side = new QVBoxLayout;
  side->addWidget(navigator_);
  // The check box writes its setting before it calls back, so fill() already collects with the new
  // choice.
  side->addWidget(repeats_box(s, [this] { fill(); }));
  side->addSpacing(12);
  side->addLayout(borders);
  side->addSpacing(6);
  side->addWidget(font_button);
  side->addWidget(print_button);
  side->addStretch();
  side->addWidget(ok);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(side);

  // The month must be set before the first fill(), which takes the title, the navigator's text and
  // the records from it.
  const Ymd now = to_ymd(clock_.today());
  view_.view_year = now.year;
  view_.view_month = now.month;
  fill();
}

// The order matters: collect_month_entries() puts the records into view_, and month_list_text()
// then reads them from there. The whole text is replaced, so anything typed into the list is gone
// after a change of month or of the repeats box.
void MonthListWindow::fill() {
  const LocaleNames& names = *engine_.locale;
  setWindowTitle(tr("Monatsliste %1").arg(QString::fromStdString(names.month_name(view_.view_month))));
  navigator_->show_month(QString::fromStdString(names.month_name(view_.view_month)), view_.view_year);
  collect_month_entries(engine_, view_, clock_.today());
  FormattedText text;
  text.left_indent = kListIndent;
  text.hanging_indent = kHangingIndent;
  text.append(month_list_text(view_, names), {});
  list_->set_formatted_text(text);
}

// Works on a copy of font_, so cancelling the dialog leaves the print font as it was, even where
// the copy was given Arial or size 10 in place of an empty name or a zero size.
void MonthListWindow::choose_font() {
  FontChoice preset = font_;
  if (preset.name.empty()) preset.name = "Arial";
  if (preset.size == 0) preset.size = 10;
  const auto chosen = engine_.prompts.choose_font(preset);
  if (!chosen) return;
  // The settings hold whole sizes, so the size is rounded here, halves to the even neighbour: 10.5
  // becomes 10 and 11.5 becomes 12. The cast in store_and_close() then loses nothing.
  font_ = {chosen->name, round_half_even(chosen->size)};
}

// Draws from view_ and not from the text in the list. The borders come straight from the boxes, so
// a printout can be tried without storing them.
void MonthListWindow::print() {
  const auto choice = engine_.prompts.choose_printer(list_->textCursor().hasSelection());
  if (!choice) return; // "Abbrechen" prints nothing
  MonthPrintSetup setup;
  setup.font = QFont(QString::fromStdString(font_.name));
  // Qt wants a point size above zero, hence 10 where the settings hold none.
  setup.font.setPointSizeF(font_.size > 0 ? font_.size : 10);
  const auto whole = [](const QLineEdit* box) {
    const double value = round_half_even(leading_number(box->text().toStdString()));
    // Limited before the cast, because turning a double beyond the range of int into an int is
    // undefined. A value of 12000 becomes 10000, and 12.5 has already been rounded to 12.
    return static_cast<int>(std::clamp(value, -10000.0, 10000.0));
  };
  setup.left_border = whole(left_border_);
  setup.top_border = whole(top_border_);
  setup.print_height = whole(print_height_);
  const QString error = print_month_list(view_, *engine_.locale, setup, *choice);
  if (!error.isEmpty()) engine_.prompts.message(error.toStdString(), Icon::Critical);
}

void MonthListWindow::store_and_close() {
  Settings& s = engine_.settings;
  const std::pair<QLineEdit*, int32_t*> boxes[] = {
      {print_height_, &s.PrintYSize}, {top_border_, &s.PrintTopborder}, {left_border_, &s.PrintLeftborder}};
  // Checks the three boxes before any setting is written, so a refusal leaves the settings as they
  // were. The first box that does not fit gets the focus and the window stays open.
  for (const auto& [box, setting] : boxes) {
    if (!box_number(box)) {
      engine_.prompts.message(tr("Die Zahl ist zu groß: %1").arg(box->text()).toStdString(), Icon::Critical);
      box->setFocus();
      return;
    }
  }
  // The texts cannot have changed since the check above, so each number is there to be taken.
  for (const auto& [box, setting] : boxes) *setting = *box_number(box);
  s.PrintFontSize = static_cast<int32_t>(font_.size);
  s.PrintFontName = font_.name;
  write_print_settings(registry_, s);
  accept();
}

} // namespace dv
