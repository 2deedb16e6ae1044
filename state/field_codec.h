#pragma once
// Little-endian field codecs for the records that are files. Every record is read and written
// field by field at its fixed offsets, gaps included; a read or write outside the buffer throws.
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

// The two directions of one field list. A record that is a file has one template
// Walk(codec, record) naming each field once with its offset; run with a FieldEncoder it writes
// the record, with a FieldDecoder it reads it, so the two directions cannot drift apart.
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
};

struct FieldDecoder {
    FieldReader r;
    void u8(std::size_t at, std::uint8_t& v) { v = r.U8(at); }
    void u16(std::size_t at, std::uint16_t& v) { v = r.U16(at); }
    void u16as8(std::size_t at, std::uint16_t& v) { v = r.U8(at); }
    template <std::size_t N>
    void str(std::size_t at, ShortString<N>& s) {
        r.Str(at, s);
    }
};
