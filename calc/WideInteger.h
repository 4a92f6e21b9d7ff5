// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>

// Exact unsigned integers of a few hundred bits and exact binary fractions, for the correct
// rounding of the sag equation's roots (calc/CorrectRounding.cpp): its comparisons of a cube or a
// square against the exact value are made in these.
namespace cable::wide {

[[noreturn]] inline void RaiseOutOfRange() {
    throw std::logic_error("correct rounding: a number beyond its integer arithmetic");
}

// a × b + c + d (which cannot overflow 128 bits): the low 64 bits, the high ones in high.
inline uint64_t MultiplyAdd(uint64_t a, uint64_t b, uint64_t c, uint64_t d, uint64_t& high) {
#if defined(__SIZEOF_INT128__)
    __extension__ using TUint128 = unsigned __int128;
    const TUint128 product = static_cast<TUint128>(a) * b + c + d;
    high = static_cast<uint64_t>(product >> 64);
    return static_cast<uint64_t>(product);
#else
    constexpr uint64_t kLow32 = 0xffffffffu;
    const uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
    uint64_t low = (middle << 32) | (p00 & kLow32);
    high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    for (const uint64_t addend : {c, d}) {
        low += addend;
        high += low < addend ? 1 : 0;
    }
    return low;
#endif
}

// An unsigned integer in 64-bit limbs, least significant first. The widest value formed is a
// cube of a midpoint (3 × 66 bits) aligned with the other side of a comparison: under 260 bits.
class TWide {
public:
    static constexpr int kLimbs = 5;

    TWide() = default;
    explicit TWide(uint64_t v) : limbs_{v}, size_(v != 0 ? 1 : 0) {}

    // The number of significant bits; 0 for zero.
    int BitLength() const {
        return size_ == 0 ? 0
                          : 64 * (size_ - 1) + static_cast<int>(std::bit_width(limbs_[size_ - 1]));
    }

    TWide ShiftedLeft(int bits) const {
        if (size_ == 0 || bits == 0) {
            return *this;
        }
        if (BitLength() + bits > 64 * kLimbs) {
            RaiseOutOfRange();
        }
        const int whole = bits / 64;
        const int part = bits % 64;
        TWide out;
        for (int i = size_ - 1; i >= 0; --i) {
            out.limbs_[i + whole] |= limbs_[i] << part;
            if (part != 0 && limbs_[i] >> (64 - part) != 0) {
                out.limbs_[i + whole + 1] |= limbs_[i] >> (64 - part);
            }
        }
        out.size_ = (out.BitLengthOf(size_ + whole + 1) + 63) / 64;
        return out;
    }

    friend TWide operator+(const TWide& a, const TWide& b) {
        TWide out;
        const int size = std::max(a.size_, b.size_);
        uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            const uint64_t sum = a.limbs_[i] + carry;
            carry = sum < carry ? 1 : 0;
            out.limbs_[i] = sum + b.limbs_[i];
            carry += out.limbs_[i] < sum ? 1 : 0;
        }
        out.size_ = size;
        if (carry != 0) {
            if (size == kLimbs) {
                RaiseOutOfRange();
            }
            out.limbs_[size] = carry;
            out.size_ = size + 1;
        }
        return out;
    }

    friend TWide operator*(const TWide& a, const TWide& b) {
        if (a.size_ == 0 || b.size_ == 0) {
            return TWide();
        }
        if (a.size_ + b.size_ > kLimbs) {
            RaiseOutOfRange();
        }
        TWide out;
        for (int i = 0; i < a.size_; ++i) {
            uint64_t carry = 0;
            for (int j = 0; j < b.size_; ++j) {
                out.limbs_[i + j] =
                    MultiplyAdd(a.limbs_[i], b.limbs_[j], out.limbs_[i + j], carry, carry);
            }
            out.limbs_[i + b.size_] = carry;
        }
        out.size_ = a.size_ + b.size_ - (out.limbs_[a.size_ + b.size_ - 1] == 0 ? 1 : 0);
        return out;
    }

    friend int Compare(const TWide& a, const TWide& b) {
        if (a.size_ != b.size_) {
            return a.size_ < b.size_ ? -1 : 1;
        }
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

private:
    // The bit length of the first limbs (at most kLimbs) of this value.
    int BitLengthOf(int limbs) const {
        for (int i = std::min(limbs, kLimbs) - 1; i >= 0; --i) {
            if (limbs_[i] != 0) {
                return 64 * i + static_cast<int>(std::bit_width(limbs_[i]));
            }
        }
        return 0;
    }

    std::array<uint64_t, kLimbs> limbs_{};
    int size_ = 0; // the limbs in use; the others are 0
};

// Value × 2^Exponent, exactly.
struct TExact {
    TWide Value;
    int Exponent = 0;
};

// a and b with the smaller exponent of the two.
inline void Align(TExact& a, TExact& b) {
    if (a.Exponent > b.Exponent) {
        a.Value = a.Value.ShiftedLeft(a.Exponent - b.Exponent);
        a.Exponent = b.Exponent;
    } else if (b.Exponent > a.Exponent) {
        b.Value = b.Value.ShiftedLeft(b.Exponent - a.Exponent);
        b.Exponent = a.Exponent;
    }
}

inline int Compare(TExact a, TExact b) {
    // Far apart, the leading bits decide (and alignment could overflow).
    const int aTop = a.Value.BitLength() == 0 ? std::numeric_limits<int>::min()
                                              : a.Value.BitLength() + a.Exponent;
    const int bTop = b.Value.BitLength() == 0 ? std::numeric_limits<int>::min()
                                              : b.Value.BitLength() + b.Exponent;
    if (aTop != bTop) {
        return aTop < bTop ? -1 : 1;
    }
    Align(a, b);
    return Compare(a.Value, b.Value);
}

inline TExact operator+(TExact a, TExact b) {
    Align(a, b);
    return {a.Value + b.Value, a.Exponent};
}

inline TExact operator*(const TExact& a, const TExact& b) {
    return {a.Value * b.Value, a.Exponent + b.Exponent};
}

} // namespace cable::wide
