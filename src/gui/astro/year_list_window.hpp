#pragma once
// A year box and the list of that year's days: the holiday list and the church-year list.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/base/language.hpp"
#include "core/base/locale.hpp"

class QLineEdit;
class QListWidget;

namespace dv {

class YearListWindow : public QDialog {
  Q_OBJECT
public:
  using ListOfYear = std::function<std::vector<std::string>(int year, const LocaleNames& names)>;

  // The holiday list `Calc1` and the church-year list `Calc2`, opened on `year`, their lines in `language`.
  static YearListWindow* holidays(int year, const LocaleNames& names, Language language,
                                  QWidget* parent = nullptr);
  static YearListWindow* church_year(int year, const LocaleNames& names, Language language,
                                     QWidget* parent = nullptr);

  YearListWindow(const char* object_name, const QString& title, ListOfYear list_of_year, int year,
                 const LocaleNames& names, Language language, QWidget* parent = nullptr);

  QLineEdit* year_box() const { return year_; }

private:
  void fill();

  ListOfYear list_of_year_;
  const LocaleNames& names_;
  Language language_;
  QLineEdit* year_;
  QListWidget* list_;
};

} // namespace dv
