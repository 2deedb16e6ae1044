#include "screens/screen_pictures.h"

#include <set>

#include "platform/data_path.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/global_config.h"

std::string EditionPictureFolder() {
    return AppFolder + "\\BMP\\MENI" + std::to_string(EditionIndex) + GlobalConfig.PictureFolderSuffix;
}

std::string SharedPictureFolder() { return AppFolder + "\\BMP\\MENI" + GlobalConfig.PictureFolderSuffix; }

kit::Bitmap LoadGamePicture(const std::string& gamePath) { return kit::LoadPicture(kit::DataPath::Resolve(gamePath)); }

void ReportMissingPictureOnce(const kit::FileError& e) {
    static std::set<std::string> told;
    if (told.insert(e.what()).second) throw e;
}

const char* NationPictureName(int nation) {
    switch (nation) {
        case 1: return "\\GOTOVUSA.JPG";
        case 2: return "\\GOTOVGER.JPG";
        case 3: return "\\GOTOVENG.JPG";
        case 4: return "\\GOTOVJAPAN.JPG";
        case 5: return "\\GOTOVCAN.JPG";
        case 6:
        case 7: return "\\GOTOVaus.JPG";
        case 8: return "\\GOTOVitaly.JPG";
        default: return "";
    }
}
