// Lines of blank-separated numbers: the first lines of the bytes (read as the text tables are)
// taken for each count the tables use, and for the 81 numbers of a forces line.
#include <array>

#include "platform/files.h"
#include "state/number_lines.h"
#include "tests/fuzz/harness.h"

FUZZ_HARNESS(number_lines) {
    BeginFuzzRun(false);
    WriteGameFile("LINES.TXT", data, size);
    std::vector<std::string> lines;
    AcceptClearErrors([&] { lines = kit::ReadTextLines(FuzzDataPath("LINES.TXT")); });
    // Each bad line shows a message box; more lines would find nothing new, only cost time.
    if (lines.size() > 16) lines.resize(16);
    for (const std::string& line : lines) {
        AcceptClearErrors([&] {
            CollapseBlanks(line);
            std::array<std::uint16_t, 21> out{};
            for (const std::uint8_t count : {0, 2, 3, 4, 11, 21})
                DajBrojeveIzLinije_OdeljeneSpejsovima(line, count, out);
            std::array<std::uint16_t, 81> all{};
            DajBrojeveIzLinije81(line, std::span<std::uint16_t, 81>(all));
        });
    }
}
