#include "platform/sound.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/audio_device.h"
#include "platform/headless.h"

namespace kit {
namespace {

constexpr int kChannel = 0;

struct SoundState {
    std::map<std::string, Mix_Chunk*> chunks;
    bool acquired = false;
    // Headless only: the effect "plays" until it is stopped or replaced.
    bool headlessPlaying = false;
};

// Never destroyed, so no chunk is freed after the mixer is gone at exit.
SoundState& State() {
    static SoundState* state = new SoundState;
    return *state;
}

bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

Mix_Chunk* Chunk(SoundState& s, const std::string& path) {
    auto it = s.chunks.find(path);
    if (it != s.chunks.end()) return it->second;
    // Failures are not cached: a file put in place later still plays. Only a regular file is
    // opened: the mixer's open of a FIFO would wait for a writer for ever.
    Mix_Chunk* chunk = IsReadableFile(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (chunk) s.chunks.emplace(path, chunk);
    return chunk;
}

}  // namespace

bool Sound::Play(const std::string& path, bool loop) {
    SoundState& s = State();
    if (Headless::Active()) {
        if (!IsReadableFile(path)) {
            s.headlessPlaying = false;
            Headless::Record("sound-missing", path);
            return false;
        }
        s.headlessPlaying = true;
        Headless::Record("sound", loop ? path + " loop" : path);
        return true;
    }
    if (!s.acquired) s.acquired = audio_device::Acquire(audio_device::kEffects);
    if (!s.acquired) return false;
    Mix_HaltChannel(kChannel);
    Mix_Chunk* chunk = Chunk(s, path);
    if (!chunk) return false;
    return Mix_PlayChannel(kChannel, chunk, loop ? -1 : 0) == kChannel;
}

void Sound::Stop() {
    SoundState& s = State();
    if (Headless::Active()) {
        s.headlessPlaying = false;
        Headless::Record("sound-stop", "");
        return;
    }
    if (s.acquired) Mix_HaltChannel(kChannel);
}

bool Sound::IsPlaying() {
    SoundState& s = State();
    if (Headless::Active()) return s.headlessPlaying;
    return s.acquired && Mix_Playing(kChannel) != 0;
}

void Sound::Shutdown() {
    SoundState& s = State();
    s.headlessPlaying = false;
    if (s.acquired) Mix_HaltChannel(kChannel);
    for (auto& [path, chunk] : s.chunks) Mix_FreeChunk(chunk);
    s.chunks.clear();
    if (s.acquired) {
        audio_device::Release(audio_device::kEffects);
        s.acquired = false;
    }
}

}  // namespace kit
