#pragma once
// Arrays of the game state keep their declared bounds: [60001..60400], [1..100], [0..25].
// A bad index throws RangeError; the kit's event dispatcher shows it and abandons the handler.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

struct RangeError : std::out_of_range {
    explicit RangeError(const std::string& what) : std::out_of_range(what) {}
};

template <typename T, long Lo, long Hi>
class CheckedArray {
    static_assert(Hi >= Lo, "empty range");

public:
    static constexpr long Low = Lo;
    static constexpr long High = Hi;
    static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

    T& operator[](long i) { return items_[Slot(i)]; }
    const T& operator[](long i) const { return items_[Slot(i)]; }

    static bool InRange(long i) { return i >= Lo && i <= Hi; }

    void Fill(const T& v) { items_.fill(v); }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + Count; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + Count; }

private:
    // The check stays small enough to inline into every index; the message is built out of line.
    static std::size_t Slot(long i) {
        if (i < Lo || i > Hi) [[unlikely]]
            OutOfRange(i);
        return static_cast<std::size_t>(i - Lo);
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void OutOfRange(long i) {
        throw RangeError("Range check error: index " + std::to_string(i) + " outside [" + std::to_string(Lo) + ".." +
                         std::to_string(Hi) + "]");
    }
    std::array<T, Count> items_{};
};

// A two-dimensional grid [XLo..XHi, YLo..YHi], indexed grid[x][y] as the game code does.
template <typename T, long XLo, long XHi, long YLo, long YHi>
using CheckedGrid = CheckedArray<CheckedArray<T, YLo, YHi>, XLo, XHi>;
