// The naval program's generated sounds end and join as a listener expects: every explosion dies
// away to silence before its last sample, and the menu music, which plays in a loop, starts at
// once and runs to its last sample, so that a repeat follows without a gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/data_tree.h"

namespace {

// The samples of a 16-bit mono PCM wave as the generator writes it (a 44-byte header); empty
// when the file is missing or of another form.
struct Wave {
    int rate = 0;
    std::vector<int> samples;
};

Wave ReadWave(const std::filesystem::path& path) {
    Wave w;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return w;
    auto u16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16) return w;
    w.rate = static_cast<int>(u16(24) | (u16(26) << 16));
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        w.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(u16(at))));
    return w;
}

int Peak(const std::vector<int>& s, std::size_t from, std::size_t to) {
    int m = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) m = std::max(m, std::abs(s[i]));
    return m;
}

double Rms(const std::vector<int>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i, ++n) sum += double(s[i]) * s[i];
    return n == 0 ? 0 : std::sqrt(sum / n);
}

TEST(NavalSounds, EveryExplosionDiesAwayBeforeItsEnd) {
    SKIP_UNLESS_BUILT({"EFF/BUM_BB.WAV"});
    for (const char* name :
         {"BUM_ART.WAV", "BUM_AV.WAV", "BUM_BB.WAV", "BUM_CR.WAV", "BUM_DE.WAV", "BUM_FRCO.WAV", "BUM_SUB.WAV"}) {
        SCOPED_TRACE(name);
        const Wave w = ReadWave(data_tree::Naval + "/EFF/" + name);
        ASSERT_GT(w.rate, 0);
        const std::size_t n = w.samples.size(), tail = static_cast<std::size_t>(w.rate / 200);  // 5 ms
        ASSERT_GT(n, tail);
        const int peak = Peak(w.samples, 0, n);
        // The last 5 ms at most -46 dB of the peak: below what a player hears as a cut.
        EXPECT_LE(Peak(w.samples, n - tail, n) * 200, peak);
    }
}

TEST(NavalSounds, TheMenuMusicStartsAtOnceAndLoopsWithoutAGap) {
    const std::filesystem::path wav = std::filesystem::path(ENGINE_APPS_DIR).parent_path() / "tools" / "mixSound_1.wav";
    if (!std::filesystem::exists(wav)) GTEST_SKIP() << "not built: " << wav;
    const Wave w = ReadWave(wav);
    ASSERT_GT(w.rate, 0);
    const std::size_t n = w.samples.size(), window = static_cast<std::size_t>(w.rate / 10);  // 100 ms
    ASSERT_GT(n, 10 * window);
    const double body = Rms(w.samples, 0, n);
    // Neither the first nor the last tenth of a second is near silence or faded out: both hold
    // at least a fifth of the music's average loudness.
    EXPECT_GE(Rms(w.samples, 0, window) * 5, body);
    EXPECT_GE(Rms(w.samples, n - window, n) * 5, body);
    // The last sample leads into the first as neighbouring samples do inside the music.
    int largestStep = 0;
    for (std::size_t i = 1; i < n; ++i) largestStep = std::max(largestStep, std::abs(w.samples[i] - w.samples[i - 1]));
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), largestStep);
}

}  // namespace
