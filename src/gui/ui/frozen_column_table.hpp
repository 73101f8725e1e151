#pragma once
// A read-only grid of whole rows whose first column stays in place when the grid scrolls sideways:
// a second view over the left edge shows only that column, with the same model, selection, row
// heights and vertical scroll. The model is expected to change by resets.
#include <QTableView>

namespace dv {

class FrozenColumnTable : public QTableView {
  Q_OBJECT
public:
  explicit FrozenColumnTable(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  // A cell of the first column is brought into view vertically only, as that column is always in
  // sight; other cells are not left under it.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // The view that shows the first column.
  QTableView* frozen() const { return frozen_; }

protected:
  void updateGeometries() override;

private:
  void copy_row_heights();
  void place_frozen();

  QTableView* frozen_;
};

} // namespace dv
