#pragma once
// Picture files: BMP (read and written through SDL), JPEG (libjpeg) and PNG (libpng).
// Every loaded picture becomes an XRGB8888 bitmap. A missing, unreadable or broken file raises
// kit::FileError naming the file and the reason; nothing here ends the process.
// Before a reader takes memory for pixels it checks the header's size against a ceiling of
// 4096 x 4096 (no picture of the game is larger) and against what the file's length can hold,
// so a forged header of a few bytes is refused, not tried. A picture whose data would decode
// to nothing (a run-length BMP that paints no pixel, a JPEG scan without data) is refused too,
// and an empty file is refused as empty.
#include <string>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/file_error.h"

namespace kit {

Bitmap LoadBmp(const std::string& path);
void SaveBmp(const Bitmap& bmp, const std::string& path);  // 24 bits per pixel

Bitmap LoadJpeg(const std::string& path);
// quality 1..100 (values outside are clamped).
void SaveJpeg(const Bitmap& bmp, const std::string& path, int quality);

Bitmap LoadPng(const std::string& path);                   // any PNG; alpha is dropped
void SavePng(const Bitmap& bmp, const std::string& path);  // 8-bit RGB

// Loads a BMP, JPEG or PNG. The file's first bytes decide when they are those of one of the
// three; otherwise the extension does (.bmp, .jpg, .jpeg, .png, in any letter case).
Bitmap LoadPicture(const std::string& path);

// The colour that counts as transparent in a picture drawn transparently: its bottom-left
// pixel (white for an empty bitmap).
Color BottomLeftPixel(const Bitmap& bmp);

// A loaded picture, for screens that keep one and draw it later.
class Picture {
public:
    Picture() = default;
    explicit Picture(const std::string& path) { LoadFromFile(path); }

    // Replaces the picture; on an error the old one stays and FileError is raised.
    void LoadFromFile(const std::string& path) { bitmap_ = LoadPicture(path); }

    const Bitmap& GetBitmap() const { return bitmap_; }
    Bitmap& GetBitmap() { return bitmap_; }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    bool Empty() const { return bitmap_.Empty(); }
    Color TransparentColor() const { return BottomLeftPixel(bitmap_); }

private:
    Bitmap bitmap_;
};

}  // namespace kit
