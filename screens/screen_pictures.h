#pragma once
// The pictures the screens draw from the data tree, and how a missing one is told: once.
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/file_error.h"

// The screens' picture folder of the running edition: AppFolder + "\BMP\MENI", the edition
// digit and the picture folder suffix ("...\BMP\MENI2"), with no separator at the end; the space
// program, which has no editions, keeps them in the shared folder.
std::string EditionPictureFolder();
// The same folder without the edition digit, shared by every edition ("...\BMP\MENI").
std::string SharedPictureFolder();

// A picture by its game path ("\BMP\MENI2\ZNAK.BMP"), found whatever the case of its letters.
// Raises kit::FileError naming the file when it is missing or unreadable.
kit::Bitmap LoadGamePicture(const std::string& gamePath);

// The picture of a nation's fleet in harbour ("\GOTOVUSA.JPG" ...), behind the briefing, the
// score tables and an aborted mission; empty for a nation without one.
const char* NationPictureName(int nation);

// For a paint abandoned over a missing picture: the first failure for a file goes on to the
// kit's dispatcher, which shows it in a message box; later ones for the same file are swallowed,
// so the screen paints without it instead of raising a box at every repaint.
void ReportMissingPictureOnce(const kit::FileError& e);

// For a paint that draws several pictures: a picture that cannot be loaded is noted in missing
// and the paint goes on without it; TellMissing then tells each noted file once, after the paint.
std::optional<kit::Bitmap> TryPicture(const std::string& gamePath, std::vector<kit::FileError>& missing);
void TellMissing(const std::vector<kit::FileError>& missing);
