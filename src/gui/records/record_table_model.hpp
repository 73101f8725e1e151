#pragma once
// The grid of the record list: the rows of a loaded list in their current order, filtered.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "core/base/locale.hpp"
#include "core/records/record_list.hpp"

namespace dv {

class RecordTableModel : public QAbstractTableModel {
public:
  static constexpr int kColumns = 8;

  explicit RecordTableModel(const LocaleNames& names, QObject* parent = nullptr);

  // The rows and their order (indices into rows); shows those that match the filter.
  void set_rows(const std::vector<RecordRow>* rows, const std::vector<size_t>* order);
  // Lower-case filter text; empty shows every row.
  void set_filter(const std::string& filter_lower);

  // The list row shown at a grid row; nullptr outside the grid.
  const RecordRow* row_at(int grid_row) const;
  // The grid row of a record; -1 when it is not shown.
  int grid_row_of(int record) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  void refilter();

  const LocaleNames& names_;
  const std::vector<RecordRow>* rows_ = nullptr;
  const std::vector<size_t>* order_ = nullptr;
  std::string filter_;
  std::vector<size_t> shown_; // indices into rows, in grid order
};

// Draws the cells of the grid; the colour square stands at the top, beside the first line, as the
// text does.
class RecordCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A record colour value (red + 256 green + 65536 blue) as a QColor.
QColor record_color(int32_t value);

} // namespace dv
