#include "gui/ui/frozen_column_table.hpp"

#include <QHeaderView>
#include <QScrollBar>

namespace dv {

FrozenColumnTable::FrozenColumnTable(QWidget* parent) : QTableView(parent), frozen_(new QTableView(this)) {
  frozen_->setObjectName("FrozenColumn");
  // Both views select and show alike, so the frozen cells look like the ones beneath them.
  for (QTableView* view : {static_cast<QTableView*>(this), frozen_}) {
    view->setSelectionBehavior(SelectRows);
    view->setSelectionMode(SingleSelection);
    view->setEditTriggers(NoEditTriggers);
    view->setWordWrap(false);
    view->setAlternatingRowColors(true);
    view->setVerticalScrollMode(ScrollPerPixel);
    view->horizontalHeader()->setHighlightSections(false);
    view->verticalHeader()->hide();
  }
  // Sideways by pixels: by columns, the wide ones would jump out of sight at once.
  setHorizontalScrollMode(ScrollPerPixel);
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->stackUnder(frozen_);

  // What the user does on the frozen column counts as done on the grid.
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, horizontalHeader(),
          &QHeaderView::sectionClicked);
  connect(frozen_, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
  connect(frozen_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);

  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    if (column != 0) return;
    frozen_->setColumnWidth(0, width);
    place_frozen();
  });
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) {
            if (column == 0) setColumnWidth(0, width);
          });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int height) { frozen_->setRowHeight(row, height); });

  QScrollBar* rows = verticalScrollBar();
  QScrollBar* frozen_rows = frozen_->verticalScrollBar();
  connect(rows, &QScrollBar::valueChanged, frozen_rows, &QScrollBar::setValue);
  // Only the user's scrolling on the frozen view leads: its value also changes when its range, still
  // the old one, clips the grid's.
  connect(frozen_rows, &QScrollBar::actionTriggered, this,
          [rows, frozen_rows] { rows->setValue(frozen_rows->sliderPosition()); });
  // The frozen view may take its new range after the grid scrolled.
  connect(frozen_rows, &QScrollBar::rangeChanged, this,
          [rows, frozen_rows] { frozen_rows->setValue(rows->value()); });
}

void FrozenColumnTable::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  frozen_->setModel(model);
  frozen_->setSelectionModel(selectionModel());
  for (int c = 1; c < model->columnCount(); ++c) frozen_->setColumnHidden(c, true);
  frozen_->setColumnWidth(0, columnWidth(0));
  // Connected after both views: their headers have their new rows when this runs.
  connect(model, &QAbstractItemModel::modelReset, this, &FrozenColumnTable::copy_row_heights);
  copy_row_heights();
}

void FrozenColumnTable::copy_row_heights() {
  // Rows new in a reset take the default height of their own view, which the grid's setter leaves.
  QHeaderView* from = verticalHeader();
  QHeaderView* to = frozen_->verticalHeader();
  to->setMinimumSectionSize(from->minimumSectionSize());
  to->setDefaultSectionSize(from->defaultSectionSize());
  for (int r = 0; r < from->count(); ++r)
    if (to->sectionSize(r) != from->sectionSize(r)) to->resizeSection(r, from->sectionSize(r));
}

void FrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Rows a reset has just given are measured first: the scroll range depends on them.
  executeDelayedItemsLayout();
  QScrollBar* sideways = horizontalScrollBar();
  const int x = sideways->value();
  QTableView::scrollTo(index, hint);
  if (index.column() == 0) {
    sideways->setValue(x);
    return;
  }
  const int hidden = columnWidth(0) - visualRect(index).left();
  if (hidden > 0) sideways->setValue(sideways->value() - hidden);
}

void FrozenColumnTable::updateGeometries() {
  QTableView::updateGeometries();
  place_frozen();
}

void FrozenColumnTable::place_frozen() {
  // Over the grid's first column and its header, from the header's top to the viewport's bottom.
  const QRect area = viewport()->geometry();
  const QRect header = horizontalHeader()->geometry();
  frozen_->horizontalHeader()->setFixedHeight(header.height());
  frozen_->setGeometry(area.left(), header.top(), columnWidth(0), area.bottom() - header.top() + 1);
}

} // namespace dv
