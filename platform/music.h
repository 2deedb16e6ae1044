#pragma once
// Background music from a file (MP3 or whatever the mixer can read). Playing always starts the
// piece from the beginning. A missing or unreadable file, or a machine without sound, is silent.
#include <string>

namespace kit {

class Music {
public:
    // Stops what is playing and plays path, looped by default. False when nothing plays.
    static bool Play(const std::string& path, bool loop = true);
    static void Stop();
    static bool IsPlaying();
    // The file last started successfully; empty once stopped.
    static std::string CurrentPath();
    // Frees the loaded music and lets the sound device close; call it before SDL_Quit.
    static void Shutdown();
};

}  // namespace kit
