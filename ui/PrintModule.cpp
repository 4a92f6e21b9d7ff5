// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The module cable-selector-print: the entry the program resolves on the first "Печать…".
#include "ui/PrintDrawing.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool CablePrintScene(QGraphicsScene* scene, QWidget* parent) {
    return PrintWithDialog(*scene, parent);
}

// The entry's type as the program calls it.
static_assert(std::is_same_v<decltype(&CablePrintScene), TPrintScene>);
