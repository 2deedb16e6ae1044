#include "space/text_tables.h"

#include <algorithm>
#include <set>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/rule_messages.h"

std::string TextTablePath(const std::string& gamePath) { return kit::DataPath::Resolve(AppFolder + gamePath); }

std::vector<std::string> ReadTextTable(const std::string& gamePath) {
    return kit::ReadTextLines(TextTablePath(gamePath), TextTableLimit);
}

bool IsTableBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsTableBlank(c)) return false;
    return true;
}

bool ReadTableNumber(std::string_view line, std::size_t& pos, long& value) {
    std::size_t p = pos;
    while (p < line.size() && IsTableBlank(line[p])) ++p;
    const std::size_t start = p;
    long v = 0;
    while (p < line.size() && line[p] >= '0' && line[p] <= '9') {
        v = std::min(v * 10 + (line[p] - '0'), TableNumberTooLarge);
        ++p;
    }
    if (p == start || (p < line.size() && !IsTableBlank(line[p]))) {
        pos = start;
        return false;
    }
    pos = p;
    value = v;
    return true;
}

std::string TableFaultText(const std::string& path, std::size_t firstLine, const std::string& fault,
                           const std::string& outcome, std::size_t badLines) {
    std::string text = path + ": line " + std::to_string(firstLine) + ": " + fault + "; " + outcome;
    if (badLines > 1)
        text += " (and " + std::to_string(badLines - 1) + " more bad line" + (badLines > 2 ? "s" : "") + ")";
    return text + ".";
}

void TellTableFaultOnce(const std::string& gamePath, const std::string& text) {
    static std::set<std::string> told;
    if (told.insert(AppFolder + gamePath).second) ShowRuleMessage(text);
}
