#include "screens/screen_pictures.h"

#include <set>

#include "platform/data_path.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/global_config.h"

std::string EditionPictureFolder() {
    // The space program has no editions: its pictures all lie in the one menu folder.
    if (SpaceMode) return SharedPictureFolder();
    return AppFolder + "\\BMP\\MENI" + std::to_string(EditionIndex) + GlobalConfig.PictureFolderSuffix;
}

std::string SharedPictureFolder() { return AppFolder + "\\BMP\\MENI" + GlobalConfig.PictureFolderSuffix; }

kit::Bitmap LoadGamePicture(const std::string& gamePath) { return kit::LoadPicture(kit::DataPath::Resolve(gamePath)); }

void ReportMissingPictureOnce(const kit::FileError& e) {
    static std::set<std::string> told;
    if (told.insert(e.what()).second) throw e;
}

std::optional<kit::Bitmap> TryPicture(const std::string& gamePath, std::vector<kit::FileError>& missing) {
    try {
        return LoadGamePicture(gamePath);
    } catch (const kit::FileError& e) {
        missing.push_back(e);
        return std::nullopt;
    }
}

// The first file not told yet goes to the dispatcher now, the next at a later paint.
void TellMissing(const std::vector<kit::FileError>& missing) {
    for (const kit::FileError& e : missing) ReportMissingPictureOnce(e);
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
