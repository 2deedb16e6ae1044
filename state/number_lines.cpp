#include "state/number_lines.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "state/rule_messages.h"

namespace {

// Items between blanks; a quote character (' or ") groups the text up to its partner into the
// item, the quotes themselves dropped.
std::vector<std::string> SplitItems(const std::string& s) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        std::string item;
        while (i < s.size() && s[i] != ' ') {
            const char c = s[i];
            if (c == '"' || c == '\'') {
                const std::size_t close = s.find(c, i + 1);
                const std::size_t end = close == std::string::npos ? s.size() : close;
                item.append(s, i + 1, end - i - 1);
                i = close == std::string::npos ? s.size() : close + 1;
            } else {
                item.push_back(c);
                ++i;
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

// A signed decimal integer that fits 32 bits, with an optional sign.
std::optional<std::int32_t> ParseInteger(const std::string& item) {
    std::string_view v(item);
    bool negative = false;
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    // One sign at most: from_chars would take a second one.
    if (v.empty() || v.front() < '0' || v.front() > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void ReadNumbers(std::string_view line, std::size_t count, std::span<std::uint16_t> out, const char* errorText) {
    if (out.size() < count) throw std::out_of_range("number line: room for fewer numbers than asked");
    const std::vector<std::string> items = SplitItems(CollapseBlanks(line));
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::int32_t> n = i < items.size() ? ParseInteger(items[i]) : std::nullopt;
        if (!n) {
            ShowRuleMessage(errorText);
            return;
        }
        out[i] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(*n) & 0xFFFFu);
    }
}

}  // namespace

std::string CollapseBlanks(std::string_view line) {
    std::string result;
    result.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ' || i == 0 || line[i - 1] != ' ') result.push_back(line[i]);
    }
    return result;
}

void DajBrojeveIzLinije_OdeljeneSpejsovima(std::string_view line, std::uint8_t count, std::span<std::uint16_t> out) {
    ReadNumbers(line, count, out, "error DajBrojeveIzLinije_OdeljeneSpejsovima");
}

void DajBrojeveIzLinije81(std::string_view line, std::span<std::uint16_t, 81> out) {
    ReadNumbers(line, 81, out, "error 81 DajBrojeveIzLinije_OdeljeneSpejsovima");
}
