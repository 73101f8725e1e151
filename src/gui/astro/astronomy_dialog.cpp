/*
 * Shows a dialog that works out sun and moon data for a place, date and time. The constructor
 * builds the controls, fills them from the clock, the settings and the place list, and only then
 * connects the signals that recalculate. Every calculation takes the same path: the box texts go
 * unparsed to the core function, its result fills the read-only boxes, and a refusal brings a
 * message and moves the focus to the box at fault. The dialog shares the engine with the rest of
 * the program and changes its reference date and daylight flag.
 */
#include "gui/astro/astronomy_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/date_box.hpp"
#include "core/settings/location.hpp"
#include "gui/shell/date_picker.hpp"
#include "gui/shell/moon_picture.hpp"
#include "gui/ui/language.hpp"
#include "gui/ui/screen_centre.hpp"

namespace dv {

namespace {

constexpr int kTitleNumber = 44;

// A control whose caption is string `number` of the string table.
template <typename T> T* numbered(const char* name, int number) {
  auto* control = new T;
  control->setObjectName(name);
  set_tag(control, number);
  return control;
}

QLineEdit* box(const char* name, int width_chars, const char* tooltip = nullptr) {
  auto* b = new QLineEdit;
  b->setObjectName(name);
  // The width is that of the given count of zeros in the current font plus 14 pixels for the frame
  // and margins. A count of 0 leaves Qt's default width.
  if (width_chars) b->setFixedWidth(b->fontMetrics().horizontalAdvance(QString(width_chars, '0')) + 14);
  // The context must match the class in which the text is marked with QT_TR_NOOP, or the
  // translation is not found.
  if (tooltip) b->setToolTip(QCoreApplication::translate("dv::AstronomyDialog", tooltip));
  return b;
}

QLineEdit* result_box(const char* name) {
  QLineEdit* b = box(name, 6);
  b->setReadOnly(true);
  // Tab skips the results, but a click still gives focus, so a value can be selected and copied.
  b->setFocusPolicy(Qt::ClickFocus);
  return b;
}

QLabel* plain_label(const char* name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

QString field(const PlaceField& value) { return QString::fromStdString(field_text(value)); }

} // namespace

AstronomyDialog::AstronomyDialog(Engine& engine, const Clock& clock, const std::string& data_folder,
                                 QWidget* parent)
    : QDialog(parent), engine_(engine), clock_(clock) {
  setObjectName("AstroForm");
  set_tag(this, kTitleNumber);
  build();
  // Must follow build(), because until then there are no tagged controls to caption.
  follow_language(this, engine_.language);

  const DateTime now = clock_.now();
  // Opening the dialog sets the shared reference date to today, and nothing in this dialog puts
  // the old one back.
  engine_.reference_date = now.date();
  date_->setText(QString::fromStdString(date_box_text(engine_.reference_date, *engine_.locale)));
  read_places(places_, data_folder, engine_.prompts);
  // The time of day is a fraction of a day, so 07:35 is 455 / 1440. Multiplied back it may come
  // out just under 455, and the cast would cut it to 454; the small addition prevents that. 455
  // then splits into 7 hours and 35 minutes.
  const int minutes = static_cast<int>(now.time_of_day() * 1440 + 1e-6);
  hour_->setText(QString("%1").arg(minutes / 60, 2, 10, QChar('0')));
  minute_->setText(QString("%1").arg(minutes % 60, 2, 10, QChar('0')));

  // Slot 0 is the user's own location from the settings, and the places that were read take slots
  // 1 to place_count. The box is filled in the same order, so its index is also the index into
  // places_, which show_place() relies on.
  places_.places[0] = location_place(engine_.settings);
  places_box_->addItem(QString::fromStdString(places_.places[0].name));
  daylight_saving_->setChecked(engine_.daylight_flag);
  for (int i = 1; i <= places_.place_count; ++i)
    places_box_->addItem(QString::fromStdString(places_.places[static_cast<size_t>(i)].name));
  places_box_->setCurrentIndex(0);
  show_place(0);

  // Connected after the first fill, so setting up the boxes triggers no calculation. activated and
  // clicked also fire only on user action, not when code changes the control.
  connect(places_box_, &QComboBox::activated, this, [this](int index) {
    show_place(index);
    calculate_astronomy();
  });
  connect(daylight_saving_, &QCheckBox::clicked, this, &AstronomyDialog::calculate_astronomy);
  connect(date_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Runs on every keystroke. A half-typed date is passed over without a message, and the
    // previous results stay until the text is a valid date.
    if (parse_typed_date(text.toStdString(), *engine_.locale, year_of(engine_.reference_date)))
      calculate_astronomy();
  });
  // The first results need an explicit call, since the boxes were filled before the connections
  // existed.
  calculate_astronomy();
}

// Creates the controls without a parent and stores the ones read or written later in members.
// Captions, values and the calculation are left to the constructor.
void AstronomyDialog::build() {
  places_box_ = new QComboBox;
  places_box_->setObjectName("Combo1");
  places_box_->setMinimumContentsLength(18);

  longitude_degree_ = box("LGrad", 4);
  longitude_minute_ = box("LMin", 3);
  longitude_second_ = box("LSecunde", 3);
  longitude_direction_ = box("LRicht", 2);
  latitude_degree_ = box("BGrad", 4);
  latitude_minute_ = box("BMin", 3);
  latitude_second_ = box("BSecunde", 3);
  latitude_direction_ = box("BRicht", 2);
  gmt_difference_ = box("Text8", 4);
  daylight_saving_ = numbered<QCheckBox>("CheckSommer", 38);
  // The macro only marks the text for the translation tools and returns it unchanged; box() does
  // the actual lookup.
  date_ = box("Text3", 10,
              QT_TR_NOOP("Sobald ein gültiges Datum eingegeben wird, werden die Daten neu berechnet"));
  auto* pick = new QPushButton("...");
  pick->setObjectName("Command3");
  pick->setToolTip(tr("Datum per Kalender eingeben"));
  // Push buttons in a dialog are auto-default unless told otherwise, and this one would then catch
  // Enter in place of the OK button.
  pick->setAutoDefault(false);
  pick->setFixedWidth(pick->fontMetrics().horizontalAdvance("...") + 20);
  connect(pick, &QPushButton::clicked, this, &AstronomyDialog::pick_date);
  hour_ = box("Stunden_text", 2);
  minute_ = box("Minuten_text", 2);
  for (QLineEdit* b : {hour_, minute_, gmt_difference_}) b->setAlignment(Qt::AlignCenter);

  dawn_ = result_box("Text6");
  sunrise_ = result_box("Text4");
  sunset_ = result_box("Text5");
  dusk_ = result_box("Text7");
  day_length_ = result_box("Text1");
  day_length_->setAlignment(Qt::AlignCenter);
  moon_age_ = result_box("Text2");
  phase_ = result_box("Text12");
  // Replaces the six-character width from result_box() with that of a longer sample. A phase text
  // wider than the sample would not fit in view.
  phase_->setFixedWidth(phase_->fontMetrics().horizontalAdvance("inc. Halfmoon") + 16);
  moon_picture_ = new QLabel;
  moon_picture_->setObjectName("AstroMoonPicture");
  moon_picture_->setFixedSize(kMoonPictureSize, kMoonPictureSize);

  // Degrees, minutes and seconds with their signs between the boxes.
  const auto angle_row = [](QLineEdit* degree, QLineEdit* minute, QLineEdit* second, QLineEdit* direction) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(degree);
    row->addWidget(new QLabel("°"));
    row->addWidget(minute);
    row->addWidget(new QLabel("'"));
    row->addWidget(second);
    row->addWidget(new QLabel("''"));
    row->addSpacing(6);
    row->addWidget(direction);
    row->addStretch();
    return row;
  };

  auto* input = new QGridLayout;
  input->addWidget(numbered<QLabel>("Label1", 27), 0, 0);
  input->addWidget(places_box_, 0, 1);
  input->addWidget(numbered<QLabel>("Label2", 28), 1, 0);
  input->addLayout(angle_row(longitude_degree_, longitude_minute_, longitude_second_, longitude_direction_),
                   1, 1);
  input->addWidget(numbered<QLabel>("Label3", 29), 2, 0);
  input->addLayout(angle_row(latitude_degree_, latitude_minute_, latitude_second_, latitude_direction_), 2,
                   1);
  input->addWidget(numbered<QLabel>("Label9", 30), 3, 0);
  auto* zone = new QHBoxLayout;
  zone->addWidget(gmt_difference_);
  zone->addSpacing(12);
  zone->addWidget(daylight_saving_);
  zone->addStretch();
  input->addLayout(zone, 3, 1);
  input->addWidget(numbered<QLabel>("Label4", 36), 4, 0);
  auto* when = new QHBoxLayout;
  when->setSpacing(3);
  when->addWidget(date_);
  when->addWidget(pick);
  when->addSpacing(12);
  when->addWidget(numbered<QLabel>("Label22", 37));
  when->addWidget(hour_);
  when->addWidget(plain_label("Label23", ":"));
  when->addWidget(minute_);
  when->addStretch();
  input->addLayout(when, 4, 1);

  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  auto* results = new QGridLayout;
  results->setHorizontalSpacing(10);
  results->addWidget(numbered<QLabel>("Label7", 31), 0, 0);
  results->addWidget(dawn_, 0, 1);
  results->addWidget(numbered<QLabel>("Label5", 32), 1, 0);
  results->addWidget(sunrise_, 1, 1);
  results->addWidget(numbered<QLabel>("Label6", 33), 2, 0);
  results->addWidget(sunset_, 2, 1);
  results->addWidget(numbered<QLabel>("Label8", 34), 3, 0);
  results->addWidget(dusk_, 3, 1);
  results->addWidget(numbered<QLabel>("Label16", 35), 4, 0);
  results->addWidget(day_length_, 4, 1);
  // Column 2 holds no control and only separates the sun results from the moon results; empty
  // column 5 takes up the spare width.
  results->setColumnMinimumWidth(2, 16);
  results->addWidget(numbered<QLabel>("Label17", 39), 0, 3);
  auto* age = new QHBoxLayout;
  age->addWidget(moon_age_);
  age->addWidget(numbered<QLabel>("Label18", 43));
  age->addStretch();
  results->addLayout(age, 0, 4);
  results->addWidget(numbered<QLabel>("Label21", 40), 1, 3);
  results->addWidget(phase_, 1, 4);
  // Covers rows 2 to 4 of column 4, below the moon's age and phase and beside the last three sun
  // results.
  results->addWidget(moon_picture_, 2, 4, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
  results->setColumnStretch(5, 1);

  auto* calculate = numbered<QPushButton>("Command1", 41);
  calculate->setAutoDefault(false);
  // Edits to the coordinates, time zone, hour and minute have no signal of their own, so they
  // count only from this click or the next recalculation.
  connect(calculate, &QPushButton::clicked, this, &AstronomyDialog::calculate_astronomy);
  auto* ok = numbered<QPushButton>("Command2", 42);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    // OK sets the shared flag from the clock, not from the check box, so a tick made here applies
    // to this dialog's calculations alone. Closing with Escape skips this line.
    engine_.daylight_flag = clock_.daylight_saving();
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(calculate);
  buttons->addWidget(ok);

  // Setting this layout on the dialog makes it the parent of the widgets in the nested layouts,
  // and so the owner that deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(input);
  layout->addWidget(line);
  layout->addLayout(results);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // Ties the dialog to the size its contents ask for: the user can't resize it, and it adapts when
  // captions change length.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only fills the boxes; the caller has to start the calculation. The index isn't checked and must
// lie between 0 and place_count, as the combo box supplies it. Daylight saving, date and time stay
// as they are.
void AstronomyDialog::show_place(int index) {
  const Place& p = places_.places[static_cast<size_t>(index)];
  longitude_degree_->setText(field(p.longitude_degrees));
  longitude_minute_->setText(field(p.longitude_minutes));
  longitude_second_->setText(field(p.longitude_seconds));
  longitude_direction_->setText(QString::fromStdString(p.longitude_direction));
  latitude_degree_->setText(field(p.latitude_degrees));
  latitude_minute_->setText(field(p.latitude_minutes));
  latitude_second_->setText(field(p.latitude_seconds));
  latitude_direction_->setText(QString::fromStdString(p.latitude_direction));
  gmt_difference_->setText(field(p.gmt_difference));
}

void AstronomyDialog::pick_date() {
  const auto typed =
      parse_typed_date(date_->text().toStdString(), *engine_.locale, year_of(engine_.reference_date));
  // Opens on the typed date, or on the reference date if the text is not a valid one. The dv:: is
  // required because the member function of the same name hides the free one.
  const auto chosen = dv::pick_date(this, typed.value_or(engine_.reference_date), clock_, engine_.language);
  // A changed text fires textChanged, which recalculates, so no call is needed here. Cancelling
  // leaves the box alone.
  if (chosen) date_->setText(QString::fromStdString(date_box_text(*chosen, *engine_.locale)));
}

void AstronomyDialog::calculate_astronomy() {
  AstronomyInput in;
  in.longitude_degree = longitude_degree_->text().toStdString();
  in.longitude_minute = longitude_minute_->text().toStdString();
  in.longitude_second = longitude_second_->text().toStdString();
  in.longitude_direction = longitude_direction_->text().toStdString();
  in.latitude_degree = latitude_degree_->text().toStdString();
  in.latitude_minute = latitude_minute_->text().toStdString();
  in.latitude_second = latitude_second_->text().toStdString();
  in.latitude_direction = latitude_direction_->text().toStdString();
  in.gmt_difference = gmt_difference_->text().toStdString();
  in.daylight_saving = daylight_saving_->isChecked();
  in.date = date_->text().toStdString();
  in.hour = hour_->text().toStdString();
  in.minute = minute_->text().toStdString();
  const AstronomyResult result =
      dv::calculate_astronomy(in, *engine_.locale, year_of(engine_.reference_date), engine_.language);
  // Shown even for refused input, and before the message, so the results on screen belong to this
  // attempt and not the last one.
  show_result(result);
  // An empty message is the sign of success; any text means the input was refused.
  if (result.message.empty()) return;
  engine_.prompts.message(result.message, Icon::Critical);
  // Comes after the message, so the user can correct the box at once. Without a matching box the
  // focus stays where it is.
  if (QLineEdit* refused = box_of(result.refused_box)) refused->setFocus();
}

// Links the core's box names to the widgets, so the calculation needs no knowledge of Qt. The
// result is null for None, and the caller must test for it.
QLineEdit* AstronomyDialog::box_of(AstronomyBox box) const {
  switch (box) {
  case AstronomyBox::LongitudeDegree:
    return longitude_degree_;
  case AstronomyBox::LongitudeMinute:
    return longitude_minute_;
  case AstronomyBox::LongitudeSecond:
    return longitude_second_;
  case AstronomyBox::LatitudeDegree:
    return latitude_degree_;
  case AstronomyBox::LatitudeMinute:
    return latitude_minute_;
  case AstronomyBox::LatitudeSecond:
    return latitude_second_;
  case AstronomyBox::Date:
    return date_;
  case AstronomyBox::Hour:
    return hour_;
  case AstronomyBox::Minute:
    return minute_;
  case AstronomyBox::None:
    break;
  }
  return nullptr;
}

void AstronomyDialog::show_result(const AstronomyResult& result) {
  dawn_->setText(QString::fromStdString(result.dawn));
  sunrise_->setText(QString::fromStdString(result.sunrise));
  sunset_->setText(QString::fromStdString(result.sunset));
  dusk_->setText(QString::fromStdString(result.dusk));
  day_length_->setText(QString::fromStdString(result.day_length));
  moon_age_->setText(QString::fromStdString(result.moon_age));
  phase_->setText(QString::fromStdString(result.phase));
  if (result.picture > 0) {
    moon_picture_->setPixmap(QPixmap::fromImage(moon_image(result.picture, kMoonPictureSize)));
  } else {
    // Without this, the moon from an earlier calculation would remain beside a result that has no
    // picture.
    moon_picture_->clear();
  }
}

// Centring waits for the show event, because the final size is not settled in the constructor. The
// base class handles the event first.
void AstronomyDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  move_to_screen_centre(this);
}

} // namespace dv
