#include "state/sound_effects.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/music.h"
#include "state/game_state.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Clock::SetVirtual(true);
        SpaceMode = 0;
        GFINALE = 1;
        EffectsBoxTicked = 1;
        MusicBoxTicked = 1;
    }
    void TearDown() override {
        StopMusic();
        SetMusicEnabled(0);
        kit::Clock::SetVirtual(false);
    }
    // The sounds asked for since the last call: (kind, file name at the end of the path).
    static std::vector<std::pair<std::string, std::string>> Sounds() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [kind, detail] : kit::Headless::Records()) {
            if (kind.rfind("sound", 0) != 0 && kind.rfind("music", 0) != 0) continue;
            const std::size_t slash = detail.find_last_of('/');
            out.emplace_back(kind, slash == std::string::npos ? detail : detail.substr(slash + 1));
        }
        kit::Headless::ClearRecords();
        return out;
    }
    // Milliseconds the effect took on the virtual clock.
    static std::int64_t Timed(SoundCode code) {
        const std::int64_t start = kit::Clock::NowMs();
        PlayEffect(code, 0);
        return kit::Clock::NowMs() - start;
    }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

using Heard = std::vector<std::pair<std::string, std::string>>;

TEST_F(SoundEffectsTest, EffectFileAndPausePerCodeGroup) {
    root_.Write("EFF/BUM_AV.WAV", "RIFF");  // one present file, the rest are missing: both are asked for
    struct Case {
        int code;
        const char* file;
        int pause;
    };
    const Case cases[] = {
        {2, "SIR10.WAV", 0},       {15, "SIR_SON.WAV", 0},    {49, "SIR10.WAV", 0},     {55, "SIR20.WAV", 0},
        {79, "SIR30.WAV", 0},      {80, "SIR_AV.WAV", 0},     {93, "SIR10.WAV", 0},     {102, "BUM_FRCO.WAV", 0},
        {110, "BUM_SUB.WAV", 200}, {119, "BUM_SUB.WAV", 200}, {130, "BUM_FRCO.WAV", 0}, {140, "BUM_DE.WAV", 0},
        {159, "BUM_CR.WAV", 0},    {160, "BUM_BB.WAV", 0},    {170, "BUM_AV.WAV", 250}, {189, "BUM_AV.WAV", 250},
        {195, "BUM_FRCO.WAV", 0},  {209, "BUM_ART.WAV", 0},   {250, "POTOP.WAV", 0},    {253, "1CLICK.wav", 0},
        {254, "1CLICK.wav", 0},
    };
    for (const Case& c : cases) {
        const std::int64_t took = Timed(static_cast<SoundCode>(c.code));
        const Heard heard = Sounds();
        ASSERT_EQ(heard.size(), 1u) << c.code;
        EXPECT_EQ(heard[0].second, c.file) << c.code;
        if (c.pause == 0)
            EXPECT_LT(took, 15) << c.code;
        else {
            EXPECT_GE(took, c.pause - 15) << c.code;
            EXPECT_LE(took, c.pause) << c.code;
        }
    }
    EXPECT_EQ(kit::Headless::Records().size(), 0u);
}

// An effect's file is looked for until it is there, in whatever case it is stored, and looked for
// again under another data folder.
TEST_F(SoundEffectsTest, AnEffectFileIsFoundOnceItIsThereInEveryDataFolder) {
    // The path of the last sound asked for, played or missing.
    auto lastPath = [] {
        std::string path;
        for (const auto& [kind, detail] : kit::Headless::Records())
            if (kind == "sound" || kind == "sound-missing") path = detail;
        kit::Headless::ClearRecords();
        return path;
    };
    PlayEffect(170, 0);
    EXPECT_EQ(lastPath(), (root_.Path() / "EFF" / "BUM_AV.WAV").string());  // asked for as named
    root_.Write("eff/bum_av.wav", "RIFF");
    PlayEffect(170, 0);
    EXPECT_EQ(lastPath(), (root_.Path() / "eff" / "bum_av.wav").string());
    {
        TempDataRoot other;
        other.Write("EFF/Bum_Av.wav", "RIFF");
        PlayEffect(170, 0);
        EXPECT_EQ(lastPath(), (other.Path() / "EFF" / "Bum_Av.wav").string());
    }
    PlayEffect(170, 0);
    EXPECT_EQ(lastPath(), (root_.Path() / "eff" / "bum_av.wav").string());
}

TEST_F(SoundEffectsTest, SilentCodes) {
    for (int code : {0, 1, 100, 101, 131, 139, 210, 249, 255}) {
        EXPECT_EQ(EffectFileName(static_cast<SoundCode>(code)), "") << code;
        PlayEffect(static_cast<SoundCode>(code));
        EXPECT_TRUE(Sounds().empty()) << code;
    }
}

TEST_F(SoundEffectsTest, LoopAndPurge) {
    root_.Write("EFF/OTPDEO.WAV", "RIFF");
    PlayEffect(251);
    PlayEffect(252);
    const Heard heard = Sounds();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(std::string("sound"), std::string("OTPDEO.WAV loop")));
    EXPECT_EQ(heard[1].first, "sound-stop");
}

TEST_F(SoundEffectsTest, UntickedBoxPlaysNothingButKeepsThePauses) {
    EffectsBoxTicked = 0;
    EXPECT_GE(Timed(175), 235);
    EXPECT_GE(Timed(112), 185);
    PlayEffect(253);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundEffectsTest, DeveloperRunHasNoPauses) {
    GFINALE = 0;
    EXPECT_LT(Timed(175), 15);
    EXPECT_LT(Timed(112), 15);
}

TEST_F(SoundEffectsTest, SpaceTableHasNoSwitchNorPauses) {
    SpaceMode = 1;
    EffectsBoxTicked = 0;  // not consulted in space
    const std::pair<int, const char*> cases[] = {
        {2, "ssMovSU.WAV"},     {95, "ssMovSU.WAV"},    {22, "ssMovEX.WAV"},    {37, "ssMovCR.WAV"},
        {55, "ssMovCR.WAV"},    {115, "10ssBumSU.WAV"}, {137, "60ssBumBB.WAV"}, {153, "50ssBumCR.WAV"},
        {154, "56ssBumCH.WAV"}, {175, "70ssBumMM.WAV"}, {181, "80ssBumFT.WAV"}, {182, "85ssBumIN.WAV"},
        {206, "95ssBumAH.WAV"}, {253, "1CLICK.wav"},
    };
    for (auto [code, file] : cases) {
        EXPECT_LT(Timed(static_cast<SoundCode>(code)), 15) << code;
        const Heard heard = Sounds();
        ASSERT_EQ(heard.size(), 1u) << code;
        EXPECT_EQ(heard[0].second, file) << code;
    }
    for (int code : {120, 207, 251, 252}) {
        PlayEffect(static_cast<SoundCode>(code));
        EXPECT_TRUE(Sounds().empty()) << code;
    }
}

TEST_F(SoundEffectsTest, MusicStartToggleStop) {
    root_.Write("EFF/mixSound_1.mp3", "ID3");
    StartMusic();
    EXPECT_TRUE(Sounds().empty());  // not enabled yet
    SetMusicEnabled(1);
    StartMusic();
    EXPECT_EQ(MusicPlaying, 1);
    Heard heard = Sounds();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(std::string("music"), std::string("mixSound_1.mp3")));

    ToggleMusic(0);  // ticking the box again restarts the piece
    heard = Sounds();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().second, "mixSound_1.mp3");

    ToggleMusic(1);
    EXPECT_EQ(MusicPlaying, 0);
    EXPECT_FALSE(kit::Music::IsPlaying());
    heard = Sounds();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().first, "music-stop");

    MusicBoxTicked = 0;
    StartMusic();
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundEffectsTest, MissingMusicFileIsSilentAndTheCallerGoesOn) {
    SetMusicEnabled(1);
    EXPECT_NO_THROW(StartMusic());
    EXPECT_FALSE(kit::Music::IsPlaying());
    const Heard heard = Sounds();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "music-missing");
    SpaceMode = 1;
    StartMusic();
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
