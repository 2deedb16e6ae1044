#pragma once
// The mixer device shared by the effects channel and the music. It opens on first use; when
// it cannot open (no sound card), callers stay silent and the program goes on.

namespace kit::audio_device {

enum User : unsigned { kEffects = 1u, kMusic = 2u };

// Opens the device if nobody has yet; true when it is open. A failed open is not retried.
bool Acquire(User user);
// The device closes once every user has released it; a later Acquire may open it again.
void Release(User user);

}  // namespace kit::audio_device
