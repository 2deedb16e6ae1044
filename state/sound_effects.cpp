#include "state/sound_effects.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/data_path.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "state/game_state.h"

namespace {

struct CodeSpan {
    int first, last;
    const char* file;
};

constexpr CodeSpan NavalEffects[] = {
    {2, 9, "SIR10.WAV"},       {10, 19, "SIR_SON.WAV"},    {20, 49, "SIR10.WAV"},      {50, 59, "SIR20.WAV"},
    {60, 79, "SIR30.WAV"},     {80, 89, "SIR_AV.WAV"},     {90, 99, "SIR10.WAV"},      {102, 109, "BUM_FRCO.WAV"},
    {110, 119, "BUM_SUB.WAV"}, {120, 130, "BUM_FRCO.WAV"}, {140, 149, "BUM_DE.WAV"},   {150, 159, "BUM_CR.WAV"},
    {160, 169, "BUM_BB.WAV"},  {170, 189, "BUM_AV.WAV"},   {190, 199, "BUM_FRCO.WAV"}, {200, 209, "BUM_ART.WAV"},
    {250, 250, "POTOP.WAV"},   {251, 252, "OTPDEO.WAV"},   {253, 254, "1CLICK.wav"},
};

constexpr CodeSpan SpaceEffects[] = {
    {2, 19, "ssMovSU.WAV"},      {90, 99, "ssMovSU.WAV"},     {20, 24, "ssMovEX.WAV"},     {25, 29, "ssMovGB.WAV"},
    {30, 34, "ssMovFR.WAV"},     {35, 39, "ssMovCR.WAV"},     {50, 59, "ssMovCR.WAV"},     {40, 49, "ssMovDE.WAV"},
    {60, 69, "ssMovBB.WAV"},     {70, 79, "ssMovMM.WAV"},     {80, 89, "ssMovFT.WAV"},     {110, 119, "10ssBumSU.WAV"},
    {125, 129, "20ssBumGB.WAV"}, {130, 134, "25ssBumFR.WAV"}, {135, 139, "60ssBumBB.WAV"}, {160, 169, "60ssBumBB.WAV"},
    {140, 149, "40ssBumDE.WAV"}, {150, 153, "50ssBumCR.WAV"}, {154, 159, "56ssBumCH.WAV"}, {170, 179, "70ssBumMM.WAV"},
    {180, 181, "80ssBumFT.WAV"}, {182, 189, "85ssBumIN.WAV"}, {200, 203, "90ssBumAR.WAV"}, {204, 206, "95ssBumAH.WAV"},
    {250, 250, "POTOP.WAV"},     {253, 254, "1CLICK.wav"},
};

template <std::size_t N>
std::string Lookup(const CodeSpan (&table)[N], int code) {
    for (const CodeSpan& s : table)
        if (code >= s.first && code <= s.last) return s.file;
    return {};
}

// An effect's file is looked for on disk (in whatever case it is stored) until it is found, and
// then kept for the data folder: the effects play often, and the search asks the file system
// about every part of the path.
std::string EffectPath(const std::string& file) {
    static std::string root;
    static std::map<std::string, std::string> found;
    if (root != kit::DataPath::Root()) {
        found.clear();
        root = kit::DataPath::Root();
    }
    if (const auto kept = found.find(file); kept != found.end()) return kept->second;
    std::string path = kit::DataPath::Resolve("\\EFF\\" + file);
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) found.emplace(file, path);
    return path;
}

}  // namespace

std::string EffectFileName(SoundCode code) {
    return SpaceMode ? Lookup(SpaceEffects, code) : Lookup(NavalEffects, code);
}

void PlayEffect(SoundCode code, std::uint8_t /*second*/) {
    const std::string file = EffectFileName(code);
    if (SpaceMode) {
        if (!file.empty()) kit::Sound::Play(EffectPath(file));
        BusyWaitMs(0);
        return;
    }
    if (EffectsBoxTicked) {
        if (code == 251)
            kit::Sound::Play(EffectPath(file), true);
        else if (code == 252)
            kit::Sound::Stop();
        else if (!file.empty())
            kit::Sound::Play(EffectPath(file));
    }
    BusyWaitMs(0);
    // Fire from the air and torpedoes are left to be heard before the game goes on.
    if (GFINALE != 0 && code != 251) {
        if (code >= 170 && code <= 189) BusyWaitMs(250);
        if (code >= 110 && code <= 119) BusyWaitMs(200);
    }
}

void SetMusicEnabled(std::uint8_t flag) {
    MusicEnabled = flag;
    MusicPlaying = 0;
}

void StartMusic() {
    if (SpaceMode) return;
    PlayMusicFile(std::string("\\EFF\\") + MusicFileName);
}

void StartMusicFromOptions(int /*ignored*/) { StartMusic(); }

void PlayMusicFile(const std::string& gamePath) {
    if (!MusicEnabled || !MusicBoxTicked) return;
    MusicPlaying = 1;
    // The kit is silent for a missing or unreadable file, so the handler that asked goes on.
    kit::Music::Play(kit::DataPath::Resolve(gamePath), true);
}

void LoopMusic() {
    if (MusicPlaying && !kit::Music::IsPlaying() && MusicEnabled && MusicBoxTicked)
        kit::Music::Play(kit::DataPath::Resolve(std::string("\\EFF\\") + MusicFileName), true);
}

void ToggleMusic(int flag) {
    if (flag == 0)
        StartMusicFromOptions(0);
    else
        StopMusic();
}

void StopMusic() {
    MusicPlaying = 0;
    kit::Music::Stop();
}
