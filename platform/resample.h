#pragma once
// Separable resampling of bitmaps, good at shrinking: the filter's support widens with the
// shrink factor, so every source pixel contributes and fine patterns average out instead of
// aliasing. Weights are normalised per output pixel (a flat colour stays exactly flat) and
// taps beyond the edge reuse the edge pixel.
#include "platform/bitmap.h"

namespace kit {

enum class ResampleFilter {
    Triangle,  // radius 1: bilinear when growing, a tent average when shrinking
    Lanczos3,  // radius 3: sharper; its overshoot is clamped to 0..255
};

// A new w x h bitmap holding src resampled; w or h <= 0 gives an empty bitmap.
Bitmap Resample(const Bitmap& src, int w, int h, ResampleFilter f);

// Resamples src into the whole of dst, which keeps its size. With an empty src or dst
// nothing changes.
void Stretch(Bitmap& dst, const Bitmap& src, ResampleFilter f);

}  // namespace kit
