#pragma once
// Small picture files with headers that claim what their bytes do not hold, for the tests of the
// picture readers (and as seeds for their fuzzing): each is a few dozen bytes, and says it is a
// picture of any size asked for.
#include <cstdint>
#include <string>
#include <vector>

namespace forged {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}
inline void Append16Be(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}
inline void Append32Be(Bytes& b, std::uint32_t v) {
    Append16Be(b, v >> 16);
    Append16Be(b, v & 0xFFFF);
}

// BMP compressions.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2;

// A BMP with a 40-byte info header, a grey palette for bitsPerPixel up to 8, and `pixels` as
// its pixel data (which the header's size need not match). Height is as stored: positive for
// bottom-up rows.
inline Bytes Bmp(std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel, std::uint32_t compression,
                 const Bytes& pixels) {
    const std::uint32_t colours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    Bytes b(offset, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, offset + std::uint32_t(pixels.size()));
    Put32(b, 10, offset);
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    Put16(b, 26, 1);
    Put16(b, 28, bitsPerPixel);
    Put32(b, 30, compression);
    Put32(b, 34, std::uint32_t(pixels.size()));
    Put32(b, 46, colours);
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::uint8_t grey = std::uint8_t(colours > 1 ? i * 255 / (colours - 1) : 0);
        b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] = grey;
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// JPEG frame kinds (the start-of-frame marker's last byte).
constexpr std::uint8_t kBaseline = 0xC0, kProgressive = 0xC2, kArithmetic = 0xC9, kArithmeticProgressive = 0xCA;

// A greyscale JPEG: a quantisation table, the frame of the given kind and size, one scan header
// for the whole picture, then `scan` as its coded data and an end marker.
inline Bytes Jpeg(std::uint8_t frame, std::uint16_t width, std::uint16_t height, const Bytes& scan) {
    Bytes b = {0xFF, 0xD8};
    b.insert(b.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});
    b.insert(b.end(), 64, 1);
    b.insert(b.end(), {0xFF, frame, 0x00, 0x0B, 0x08});
    Append16Be(b, height);
    Append16Be(b, width);
    b.insert(b.end(), {0x01, 0x01, 0x11, 0x00});
    const bool progressive = frame == kProgressive || frame == kArithmeticProgressive;
    // A progressive file starts with the DC scan (coefficient 0 only).
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, std::uint8_t(progressive ? 0 : 63), 0x00});
    b.insert(b.end(), scan.begin(), scan.end());
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

// A progressive greyscale JPEG of 8 x 8 pixels made of `scans` copies of its first scan, each
// with the one byte of data that its single block needs: a Huffman table holds one code, the
// bit 0, for "no change", and the rest of the byte is padding.
inline Bytes ManyScanJpeg(int scans) {
    Bytes b = Jpeg(kProgressive, 8, 8, {0x7F});
    Bytes table = {0xFF, 0xC4, 0x00, 0x14, 0x00, 1};
    table.insert(table.end(), 15, 0);
    table.push_back(0x00);
    b.insert(b.begin() + 2, table.begin(), table.end());
    b.resize(b.size() - 2);  // the end marker
    for (int i = 1; i < scans; ++i)
        b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x7F});
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

inline std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline void PngChunk(Bytes& b, const char* type, const Bytes& data) {
    Append32Be(b, std::uint32_t(data.size()));
    const std::size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    Append32Be(b, Crc32(b.data() + start, b.size() - start));
}

// A PNG of 8-bit RGB with correct chunk checksums and `idat` as its (compressed) data.
inline Bytes Png(std::uint32_t width, std::uint32_t height, const Bytes& idat) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Append32Be(ihdr, width);
    Append32Be(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    PngChunk(b, "IHDR", ihdr);
    PngChunk(b, "IDAT", idat);
    PngChunk(b, "IEND", {});
    return b;
}

// A zlib stream of one stored block holding `raw` (at most 65535 bytes), uncompressed.
inline Bytes StoredZlib(const Bytes& raw) {
    Bytes z = {0x78, 0x01, 0x01};
    z.push_back(std::uint8_t(raw.size()));
    z.push_back(std::uint8_t(raw.size() >> 8));
    z.push_back(std::uint8_t(~raw.size()));
    z.push_back(std::uint8_t(~raw.size() >> 8));
    z.insert(z.end(), raw.begin(), raw.end());
    std::uint32_t a = 1, s = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        s = (s + a) % 65521;
    }
    Append32Be(z, (s << 16) | a);
    return z;
}

inline std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace forged
