// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TableModel.h"

#include "ui/QtText.h"

#include <QBrush>
#include <QFont>

namespace {

// The red of the warnings.

} // namespace

// The reset brackets the swap so that attached views drop their old rows and columns and read the
// new table whole, rather than asking for cells past its size.
void TTableModel::SetTable(cable::TTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// Only the invisible root has rows; a valid parent has none, as a flat table has no children.
int TTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
}

int TTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Columns.size());
}

bool TTableModel::RightAligned(size_t column) const {
    using S = cable::TTableStyle;
    switch (table_.Style) {
    case S::tsFigures:
    case S::tsWideFigures:
        return true;
    case S::tsSupportLoads: // the case's weight span and its three loads
        // Only the last four columns align right: with 10 columns, column 6 gives 6 + 4 >= 10,
        // true; column 5 gives 9, false.
        return column + 4 >= table_.Columns.size();
    case S::tsTitleBlock:
    case S::tsQuantities:
        break;
    }
    return false;
}

QVariant TTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = static_cast<size_t>(index.row());
    const auto column = static_cast<size_t>(index.column());
    // A row may be shorter than the headings; a cell past its end shows nothing rather than being
    // read out of range.
    if (row >= table_.Rows.size() || column >= table_.Rows[row].size()) {
        return {};
    }
    const cable::TCell& cell = table_.Rows[row][column];
    switch (role) {
    case Qt::DisplayRole:
        // With GroupRows 3 and GroupColumns 2, rows 0, 3 and 6 show their first two cells, while
        // rows 1, 2, 4 and 5 leave them blank; alignment, alarm colour and bold still apply there.
        if (table_.GroupRows > 0 && column < table_.GroupColumns && row % table_.GroupRows != 0) {
            return {}; // shown once, in the group's first row
        }
        return QString::fromStdString(cell.Text);
    case Qt::TextAlignmentRole:
        return static_cast<int>((RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return cell.Alarm ? QVariant(QBrush(kWarningColour)) : QVariant();
    case Qt::FontRole:
        if (cell.Alarm) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only display text is given; any other role, or a negative section, returns an empty variant.
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return {}; // the rows name themselves
    }
    const auto column = static_cast<size_t>(section);
    return column < table_.Columns.size() ? QString::fromStdString(table_.Columns[column])
                                          : QVariant();
}
