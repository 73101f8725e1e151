#pragma once
// The astronomy dialog: a place from the list or typed coordinates, a time zone, a date and a time;
// sunrise, sunset, civil twilight, day length, the moon's age and phase and its picture.
#include <QDialog>
#include <string>

#include "core/astro/astronomy_calculation.hpp"
#include "core/astro/places.hpp"
#include "core/base/clock.hpp"
#include "core/engine/state.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dv {

class AstronomyDialog : public QDialog {
  Q_OBJECT
public:
  // Opens on today's date and the clock's hour and minute, at the location of the settings;
  // the places come from "orte.dat" in `data_folder`.
  AstronomyDialog(Engine& engine, const Clock& clock, const std::string& data_folder,
                  QWidget* parent = nullptr);

  // Runs the calculation of the boxes as they are.
  void calculate_astronomy();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void build();
  void show_place(int index);
  void pick_date();
  void show_result(const AstronomyResult& result);
  // The box a refusal is about, to take the focus.
  QLineEdit* box_of(AstronomyBox box) const;

  Engine& engine_;
  const Clock& clock_;
  PlacesTable places_;

  QComboBox* places_box_;
  QLineEdit *longitude_degree_, *longitude_minute_, *longitude_second_, *longitude_direction_;
  QLineEdit *latitude_degree_, *latitude_minute_, *latitude_second_, *latitude_direction_;
  QLineEdit* gmt_difference_;
  QCheckBox* daylight_saving_;
  QLineEdit* date_;
  QLineEdit* hour_;
  QLineEdit* minute_;
  QLineEdit *dawn_, *sunrise_, *sunset_, *dusk_, *day_length_, *moon_age_, *phase_;
  QLabel* moon_picture_;
};

} // namespace dv
