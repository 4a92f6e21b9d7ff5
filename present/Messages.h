// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"

#include <string>
#include <string_view>

namespace cable {

// The message the user sees for a fault, as the window's error box shows it:
//   fkIntegerText  "'<text>' is not a valid integer value"
//   fkRealText     "'<text>' is not a valid floating point value"
//   fkZeroDivide   "Floating point division by zero"
//   fkOverflow     "Floating point overflow"
//   fkInvalidOp    "Invalid floating point operation"
// and for a refused request the Russian sentence naming the limit, e.g. "Стрела провиса должна
// быть меньше высоты подвеса", or the unknown text with the items to choose from:
// "Неизвестный тип кабеля: «AKMb». Выберите один из: АКСа, АКСб, АКМа, АКМб, БКМа, БКМб".
// A NUL byte of a text shows as U+FFFD, so that the message reads whole as a C string, and so does
// each byte that is not UTF-8 (present/Utf8.h), so that the message is UTF-8 whatever was typed.
// Empty for fkNone.
std::string FaultMessage(const TCalcFault& fault);

// The window's message of a calculation note it could not save, naming the file and the system's
// reason: "Не удалось сохранить отчёт в файл «PATH»: REASON".
std::string SaveFailureMessage(std::string_view path, std::string_view reason);

// The window's message of a file it could not open or read, naming the file and the system's
// reason: "Не удалось прочитать файл «PATH»: REASON".
std::string ReadFailureMessage(std::string_view path, std::string_view reason);

} // namespace cable
