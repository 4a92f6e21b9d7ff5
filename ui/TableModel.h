// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Document.h"

#include <QAbstractTableModel>

// A table of present/ as a Qt model, for a QTableView: its columns are the headings, its cells the
// texts. An alarm cell is red and bold; figures are right-aligned as the note sets them; in a
// table of groups the group's first cells show in its first row only.
class TTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows table in place of what was shown.
    void SetTable(cable::TTable table);
    const cable::TTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool RightAligned(size_t column) const;

    cable::TTable table_;
};
