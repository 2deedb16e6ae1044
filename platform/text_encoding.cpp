#include "platform/text_encoding.h"

#include <cstdint>

namespace kit {
namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 where the code page leaves the byte undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char ch : s) {
        char32_t c = ch;
        if (ch >= 0x80 && ch < 0xA0) c = kHigh[ch - 0x80] ? kHigh[ch - 0x80] : char32_t('?');
        PutUtf8(out, c);
    }
    return out;
}

namespace {

// The character at s[i] if a well-formed UTF-8 sequence starts there, with its length in n;
// -1 (and n = 1) otherwise.
long Utf8At(std::string_view s, std::size_t i, std::size_t& n) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    n = 1;
    if (b < 0x80) return b;
    int extra;
    char32_t c, least;
    if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        extra = 1;
        least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        extra = 2;
        least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07;
        extra = 3;
        least = 0x10000;
    } else
        return -1;
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;  // overlong or no character
    n = static_cast<std::size_t>(extra) + 1;
    return static_cast<long>(c);
}

char ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
        const long c = Utf8At(s, i, n);
        out += c < 0 ? '?' : ToCp1252(static_cast<char32_t>(c));
    }
    return out;
}

std::string FileSystemText(std::string_view s) {
    std::string out;
    for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
        const long c = Utf8At(s, i, n);
        out += c < 0 ? s[i] : ToCp1252(static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace kit
