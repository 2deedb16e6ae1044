#pragma once
// A string of fixed capacity as stored in the game's records: one length byte and N characters,
// 8-bit Windows-1252. Characters past the length are kept but not significant.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255, "capacity is one length byte");

public:
    static constexpr std::size_t Capacity = N;
    static constexpr std::size_t StoredSize = N + 1;

    ShortString() = default;
    ShortString(std::string_view s) { Assign(s); }  // NOLINT: assignment from text is the common use

    // Longer text is cut to the capacity, as an assignment to a short string does.
    void Assign(std::string_view s) {
        length_ = static_cast<std::uint8_t>(std::min(s.size(), N));
        std::memcpy(chars_.data(), s.data(), length_);
    }
    ShortString& operator=(std::string_view s) {
        Assign(s);
        return *this;
    }

    std::size_t Length() const { return std::min<std::size_t>(length_, N); }
    bool Empty() const { return Length() == 0; }
    // Sets the length byte alone, as resets do; the characters stay.
    void SetLength(std::uint8_t n) { length_ = n; }
    std::uint8_t LengthByte() const { return length_; }

    std::string Str() const { return std::string(chars_.data(), Length()); }
    std::string_view View() const { return std::string_view(chars_.data(), Length()); }

    // 1-based character access, as the stored form counts.
    char& At(std::size_t i) { return chars_.at(i - 1); }
    char At(std::size_t i) const { return chars_.at(i - 1); }

    // The stored form: length byte then N characters.
    void Store(std::uint8_t* out) const {
        out[0] = length_;
        std::memcpy(out + 1, chars_.data(), N);
    }
    void Load(const std::uint8_t* in) {
        length_ = in[0];
        std::memcpy(chars_.data(), in + 1, N);
    }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> chars_{};
};
