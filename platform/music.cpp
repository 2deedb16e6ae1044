#include "platform/music.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

#include "platform/audio_device.h"
#include "platform/headless.h"

namespace kit {
namespace {

struct MusicState {
    Mix_Music* music = nullptr;
    std::string path;
    bool acquired = false;
    bool headlessPlaying = false;
};

// Never destroyed, so nothing is freed after the mixer is gone at exit.
MusicState& State() {
    static MusicState* state = new MusicState;
    return *state;
}

void Release(MusicState& s) {
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    s.path.clear();
}

}  // namespace

bool Music::Play(const std::string& path, bool loop) {
    MusicState& s = State();
    if (Headless::Active()) {
        std::error_code ec;
        s.path.clear();
        s.headlessPlaying = false;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
            Headless::Record("music-missing", path);
            return false;
        }
        s.path = path;
        s.headlessPlaying = true;
        Headless::Record("music", path);
        return true;
    }
    if (!s.acquired) s.acquired = audio_device::Acquire(audio_device::kMusic);
    if (!s.acquired) return false;
    Release(s);
    // Only a regular file is opened: the mixer's open of a FIFO would wait for a writer for ever.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    s.music = Mix_LoadMUS(path.c_str());
    if (!s.music) return false;
    if (Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) {
        Release(s);
        return false;
    }
    s.path = path;
    return true;
}

void Music::Stop() {
    MusicState& s = State();
    if (Headless::Active()) {
        s.path.clear();
        s.headlessPlaying = false;
        Headless::Record("music-stop", "");
        return;
    }
    Release(s);
}

bool Music::IsPlaying() {
    MusicState& s = State();
    if (Headless::Active()) return s.headlessPlaying;
    return s.music && Mix_PlayingMusic() != 0;
}

std::string Music::CurrentPath() { return State().path; }

void Music::Shutdown() {
    MusicState& s = State();
    Release(s);
    s.headlessPlaying = false;
    if (s.acquired) {
        audio_device::Release(audio_device::kMusic);
        s.acquired = false;
    }
}

}  // namespace kit
