#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/music.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::pair<std::string, std::string>>;

void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A short 8-bit mono PCM WAV at 8 kHz: a square wave of the given number of samples.
void WriteWav(const fs::path& path, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    Put32(out, 36 + samples);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);     // PCM
    Put16(out, 1);     // mono
    Put32(out, 8000);  // samples per second
    Put32(out, 8000);  // bytes per second
    Put16(out, 1);     // block align
    Put16(out, 8);     // bits per sample
    out.write("data", 4);
    Put32(out, samples);
    for (std::uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>((i / 20) % 2 ? 0xC0 : 0x40));
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kit_sound_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        click_ = (dir_ / "CLICK.WAV").string();
        loop_ = (dir_ / "LOOP.WAV").string();
        broken_ = (dir_ / "BROKEN.WAV").string();
        missing_ = (dir_ / "NOT_THERE.WAV").string();
        WriteWav(click_, 400);
        WriteWav(loop_, 4000);
        std::ofstream(broken_) << "RIFF this is no sound at all";
    }
    void TearDown() override {
        kit::Sound::Shutdown();
        kit::Music::Shutdown();
        kit::Headless::SetActive(false);
        kit::Headless::ClearRecords();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    std::string click_, loop_, broken_, missing_;
};

class HeadlessSound : public SoundFiles {
protected:
    void SetUp() override {
        SoundFiles::SetUp();
        kit::Headless::SetActive(true);
        kit::Headless::ClearRecords();
    }
};

TEST_F(HeadlessSound, EffectsAreRecordedInOrderAndTheLastOneIsPlaying) {
    const Uint32 audioBefore = SDL_WasInit(SDL_INIT_AUDIO);
    EXPECT_FALSE(kit::Sound::IsPlaying());

    EXPECT_TRUE(kit::Sound::Play(click_, false));
    EXPECT_TRUE(kit::Sound::IsPlaying());
    EXPECT_TRUE(kit::Sound::Play(loop_, true));
    EXPECT_TRUE(kit::Sound::IsPlaying());
    kit::Sound::Stop();
    EXPECT_FALSE(kit::Sound::IsPlaying());

    const Records expected{{"sound", click_}, {"sound", loop_ + " loop"}, {"sound-stop", ""}};
    EXPECT_EQ(kit::Headless::Records(), expected);
    // Headless runs never touch the sound device.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), audioBefore);
}

TEST_F(HeadlessSound, MissingEffectIsSilentAndEndsThePlayingOne) {
    ASSERT_TRUE(kit::Sound::Play(loop_, true));
    EXPECT_FALSE(kit::Sound::Play(missing_, false));
    EXPECT_FALSE(kit::Sound::IsPlaying());
    EXPECT_FALSE(kit::Sound::Play("", false));

    const Records expected{{"sound", loop_ + " loop"}, {"sound-missing", missing_}, {"sound-missing", ""}};
    EXPECT_EQ(kit::Headless::Records(), expected);
}

TEST_F(HeadlessSound, MusicIsRecordedWithItsPath) {
    EXPECT_TRUE(kit::Music::Play(loop_));
    EXPECT_TRUE(kit::Music::IsPlaying());
    EXPECT_EQ(kit::Music::CurrentPath(), loop_);
    kit::Music::Stop();
    EXPECT_FALSE(kit::Music::IsPlaying());
    EXPECT_EQ(kit::Music::CurrentPath(), "");

    EXPECT_FALSE(kit::Music::Play(missing_));
    EXPECT_FALSE(kit::Music::IsPlaying());
    EXPECT_EQ(kit::Music::CurrentPath(), "");

    const Records expected{{"music", loop_}, {"music-stop", ""}, {"music-missing", missing_}};
    EXPECT_EQ(kit::Headless::Records(), expected);
}

// The real mixer on SDL's dummy audio driver: no sound card needed.
class MixerSound : public SoundFiles {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SoundFiles::SetUp();
    }
};

TEST_F(MixerSound, LoopedEffectPlaysUntilStoppedOrReplaced) {
    ASSERT_TRUE(kit::Sound::Play(loop_, true));
    EXPECT_TRUE(kit::Sound::IsPlaying());
    kit::Sound::Stop();
    EXPECT_FALSE(kit::Sound::IsPlaying());

    // Played again from the cache, then replaced by a short one-shot effect.
    ASSERT_TRUE(kit::Sound::Play(loop_, true));
    EXPECT_TRUE(kit::Sound::Play(click_, false));
    kit::Sound::Stop();
    EXPECT_FALSE(kit::Sound::IsPlaying());
}

TEST_F(MixerSound, MissingOrBrokenEffectIsSilentAndStopsThePlayingOne) {
    for (const std::string& bad : {missing_, broken_, std::string()}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(kit::Sound::Play(loop_, true));
        EXPECT_FALSE(kit::Sound::Play(bad, false));
        EXPECT_FALSE(kit::Sound::IsPlaying());
    }
    // A file that appears later is not held against it.
    WriteWav(missing_, 4000);
    EXPECT_TRUE(kit::Sound::Play(missing_, true));
}

// A FIFO in a sound's place would keep the mixer's open waiting for a writer for ever; it is
// silent, as a missing file is.
TEST_F(MixerSound, AFifoInASoundsPlaceIsSilentWithoutWaitingForAWriter) {
    const std::string fifo = (dir_ / "FIFO.WAV").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(kit::Sound::Play(loop_, true));
    EXPECT_FALSE(kit::Sound::Play(fifo, false));
    EXPECT_FALSE(kit::Sound::IsPlaying());
    EXPECT_FALSE(kit::Music::Play(fifo));
    EXPECT_FALSE(kit::Music::IsPlaying());
}

TEST_F(MixerSound, DeviceOpensAgainAfterShutdown) {
    ASSERT_TRUE(kit::Sound::Play(loop_, true));
    kit::Sound::Shutdown();
    EXPECT_FALSE(kit::Sound::IsPlaying());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_TRUE(kit::Sound::Play(loop_, true));
    EXPECT_TRUE(kit::Sound::IsPlaying());
}

TEST_F(MixerSound, MusicPlaysAndStopsAndIgnoresBadFiles) {
    ASSERT_TRUE(kit::Music::Play(loop_));
    EXPECT_TRUE(kit::Music::IsPlaying());
    EXPECT_EQ(kit::Music::CurrentPath(), loop_);

    // Effects and music share the device; closing one side leaves the other playing.
    ASSERT_TRUE(kit::Sound::Play(click_, true));
    kit::Sound::Shutdown();
    EXPECT_TRUE(kit::Music::IsPlaying());

    kit::Music::Stop();
    EXPECT_FALSE(kit::Music::IsPlaying());
    EXPECT_EQ(kit::Music::CurrentPath(), "");

    for (const std::string& bad : {missing_, broken_, std::string()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(kit::Music::Play(bad));
        EXPECT_FALSE(kit::Music::IsPlaying());
        EXPECT_EQ(kit::Music::CurrentPath(), "");
    }
}

}  // namespace
