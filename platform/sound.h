#pragma once
// The effects channel: one effect at a time, a new one replaces what is playing. A missing or
// unreadable file, or a machine without sound, is silent: nothing plays and nothing is raised.
#include <string>

namespace kit {

class Sound {
public:
    // Stops the playing effect and starts the WAV file at path, once or looped. Returns true when
    // it plays (headless: when the file exists).
    static bool Play(const std::string& path, bool loop = false);
    // Purges the channel.
    static void Stop();
    static bool IsPlaying();
    // Frees the cached effects and lets the sound device close. Safe to call more than once;
    // call it before SDL_Quit.
    static void Shutdown();
};

}  // namespace kit
