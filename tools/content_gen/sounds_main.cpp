// Synthesizes a program's sound effects: the naval ones and its menu music (as WAV; the build
// encodes it), or with --space the space program's, which has no music:
//   gen_sounds <EFF folder> <music wav>
//   gen_sounds --space <EFF folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content_gen/parallel_jobs.h"

namespace fs = std::filesystem;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Rate = 22050;
constexpr int MusicRate = 44100;

using Buffer = std::vector<double>;

void WriteWav(const Buffer& b, int rate, const fs::path& path) {
    FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path.string());
    auto put32 = [f](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 255, f);
    };
    auto put16 = [f](std::uint16_t v) {
        std::fputc(v & 255, f);
        std::fputc(v >> 8, f);
    };
    std::uint32_t bytes = std::uint32_t(b.size() * 2);
    std::fputs("RIFF", f);
    put32(36 + bytes);
    std::fputs("WAVEfmt ", f);
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    std::fputs("data", f);
    put32(bytes);
    for (double s : b) put16(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32000))));
    if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path.string());
}

// A small deterministic noise source.
struct Noise {
    std::uint32_t s;
    explicit Noise(std::uint32_t seed) : s(seed * 2654435761u + 1) {}
    double operator()() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 23) - 1.0;
    }
};

// One-pole low-pass whose cutoff may change per sample.
struct LowPass {
    double y = 0;
    double operator()(double x, double cutoff, int rate) {
        double a = 1 - std::exp(-2 * Pi * cutoff / rate);
        y += a * (x - y);
        return y;
    }
};

void Normalize(Buffer& b, double peak) {
    double m = 1e-9;
    for (double s : b) m = std::max(m, std::abs(s));
    for (double& s : b) s *= peak / m;
}

// An explosion: a low thump that drops in pitch under noise whose brightness dies away. Its last
// 40 ms fade to silence, so that whatever is left of the roar ends without a cut.
Buffer Boom(double seconds, double thumpHz, double bright, double decay, std::uint32_t seed, double delay = 0) {
    Buffer b(size_t((seconds + delay) * Rate), 0.0);
    Noise n(seed);
    LowPass lp, lp2;
    double phase = 0;
    constexpr double EndFade = 0.04;
    for (size_t i = size_t(delay * Rate); i < b.size(); ++i) {
        double t = double(i) / Rate - delay;
        double env = (1 - std::exp(-t * 400)) * std::exp(-t / decay) * std::clamp((seconds - t) / EndFade, 0.0, 1.0);
        double cut = 120 + bright * std::exp(-t * 6);
        double noise = lp2(lp(n(), cut, Rate), cut * 1.5, Rate);
        phase += 2 * Pi * thumpHz * (0.55 + 0.45 * std::exp(-t * 8)) / Rate;
        b[i] = noise * env * 3.0 + std::sin(phase) * env * 0.8;
    }
    return b;
}

void MixInto(Buffer& dst, const Buffer& src, double at, double gain) {
    size_t off = size_t(at * Rate);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += src[i] * gain;
}

// Engine: a chugging low pulse with a hull hum, fading in and out; heavier ships run lower.
Buffer Engine(double seconds, double rpmHz, double humHz, double horn, std::uint32_t seed) {
    Buffer b(size_t(seconds * Rate));
    Noise n(seed);
    LowPass lp;
    double ph = 0, hp = 0, hornPh = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / Rate;
        double env = std::min(1.0, t / 0.15) * std::min(1.0, (seconds - t) / 0.3);
        ph += 2 * Pi * rpmHz / Rate;
        hp += 2 * Pi * humHz / Rate;
        double chug = std::pow(0.5 + 0.5 * std::sin(ph), 6);
        double s = lp(n(), 300, Rate) * chug * 2.5 + std::sin(hp) * 0.35 + std::sin(2 * hp) * 0.15;
        if (horn > 0 && t > 0.1 && t < 0.1 + horn) {
            hornPh += 2 * Pi * humHz * 2 / Rate;
            double he = std::min(1.0, (t - 0.1) / 0.05) * std::min(1.0, (0.1 + horn - t) / 0.1);
            s += he * (std::sin(hornPh) + 0.5 * std::sin(2 * hornPh) + 0.3 * std::sin(3 * hornPh)) * 0.4;
        }
        b[i] = s * env;
    }
    return b;
}

Buffer Sonar() {
    Buffer b(size_t(1.4 * Rate));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / Rate;
        double ping = std::sin(2 * Pi * 1180 * t) * std::exp(-t * 5) * std::min(1.0, t * 200);
        double t2 = t - 0.7;
        double echo = t2 > 0 ? std::sin(2 * Pi * 1180 * t2) * std::exp(-t2 * 7) * 0.3 * std::min(1.0, t2 * 200) : 0;
        b[i] = ping + echo;
    }
    return b;
}

Buffer Aircraft() {
    Buffer b(size_t(1.6 * Rate));
    Noise n(5);
    LowPass lp;
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / Rate;
        double f = 96 * (1.08 - 0.16 * (t / 1.6));  // passing by: the pitch falls
        ph += 2 * Pi * f / Rate;
        double saw = std::fmod(ph / (2 * Pi), 1.0) * 2 - 1;
        double prop = 0.6 + 0.4 * std::sin(ph * 0.5);
        double env = std::sin(Pi * t / 1.6);
        b[i] = (saw * 0.5 + lp(n(), 800, Rate) * 1.5) * prop * env;
    }
    return b;
}

Buffer Torpedo() {
    Buffer b(size_t(1.8 * Rate), 0.0);
    Noise n(9);
    LowPass lp;
    for (size_t i = 0; i < size_t(0.9 * Rate); ++i) {
        double t = double(i) / Rate;
        double env = std::min(1.0, t / 0.05) * std::exp(-t * 3);
        double bubble = std::sin(2 * Pi * (300 + 200 * std::sin(t * 60)) * t) * 0.2 * (std::fmod(t * 13, 1.0) < 0.3);
        b[i] = lp(n(), 1500 - 1000 * t, Rate) * env * 2 + bubble * env;
    }
    MixInto(b, Boom(0.9, 50, 500, 0.35, 10), 0.85, 0.7);
    return b;
}

Buffer Sinking() {
    Buffer b(size_t(2.6 * Rate), 0.0);
    Noise n(12), m(13);
    LowPass lp, lp2;
    double creak = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / Rate;
        double env = std::min(1.0, t / 0.2) * std::min(1.0, (2.6 - t) / 0.8);
        double rumble = lp(n(), 90, Rate) * 6;
        double gurgle = 0;
        double k = std::fmod(t * 9 + std::sin(t * 3), 1.0);
        if (k < 0.25) gurgle = std::sin(2 * Pi * (250 + 500 * k) * t) * (0.25 - k) * 2;
        creak += 2 * Pi * (70 + 25 * std::sin(t * 2.1)) / Rate;
        double metal =
            (t > 0.4 && t < 1.4) ? std::sin(creak) * std::sin(creak * 2.02) * 0.35 * std::sin(Pi * (t - 0.4)) : 0;
        b[i] = (rumble + gurgle * 0.6 + metal + lp2(m(), 400, Rate) * 0.6) * env;
    }
    return b;
}

// The looped sound: every part repeats a whole number of times in the loop, and nothing fades.
Buffer Loop() {
    const int n = 2 * Rate;  // two seconds
    Buffer b(n);
    // Periodic noise: noise filtered round the loop twice so its end meets its start.
    Buffer noise(n);
    Noise src(21);
    for (double& s : noise) s = src();
    for (int stage = 0; stage < 2; ++stage) {
        // Two laps round the loop; the second lap's output no longer remembers where it began.
        LowPass lp;
        Buffer out(n);
        for (int k = 0; k < 2 * n; ++k) {
            double y = lp(noise[k % n], 250, Rate);
            if (k >= n) out[k - n] = y;
        }
        noise = out;
    }
    for (int i = 0; i < n; ++i) {
        double t = double(i) / Rate;  // frequencies below are multiples of 0.5 Hz
        double chug = std::pow(0.5 + 0.5 * std::sin(2 * Pi * 9.0 * t), 4);
        b[i] = std::sin(2 * Pi * 55.0 * t) * 0.35 + std::sin(2 * Pi * 110.0 * t) * 0.12 + noise[i] * chug * 4 +
               std::sin(2 * Pi * 82.5 * t) * 0.1 * (0.5 + 0.5 * std::sin(2 * Pi * 0.5 * t));
    }
    return b;
}

Buffer Click() {
    Buffer b(size_t(0.05 * Rate));
    Noise n(3);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / Rate;
        b[i] = (std::sin(2 * Pi * 2200 * t) * 0.6 + n() * 0.4) * std::exp(-t * 180);
    }
    return b;
}

// Eighty seconds of a slow naval march in D minor: drums, bass, brass-like chords and a tune.
// The game plays it in a loop, so it is one: it starts on its first beat, has no ending and no
// fade, and the notes still sounding at its end ring on over its start.
Buffer Music() {
    const double beat = 60.0 / 96;  // 96 beats a minute
    const int bars = 32, beatsPerBar = 4;
    const double total = bars * beatsPerBar * beat;
    Buffer b(size_t(std::lround(total * MusicRate)), 0.0);
    auto midiHz = [](double m) { return 440.0 * std::pow(2.0, (m - 69) / 12); };
    auto note = [&](double start, double len, double hz, double gain, int voice) {
        size_t i0 = size_t(start * MusicRate), n = size_t((len + 0.3) * MusicRate);
        for (size_t k = 0; k < n; ++k) {
            double t = double(k) / MusicRate;
            double env =
                std::min(1.0, t / 0.02) * (t < len ? 1.0 - 0.25 * t / len : (1.0 - 0.25) * std::exp(-(t - len) * 14));
            double ph = 2 * Pi * hz * t, s;
            if (voice == 0)
                s = std::sin(ph) * 0.7 + std::sin(2 * ph) * 0.2;  // bass
            else if (voice == 1)
                s = std::sin(ph) + 0.45 * std::sin(2 * ph) + 0.25 * std::sin(3 * ph) +
                    0.12 * std::sin(4 * ph);  // brass
            else
                s = std::sin(ph + 0.8 * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t * 2) * 0.05) +
                    0.3 * std::sin(3 * ph);  // tune
            b[(i0 + k) % b.size()] += s * env * gain;
        }
    };
    Noise nz(31);
    auto drum = [&](double start, double gain, bool low) {
        size_t i0 = size_t(start * MusicRate), n = size_t(0.35 * MusicRate);
        LowPass lp;
        for (size_t k = 0; k < n; ++k) {
            double t = double(k) / MusicRate;
            double s = low ? std::sin(2 * Pi * (70 - 25 * t) * t) * std::exp(-t * 9)
                           : lp(nz(), 3500, MusicRate) * std::exp(-t * 28) * 1.6;
            b[(i0 + k) % b.size()] += s * gain;
        }
    };
    // i - VI - III - VII, two bars each.
    const int roots[4] = {50, 46, 53, 48};
    const int chords[4][3] = {{62, 65, 69}, {58, 62, 65}, {60, 65, 69}, {60, 64, 67}};
    // The tune, in beats: one phrase per chord pair, varied on the repeats.
    const int tune[4][8] = {{74, 77, 76, 74, 72, 74, 69, 0},
                            {70, 72, 74, 77, 74, 72, 70, 0},
                            {72, 74, 77, 81, 79, 77, 76, 0},
                            {76, 74, 72, 71, 72, 67, 64, 0}};
    const double tuneLen[8] = {1, 0.5, 0.5, 1, 1, 1.5, 2.5, 0};
    for (int bar = 0; bar < bars; ++bar) {
        int c = (bar / 2) % 4;
        double t0 = bar * beatsPerBar * beat;
        int section = bar / 8;  // intro, theme, theme with harmony, theme again
        for (int k = 0; k < 4; ++k) {
            note(t0 + k * beat, beat * 0.8, midiHz(roots[c] - (k % 2 ? 0 : 12)), 0.28, 0);
            drum(t0 + k * beat, k == 0 ? 0.5 : 0.18, k == 0);
            drum(t0 + k * beat + beat * 0.5, 0.10, false);
            if (k == 3) drum(t0 + k * beat + beat * 0.75, 0.12, false);
        }
        if (bar % 2 == 0)
            for (int v = 0; v < 3; ++v) note(t0, beat * 8 * 0.95, midiHz(chords[c][v]), section == 0 ? 0.06 : 0.09, 1);
        if (section >= 1 && bar % 2 == 0) {
            double t = t0;
            for (int i = 0; i < 7; ++i) {
                int m = tune[c][i] + (section == 3 && i % 3 == 2 ? 2 : 0);
                note(t, tuneLen[i] * beat * 0.9, midiHz(m), 0.16, 2);
                if (section == 2) note(t, tuneLen[i] * beat * 0.9, midiHz(m - 3), 0.07, 2);
                t += tuneLen[i] * beat;
            }
        }
    }
    Normalize(b, 0.85);
    return b;
}

// A drive in space: a low hum under a hiss, swelling as the ship gets under way; whine adds the
// rising note of small fast craft.
Buffer Thruster(double seconds, double humHz, double hiss, double whine, std::uint32_t seed) {
    Buffer b(size_t(seconds * Rate));
    Noise n(seed);
    LowPass lp, lp2;
    double ph = 0, wp = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / Rate;
        const double env = std::min(1.0, t / 0.25) * std::min(1.0, (seconds - t) / 0.4);
        ph += 2 * Pi * humHz * (1 + 0.03 * std::sin(t * 7)) / Rate;
        wp += 2 * Pi * (whine * (0.8 + 0.4 * t / seconds)) / Rate;
        const double air = lp2(lp(n(), hiss, Rate), hiss * 1.4, Rate) * 3;
        double s = std::sin(ph) * 0.5 + std::sin(2 * ph) * 0.2 + air;
        if (whine > 0) s += std::sin(wp) * 0.18;
        b[i] = s * env;
    }
    return b;
}

// An energy weapon: pulses sliding down from one pitch to another, each with a short burst.
Buffer Laser(int pulses, double gap, double fromHz, double toHz, double pulse, std::uint32_t seed) {
    Buffer b(size_t((pulses * gap + pulse + 0.1) * Rate), 0.0);
    Noise n(seed);
    for (int p = 0; p < pulses; ++p) {
        double ph = 0;
        const size_t off = size_t(p * gap * Rate);
        for (size_t i = 0; i < size_t(pulse * Rate); ++i) {
            const double t = double(i) / Rate, k = t / pulse;
            ph += 2 * Pi * (fromHz + (toHz - fromHz) * k) / Rate;
            const double env = std::min(1.0, t * 300) * (1 - k) * (1 - k);
            b[off + i] += (std::sin(ph) + 0.35 * std::sin(3 * ph) + 0.15 * n()) * env;
        }
    }
    return b;
}

// A salvo and its hits: the weapon, then the blast on the target after flight seconds.
Buffer Salvo(const Buffer& weapon, double flight, double boomSeconds, double thumpHz, double decay,
             std::uint32_t seed) {
    Buffer b = weapon;
    MixInto(b, Boom(boomSeconds, thumpHz, 2600, decay, seed), flight, 0.9);
    return b;
}

// A ship breaking up: a long roar with crackling secondary blasts.
Buffer BreakUp() {
    Buffer b = Boom(2.4, 40, 1500, 0.8, 31);
    for (int k = 0; k < 5; ++k) MixInto(b, Boom(0.5, 80 + 20 * k, 3000, 0.1, 32 + k), 0.3 + 0.35 * k, 0.5);
    return b;
}

int WriteSpaceEffects(const fs::path& eff) {
    fs::create_directories(eff);
    auto effect = [&eff](const char* name, Buffer b, double peak = 0.8) {
        Normalize(b, peak);
        WriteWav(b, Rate, eff / name);
    };
    std::vector<std::function<void()>> jobs = {
        [&] { effect("ssMovSU.WAV", Thruster(1.3, 70, 350, 0, 41), 0.5); },
        [&] { effect("ssMovEX.WAV", Thruster(1.1, 120, 900, 700, 42), 0.55); },
        [&] { effect("ssMovGB.WAV", Thruster(1.1, 105, 800, 0, 43), 0.6); },
        [&] { effect("ssMovFR.WAV", Thruster(1.3, 90, 700, 0, 44), 0.6); },
        [&] { effect("ssMovDE.WAV", Thruster(1.4, 80, 650, 300, 45), 0.65); },
        [&] { effect("ssMovCR.WAV", Thruster(1.6, 62, 550, 0, 46), 0.7); },
        [&] { effect("ssMovBB.WAV", Thruster(1.9, 46, 420, 0, 47), 0.75); },
        [&] { effect("ssMovMM.WAV", Thruster(2.1, 38, 380, 180, 48), 0.75); },
        [&] { effect("ssMovFT.WAV", Thruster(1.0, 160, 1800, 1100, 49), 0.6); },
        [&] { effect("10ssBumSU.WAV", Salvo(Laser(1, 0.2, 900, 300, 0.35, 51), 0.4, 0.6, 80, 0.14, 61), 0.75); },
        [&] { effect("20ssBumGB.WAV", Salvo(Laser(2, 0.14, 1500, 700, 0.12, 52), 0.35, 0.5, 100, 0.1, 62), 0.75); },
        [&] { effect("25ssBumFR.WAV", Salvo(Laser(3, 0.12, 1300, 600, 0.12, 53), 0.4, 0.6, 90, 0.12, 63), 0.8); },
        [&] { effect("40ssBumDE.WAV", Salvo(Laser(3, 0.1, 1100, 450, 0.14, 54), 0.4, 0.7, 80, 0.16, 64), 0.8); },
        [&] { effect("50ssBumCR.WAV", Salvo(Laser(4, 0.11, 900, 350, 0.18, 55), 0.5, 0.9, 65, 0.22, 65), 0.85); },
        [&] { effect("56ssBumCH.WAV", Salvo(Laser(5, 0.1, 950, 320, 0.2, 56), 0.5, 1.0, 60, 0.25, 66), 0.85); },
        [&] { effect("60ssBumBB.WAV", Salvo(Laser(4, 0.16, 600, 180, 0.3, 57), 0.6, 1.4, 45, 0.4, 67), 0.95); },
        [&] { effect("70ssBumMM.WAV", Salvo(Laser(6, 0.08, 1700, 900, 0.08, 58), 0.5, 1.0, 60, 0.3, 68), 0.85); },
        [&] { effect("80ssBumFT.WAV", Salvo(Laser(6, 0.06, 2200, 1400, 0.05, 59), 0.4, 0.5, 110, 0.1, 69), 0.75); },
        [&] { effect("85ssBumIN.WAV", Salvo(Laser(4, 0.07, 2600, 1200, 0.06, 60), 0.35, 0.6, 90, 0.14, 70), 0.8); },
        [&] { effect("90ssBumAR.WAV", Salvo(Laser(2, 0.2, 700, 250, 0.25, 71), 0.55, 0.8, 70, 0.2, 72), 0.85); },
        [&] { effect("95ssBumAH.WAV", Salvo(Laser(3, 0.2, 500, 150, 0.3, 73), 0.6, 1.2, 50, 0.35, 74), 0.9); },
        [&] { effect("POTOP.WAV", BreakUp(), 0.85); },
        [&] { effect("1CLICK.wav", Click(), 0.5); },
    };
    return gen::RunJobs(jobs, "gen_sounds") ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_sounds <EFF folder> <music wav>\n       gen_sounds --space <EFF folder>\n");
        return 2;
    }
    try {
        if (std::string(argv[1]) == "--space") return WriteSpaceEffects(argv[2]);
        const fs::path eff = argv[1];
        fs::create_directories(eff);
        fs::create_directories(fs::path(argv[2]).parent_path());
        auto effect = [&eff](const char* name, Buffer b, double peak = 0.8) {
            Normalize(b, peak);
            WriteWav(b, Rate, eff / name);
        };
        std::vector<std::function<void()>> jobs = {
            [&] { effect("SIR10.WAV", Engine(1.2, 11, 92, 0, 1), 0.6); },
            [&] { effect("SIR20.WAV", Engine(1.4, 8, 70, 0.5, 2), 0.65); },
            [&] { effect("SIR30.WAV", Engine(1.7, 6, 52, 0.8, 3), 0.7); },
            [&] { effect("SIR_SON.WAV", Sonar(), 0.6); },
            [&] { effect("SIR_AV.WAV", Aircraft(), 0.6); },
            [&] { effect("BUM_FRCO.WAV", Boom(0.45, 110, 2500, 0.09, 4), 0.7); },
            [&] {
                Buffer b = Boom(0.5, 95, 3000, 0.1, 5);
                MixInto(b, Boom(0.5, 95, 3000, 0.1, 6), 0.22, 0.9);
                effect("BUM_DE.WAV", b, 0.8);
            },
            [&] { effect("BUM_CR.WAV", Boom(0.9, 70, 2200, 0.2, 7), 0.85); },
            [&] { effect("BUM_BB.WAV", Boom(1.7, 48, 1800, 0.45, 8), 0.95); },
            [&] {
                Buffer b(size_t(0.7 * Rate));
                for (size_t i = 0; i < b.size(); ++i) {  // a falling whistle, then the bomb
                    double t = double(i) / Rate;
                    b[i] = std::sin(2 * Pi * (1400 * t - 500 * t * t)) * 0.25 * std::min(1.0, t * 8);
                }
                // Long enough for the bomb's roar to die away (five of its decay times).
                MixInto(b, Boom(1.5, 60, 2000, 0.3, 11), 0.65, 1.0);
                effect("BUM_AV.WAV", b, 0.85);
            },
            [&] {
                Buffer b = Boom(0.8, 65, 2000, 0.18, 14);
                MixInto(b, Boom(0.6, 60, 900, 0.2, 15), 0.35, 0.3);  // echo off the shore
                effect("BUM_ART.WAV", b, 0.85);
            },
            [&] { effect("BUM_SUB.WAV", Torpedo(), 0.8); },
            [&] { effect("POTOP.WAV", Sinking(), 0.8); },
            [&] {
                Buffer b = Loop();
                Normalize(b, 0.5);
                WriteWav(b, Rate, eff / "OTPDEO.WAV");
            },
            [&] { effect("1CLICK.wav", Click(), 0.5); },
            [&] { WriteWav(Music(), MusicRate, argv[2]); },
        };
        return gen::RunJobs(jobs, "gen_sounds") ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_sounds: %s\n", e.what());
        return 1;
    }
}
