// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QGraphicsScene;
class QPrinter;
class QWidget;

// Printing a drawing's scene. It lives in a module of its own, cable-selector-print, which the
// program loads on the first "Печать…": Qt's print support then stays out of its start-up time and
// memory.

// The scene on the printer's page: across the printable width at the top, or less wide where the
// page is not high enough.
void PaintOnPage(QGraphicsScene& scene, QPrinter& printer);

// Qt's print dialog for an A4 portrait page, then the scene on the printer chosen. Returns whether
// it printed.
bool PrintWithDialog(QGraphicsScene& scene, QWidget* parent);

// The module's entry: PrintWithDialog, by a name the program resolves.
using TPrintScene = bool (*)(QGraphicsScene* scene, QWidget* parent);
inline constexpr char kPrintModuleName[] = "cable-selector-print";
inline constexpr char kPrintSceneEntry[] = "CablePrintScene";
