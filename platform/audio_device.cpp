#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace kit::audio_device {
namespace {

struct DeviceState {
    bool open = false;
    bool failed = false;
    unsigned users = 0;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // MP3 support may be missing from this build of the mixer; WAV effects work without it.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool Acquire(User user) {
    DeviceState& s = State();
    if (!s.open) {
        if (s.failed) return false;
        if (!Open()) {
            s.failed = true;
            return false;
        }
        s.open = true;
    }
    s.users |= user;
    return true;
}

void Release(User user) {
    DeviceState& s = State();
    s.users &= ~static_cast<unsigned>(user);
    if (!s.open || s.users != 0) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

}  // namespace kit::audio_device
