#include "screens/screen_pictures.h"

#include <set>

#include "platform/data_path.h"
#include "platform/picture.h"

kit::Bitmap LoadGamePicture(const std::string& gamePath) { return kit::LoadPicture(kit::DataPath::Resolve(gamePath)); }

void ReportMissingPictureOnce(const kit::FileError& e) {
    static std::set<std::string> told;
    if (told.insert(e.what()).second) throw e;
}
