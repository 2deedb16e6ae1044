#pragma once
// Little-endian field codecs for the records that are files. Every record is read and written
// field by field at its fixed offsets, gaps included; a read or write outside the buffer throws.
// A field list may name its fields and say what each may hold: the decoder then notes the first
// field whose value is outside what it allows, and the lister enumerates the fields with their
// names, offsets, widths and values (for a display of a record's contents).
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/short_string.h"

class FieldWriter {
public:
    explicit FieldWriter(std::size_t size) : bytes_(size, 0) {}

    void U8(std::size_t at, std::uint8_t v) {
        Check(at, 1);
        bytes_[at] = v;
    }
    void U16(std::size_t at, std::uint16_t v) {
        Check(at, 2);
        bytes_[at] = static_cast<std::uint8_t>(v);
        bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    void U32(std::size_t at, std::uint32_t v) {
        Check(at, 4);
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void I16(std::size_t at, std::int16_t v) { U16(at, static_cast<std::uint16_t>(v)); }
    void I32(std::size_t at, std::int32_t v) { U32(at, static_cast<std::uint32_t>(v)); }
    template <std::size_t N>
    void Str(std::size_t at, const ShortString<N>& s) {
        Check(at, N + 1);
        s.Store(bytes_.data() + at);
    }
    void Bytes(std::size_t at, const void* src, std::size_t n) {
        Check(at, n);
        std::memcpy(bytes_.data() + at, src, n);
    }

    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Check(std::size_t at, std::size_t n) const {
        if (at + n > bytes_.size())
            throw std::out_of_range("record field at " + std::to_string(at) + " outside " +
                                    std::to_string(bytes_.size()) + " bytes");
    }
    std::vector<std::uint8_t> bytes_;
};

class FieldReader {
public:
    FieldReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    explicit FieldReader(const std::vector<std::uint8_t>& v) : FieldReader(v.data(), v.size()) {}

    std::uint8_t U8(std::size_t at) const {
        Check(at, 1);
        return data_[at];
    }
    std::uint16_t U16(std::size_t at) const {
        Check(at, 2);
        return static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    std::uint32_t U32(std::size_t at) const {
        Check(at, 4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data_[at + i]) << (8 * i);
        return v;
    }
    std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    template <std::size_t N>
    void Str(std::size_t at, ShortString<N>& s) const {
        Check(at, N + 1);
        s.Load(data_ + at);
    }
    void Bytes(std::size_t at, void* dst, std::size_t n) const {
        Check(at, n);
        std::memcpy(dst, data_ + at, n);
    }
    std::size_t Size() const { return size_; }

private:
    void Check(std::size_t at, std::size_t n) const {
        if (at + n > size_)
            throw std::out_of_range("record field at " + std::to_string(at) + " outside " + std::to_string(size_) +
                                    " bytes");
    }
    const std::uint8_t* data_;
    std::size_t size_;
};

// What a field may hold: a range of values, or a rule that says what is wrong with a value (""
// when it is sound). The default allows whatever the field's width holds.
using FieldRule = std::string (*)(long value);
struct FieldCheck {
    long lo = LONG_MIN;
    long hi = LONG_MAX;
    FieldRule rule = nullptr;

    constexpr FieldCheck() = default;
    constexpr FieldCheck(long low, long high) : lo(low), hi(high) {}
    constexpr FieldCheck(FieldRule r) : rule(r) {}  // NOLINT: a rule stands for its check

    // What is wrong with the value, or "".
    std::string Problem(long v) const {
        if (v < lo || v > hi) return "is not " + std::to_string(lo) + ".." + std::to_string(hi);
        return rule != nullptr ? rule(v) : std::string();
    }
};

// One field as a lister sees it: text holds a string field's characters, value its length.
struct FieldValue {
    std::string name;
    std::size_t offset = 0;
    std::size_t width = 0;
    long value = 0;
    std::string text;
};

// A byte that the file holds in a 16-bit field, zero-extended.
inline constexpr FieldCheck ByteInWord{0, 255};

// The two directions of one field list. A record that is a file has one template
// Walk(codec, record) naming each field once with its offset; run with a FieldEncoder it writes
// the record, with a FieldDecoder it reads it, so the two directions cannot drift apart.
//
// A list that names its fields calls the forms with a name and, where the field allows less than
// its width holds, a FieldCheck: c.u8(4, "Heading", u.Heading, {0, 7}).
struct FieldEncoder {
    FieldWriter w;
    void u8(std::size_t at, std::uint8_t v) { w.U8(at, v); }
    void u16(std::size_t at, std::uint16_t v) { w.U16(at, v); }
    // A 16-bit field that the file holds in one byte.
    void u16as8(std::size_t at, std::uint16_t v) { w.U8(at, static_cast<std::uint8_t>(v)); }
    template <std::size_t N>
    void str(std::size_t at, const ShortString<N>& s) {
        w.Str(at, s);
    }

    void u8(std::size_t at, const char*, std::uint8_t v, FieldCheck = {}) { u8(at, v); }
    void u16(std::size_t at, const char*, std::uint16_t v, FieldCheck = {}) { u16(at, v); }
    void u16as8(std::size_t at, const char*, std::uint16_t v, FieldCheck = {}) { u16as8(at, v); }
    // A byte that the file holds in a 16-bit field.
    void u8as16(std::size_t at, const char*, std::uint8_t v, FieldCheck = {}) { w.U16(at, v); }
    template <std::size_t N>
    void str(std::size_t at, const char*, const ShortString<N>& s) {
        w.Str(at, s);
    }
};

// Reads the fields; a named field outside its check is noted in problem (the first one only)
// and read all the same, so a caller decides what a problem means.
struct FieldDecoder {
    explicit FieldDecoder(FieldReader reader) : r(reader) {}
    FieldReader r;
    std::string problem;
    void u8(std::size_t at, std::uint8_t& v) { v = r.U8(at); }
    void u16(std::size_t at, std::uint16_t& v) { v = r.U16(at); }
    void u16as8(std::size_t at, std::uint16_t& v) { v = r.U8(at); }
    template <std::size_t N>
    void str(std::size_t at, ShortString<N>& s) {
        r.Str(at, s);
    }

    void u8(std::size_t at, const char* name, std::uint8_t& v, FieldCheck check = {}) {
        v = r.U8(at);
        Note(at, name, v, check);
    }
    void u16(std::size_t at, const char* name, std::uint16_t& v, FieldCheck check = {}) {
        v = r.U16(at);
        Note(at, name, v, check);
    }
    void u16as8(std::size_t at, const char* name, std::uint16_t& v, FieldCheck check = {}) {
        v = r.U8(at);
        Note(at, name, v, check);
    }
    void u8as16(std::size_t at, const char* name, std::uint8_t& v, FieldCheck check = {}) {
        const std::uint16_t word = r.U16(at);
        v = static_cast<std::uint8_t>(word);
        Note(at, name, word, ByteInWord);
        Note(at, name, word, check);
    }
    // The length byte is at most the capacity.
    template <std::size_t N>
    void str(std::size_t at, const char* name, ShortString<N>& s) {
        r.Str(at, s);
        Note(at, name, s.LengthByte(), FieldCheck{0, static_cast<long>(N)});
    }

private:
    void Note(std::size_t at, const char* name, long v, const FieldCheck& check) {
        if (!problem.empty()) return;
        const std::string wrong = check.Problem(v);
        if (!wrong.empty())
            problem = std::string(name) + " " + std::to_string(v) + " (byte " + std::to_string(at) + ") " + wrong;
    }
};

// Enumerates a named field list over one record: each field's name, offset, width and value.
struct FieldLister {
    std::vector<FieldValue> fields;
    void u8(std::size_t at, const char* name, std::uint8_t v, FieldCheck = {}) { Add(name, at, 1, v); }
    void u16(std::size_t at, const char* name, std::uint16_t v, FieldCheck = {}) { Add(name, at, 2, v); }
    void u16as8(std::size_t at, const char* name, std::uint16_t v, FieldCheck = {}) { Add(name, at, 1, v); }
    void u8as16(std::size_t at, const char* name, std::uint8_t v, FieldCheck = {}) { Add(name, at, 2, v); }
    template <std::size_t N>
    void str(std::size_t at, const char* name, const ShortString<N>& s) {
        fields.push_back({name, at, N + 1, static_cast<long>(s.LengthByte()), s.Str()});
    }

private:
    void Add(const char* name, std::size_t at, std::size_t width, long v) {
        fields.push_back({name, at, width, v, std::to_string(v)});
    }
};
