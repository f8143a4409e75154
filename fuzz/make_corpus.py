#!/usr/bin/env python3
"""Writes the model fuzzer's seed corpus (fuzz/corpus/) from readable operation lists.

FuzzedDataProvider reads integers from the end of the input, one byte per value for the
small ranges used here, so each seed is its byte sequence reversed.
"""
import pathlib

COMPLETE, REFRESH, SHOP, DECAY, SET_HAPPINESS, SET_COINS, WRITE_HAPPINESS, IMAGE, TEXT, \
    NEW_BOARD, DRAW = range(11)
TOP_HAT, SHOES, BIRTHDAY_HAT = range(3)

INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


def seed(value):
    return list(value.to_bytes(8, "big"))


def slot(k):
    """A real slot 0..4 (choice 3), or one of -2..6 (choice 0) for the board's edges."""
    return [3, k] if 0 <= k <= 4 else [0, k + 2]


def edge(index):
    """One of the fuzzer's edge values (ConsumeBool true, then the index)."""
    return [1, index]


def int64(value):
    """Any int64 (ConsumeBool false, then eight bytes holding value - INT64_MIN)."""
    return [0] + list((value - INT64_MIN).to_bytes(8, "big"))


def op(code, *args):
    out = [code]
    for arg in args:
        out += arg
    return out


SEEDS = {
    "complete-every-slot": seed(1) + sum((op(COMPLETE, slot(k)) for k in range(5)), []),
    "refresh-and-bad-slots": seed(2) + op(REFRESH, slot(0)) + op(REFRESH, slot(-1))
    + op(COMPLETE, slot(5)) + op(REFRESH, slot(6)) + op(COMPLETE, slot(-2)),
    "buy-wear-switch": seed(3) + op(SET_COINS, int64(1650)) + op(SHOP, [TOP_HAT])
    + op(SHOP, [SHOES]) + op(SHOP, [BIRTHDAY_HAT]) + op(SHOP, [TOP_HAT]) + op(IMAGE),
    "happiness-extremes": seed(4) + op(SET_HAPPINESS, int64(INT64_MIN)) + op(DECAY, [7])
    + op(SET_HAPPINESS, int64(INT64_MAX)) + op(IMAGE) + op(TEXT)
    + op(WRITE_HAPPINESS, int64(101)) + op(IMAGE) + op(TEXT),
    "coins-at-the-limit": seed(5) + op(SET_COINS, int64(INT64_MAX)) + op(COMPLETE, slot(2))
    + op(SHOP, [BIRTHDAY_HAT]) + op(SET_COINS, int64(INT64_MIN)) + op(SHOP, [SHOES]),
    "mood-bands": seed(6) + op(SET_HAPPINESS, edge(9)) + op(IMAGE) + op(TEXT)
    + op(SET_HAPPINESS, edge(10)) + op(IMAGE) + op(TEXT) + op(SET_HAPPINESS, edge(14))
    + op(IMAGE) + op(TEXT) + op(NEW_BOARD) + op(DRAW),
}

out = pathlib.Path(__file__).resolve().parent / "corpus"
out.mkdir(exist_ok=True)
for name, values in SEEDS.items():
    (out / name).write_bytes(bytes(reversed(values)))
