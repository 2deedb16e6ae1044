#pragma once
// Fuzz harnesses of the readers of outside data. Each harness writes the bytes it is given where
// its reader looks for them (a data folder of its own under the temporary folder), calls the real
// reader, and returns normally when the reader took the bytes or refused them with one of its own
// clear errors: kit::FileError, the checked arrays' RangeError, or a message box (recorded, since
// the harnesses run headless). Anything else escapes: another exception, a sanitizer report, a
// crash or a hang is a finding.
//
// The same harnesses are built twice: with libFuzzer, one program per harness (make fuzz), and
// with the project's compiler into one replay program that runs every kept corpus file through
// every harness (make test).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"
#include "state/checked_array.h"

using FuzzHarnessFn = void (*)(const std::uint8_t* data, std::size_t size);

struct FuzzHarness {
    const char* name;
    FuzzHarnessFn run;
};

// Every harness linked into this program, in order of name.
std::vector<FuzzHarness> FuzzHarnesses();

struct FuzzHarnessRegistration {
    FuzzHarnessRegistration(const char* name, FuzzHarnessFn run);
};

// Defines and registers a harness: FUZZ_HARNESS(bmp) { ... data, size ... }
#define FUZZ_HARNESS(name)                                                                          \
    static void FuzzHarness_##name(const std::uint8_t* data, std::size_t size);                     \
    static const FuzzHarnessRegistration fuzzHarnessRegistration_##name(#name, FuzzHarness_##name); \
    static void FuzzHarness_##name(const std::uint8_t* data, std::size_t size)

// Starts one run of a reader: headless with no records, the naval or the space program, and the
// game state cleared unless the reader is the kit's alone.
void BeginFuzzRun(bool space, bool clearGameState = true);

// Writes the bytes as the file a game path names ("\BAZE\TAKT.TXT") in the harnesses' data
// folder, replacing what an earlier run left there.
void WriteGameFile(std::string_view gamePath, const std::uint8_t* data, std::size_t size);
void WriteGameFile(std::string_view gamePath, std::string_view text);

// The real path of a file in the harnesses' data folder.
std::string FuzzDataPath(std::string_view relative);

// Runs the reader, letting only its own clear errors end it quietly.
template <typename Reader>
void AcceptClearErrors(Reader&& reader) {
    try {
        reader();
    } catch (const kit::FileError&) {
    } catch (const RangeError&) {}
}
