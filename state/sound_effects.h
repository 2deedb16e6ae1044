#pragma once
// Every sound of the game is one PlayEffect call with a sound code: moves by unit type, fire by
// the attacker's type, sinking, a looped sound and its stop, the button click. The naval program
// also plays background music, switched by the options screen.
#include <cstdint>
#include <string>

using SoundCode = std::uint8_t;

// The options screen's two boxes (sound effects, music theme), written by its check boxes; ticked
// until the player clears them. PlayEffect and the music routines read them.
inline std::uint8_t EffectsBoxTicked = 1;
inline std::uint8_t MusicBoxTicked = 1;

// Music state of the naval program.
inline std::uint8_t MusicEnabled = 0;
inline std::uint8_t MusicPlaying = 0;

inline constexpr const char* MusicFileName = "mixSound_1.mp3";

// The effect file of a code in the running program; "" for codes that play nothing.
std::string EffectFileName(SoundCode code);
// Plays the code's effect (the second byte is not used), then the code's pause.
void PlayEffect(SoundCode code, std::uint8_t second = 0);

void SetMusicEnabled(std::uint8_t flag);
// Starts the music from its beginning; the space program has none.
void StartMusic();
void StartMusicFromOptions(int ignored);
// Plays the file when music is enabled and the options box is ticked; a missing file is silent.
void PlayMusicFile(const std::string& gamePath);
// The player's notification: plays the piece again when it stopped while music is on.
void LoopMusic();
// 0 starts the music, anything else stops it.
void ToggleMusic(int flag);
void StopMusic();
