#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the requests of the golden comparison as CSV on standard output.

Usage: generate.py [ROWS] [SEED]   (default 320000 rows, seed 1)

The same ROWS and SEED always give the same bytes. About half the rows are requests a designer
would make (every family, the seven regions, the three terrains, spans and heights of real lines);
the rest are texts as people mistype them, degenerate spans and sags, and values that make the calculation fault: conversion
errors of every input, division by zero, invalid operations and overflow at the first candidate
and further along a walk, blanks, Latin letters, capitals, signs and exponents.
"""
import random
import sys

FAMILIES = ["АКСа", "АКСб", "АКМа", "АКМб", "БКМа", "БКМб"]
TERRAINS = ["открытая местность", "с препятствиями ниже опор", "с препятствиями выше опор"]
ODD_FAMILIES = ["AKMb", "АКМа ", " АКСб", "акмб", "АКМБ", "", "БКМ", "АКСа\t", "X"]
ODD_TERRAINS = ["Открытая местность", "открытая  местность", " открытая местность", "", "лес",
                "с препятствиями выше опор "]
BAD_NUMBERS = ["", "abc", "1,5", "1..5", "--1", "+-1", "inf", "nan", "0x10", "1e", "e5", " ",
               "1 0", "٣", "1e400", "1e-400", "2147483648", "-2147483649", "\"5\"", "5;6"]
ODD_INTEGERS = ["0", "8", "-1", "+3", " 2", "2 ", "007", "2147483647", "-2147483648", "2.0",
                "1e1", "99"]


def number(value, rng):
    """A real as people type it: plain, with trailing zeros, with a sign or an exponent."""
    style = rng.random()
    if style < 0.75:
        text = f"{value:g}"
    elif style < 0.85:
        text = f"{value:.3f}"
    elif style < 0.9:
        text = f"+{value:g}"
    elif style < 0.95:
        text = f"{value:e}"
    else:
        text = f" {value:g} "
    return text


def realistic(rng):
    return {
        "span": number(rng.choice([rng.randint(10, 400), round(rng.uniform(5, 600), 1)]), rng),
        "sag": number(rng.choice([1, 1.5, 2, 3, 0.5, round(rng.uniform(0.2, 6), 2)]), rng),
        "wind_region": str(rng.randint(1, 7)),
        "ice_region": str(rng.randint(1, 7)),
        "family": rng.choice(FAMILIES),
        "fibres": str(rng.choice([rng.randint(1, 150), 4, 6, 7, 16, 32, 33, 36, 37, 72, 73, 96,
                                  97, 144, 145])),
        "terrain": rng.choice(TERRAINS),
        "height": number(rng.choice([rng.randint(5, 40), round(rng.uniform(3, 200), 1)]), rng),
    }


def faulty(rng):
    """Values at the edges: zero, negative, tiny and huge numbers (faults of every kind, at the
    first candidate or further along the walk), texts that do not convert, odd list texts."""
    row = realistic(rng)
    for _ in range(rng.randint(1, 3)):
        column = rng.choice(list(row))
        pick = rng.random()
        if column in ("wind_region", "ice_region", "fibres"):
            row[column] = rng.choice(ODD_INTEGERS + BAD_NUMBERS) if pick < 0.8 else str(
                rng.randint(-10, 300))
        elif column == "family":
            row[column] = rng.choice(ODD_FAMILIES)
        elif column == "terrain":
            row[column] = rng.choice(ODD_TERRAINS)
        else:
            if pick < 0.3:
                row[column] = rng.choice(BAD_NUMBERS)
            elif pick < 0.5:
                row[column] = rng.choice(["0", "-0", "-50", "0.0", "-1e-3", "1e-320"])
            elif pick < 0.8:
                row[column] = f"{rng.uniform(1, 9):.3g}e{rng.randint(-330, 320)}"
            else:
                row[column] = number(rng.uniform(0.001, 5000), rng)
    return row


COLUMNS = ["span", "sag", "wind_region", "ice_region", "family", "fibres", "terrain", "height"]


def quote(field):
    if any(c in field for c in ',"\r\n') or field != field.strip(" \t"):
        return '"' + field.replace('"', '""') + '"'
    return field


def degenerate(rng):
    """A real request with a span or a sag of tiny or extreme magnitude: the cubic degenerates and
    the faults fall at different load cases of the candidate, after some fields are written."""
    row = realistic(rng)
    if rng.random() < 0.5:
        row["span"] = f"{rng.uniform(1, 9):.3g}e{rng.randint(-160, 3)}"
    else:
        row["sag"] = f"{rng.uniform(1, 9):.3g}e{rng.randint(-40, 0)}"
    if rng.random() < 0.3:
        row["height"] = f"{rng.uniform(1, 9):.3g}e{rng.randint(-5, 160)}"
    return row


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 320000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = sys.stdout
    out.write(",".join(COLUMNS) + "\n")
    for _ in range(rows):
        pick = rng.random()
        row = realistic(rng) if pick < 0.5 else faulty(rng) if pick < 0.85 else degenerate(rng)
        out.write(",".join(quote(row[c]) for c in COLUMNS) + "\n")


if __name__ == "__main__":
    main()
