/*
 * Feeds the record grid from two vectors it only points to: the rows and an order of indices into
 * them. A change of rows or filter ends in refilter(), which rebuilds shown_ inside a model reset,
 * and lookups by grid row then go through shown_. Both vectors must outlive their use here. After
 * either one changes, set_rows() has to run again, because shown_ keeps the indices of the last
 * refilter.
 */
#include "gui/records/record_table_model.hpp"

#include <QColor>
#include <QCoreApplication>
#include <QPixmap>

namespace dv {

namespace {

// The texts are only marked for translation here; headerData() translates them on each request.
// The last column has a header entry but no case in data(), so its cells stay blank.
const char* const kHeaders[RecordTableModel::kColumns] = {
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "Nr."),
    QT_TRANSLATE_NOOP("dv::RecordTableModel",
                      "Textvorschau (nicht immer exakt, v.a. bei monatl. und period. Datensätzen)"),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "Datum"),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "Farbe"),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "Vorl."),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "wie oft"),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "Gruppe"),
    ""};

// The names of the "wie oft" column, translated when shown.
[[maybe_unused]] const char* const kRecurrenceNames[] = {
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "jährlich"), QT_TRANSLATE_NOOP("dv::RecordTableModel", "immer"),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "einmal"),
    QT_TRANSLATE_NOOP("dv::RecordTableModel", "monatlich")};

QString preview_text(const std::string& preview) {
  QString text = QString::fromStdString(preview);
  text.replace("\r\n", "\n");
  return text;
}

} // namespace

// The lowest byte is red. 16711935 = 255 + 0 * 256 + 255 * 65536 gives QColor(255, 0, 255). Bits
// above the lower 24 are masked away.
QColor record_color(int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

RecordTableModel::RecordTableModel(const LocaleNames& names, QObject* parent)
    : QAbstractTableModel(parent), names_(names) {}

void RecordTableModel::set_rows(const std::vector<RecordRow>* rows, const std::vector<size_t>* order) {
  // The reset must open before the pointers change, so that views drop indexes into the old rows.
  // Selection is lost with it; grid_row_of() finds a record's new place.
  beginResetModel();
  rows_ = rows;
  order_ = order;
  refilter();
  endResetModel();
}

void RecordTableModel::set_filter(const std::string& filter_lower) {
  beginResetModel();
  filter_ = filter_lower;
  refilter();
  endResetModel();
}

void RecordTableModel::refilter() {
  shown_.clear();
  // A filter may be set before any rows; the grid is then empty.
  if (!rows_ || !order_) return;
  if (filter_.empty()) {
    shown_ = *order_;
    return;
  }
  // Walks the order, not the rows, so filtering keeps the sorting: with order {2, 0, 1} and row 0
  // not matching, shown_ becomes {2, 1}.
  for (size_t i : *order_)
    if (row_matches_filter((*rows_)[i], names_, filter_)) shown_.push_back(i);
}

const RecordRow* RecordTableModel::row_at(int grid_row) const {
  // Also catches the row -1 of an invalid index, on which data() relies.
  if (grid_row < 0 || grid_row >= static_cast<int>(shown_.size())) return nullptr;
  return &(*rows_)[shown_[static_cast<size_t>(grid_row)]];
}

int RecordTableModel::grid_row_of(int record) const {
  for (size_t r = 0; r < shown_.size(); ++r)
    if ((*rows_)[shown_[r]].record == record) return static_cast<int>(r);
  return -1;
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
  const RecordRow* row = row_at(index.row());
  if (!row) return {};
  const int column = index.column();
  if (role == Qt::DisplayRole) {
    switch (column) {
    case 0:
      return row_number_cell(*row, index.row(), !filter_.empty());
    case 1:
      return preview_text(row->preview);
    case 2:
      return QString::fromStdString(row_date_text(*row, names_));
    case 3:
      // The number is the cell's text; the colour square beside it comes from the decoration role
      // below.
      return row->color;
    case 4:
      return QString::fromStdString(row->lead);
    case 5:
      // The stored name serves as the translation key and is shown unchanged if it has no
      // translation.
      return QCoreApplication::translate("dv::RecordTableModel", row->freq.c_str());
    case 6:
      return QString::fromStdString(row->group);
    default:
      return {};
    }
  }
  if (role == Qt::DecorationRole && column == 3) return record_color(row->color);
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignTop);
  if (role == Qt::ToolTipRole && column == 1) return preview_text(row->preview);
  return {};
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
  if (role == Qt::DisplayRole) return QCoreApplication::translate("dv::RecordTableModel", kHeaders[section]);
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

void RecordCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // The model can align text through a role, but Qt has no such role for the decoration, so it is
  // aligned here.
  option->decorationAlignment = Qt::AlignLeft | Qt::AlignTop;
}

} // namespace dv
