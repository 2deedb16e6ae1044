// The saved-game dialogs: the writer asks for a file in the message form's save dialog, the
// reader in the main menu's open dialog; both stay in the save folder.
#include "screens/saved_games.h"

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/file_error.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "state/global_config.h"
#include "state/saved_game_file.h"

namespace {

// The save folder, made when it is missing so the dialog opens there.
std::string SaveFolder() {
    std::error_code ec;
    std::filesystem::create_directories(GlobalConfig.SaveFolder, ec);
    return GlobalConfig.SaveFolder;
}

}  // namespace

void WriteSaveGame(std::uint16_t turn) {
    if (F70_PORUKA == nullptr) return;
    kit::SaveDialog& dialog = F70_PORUKA->DLsave;
    dialog.InitialDir = SaveFolder();
    dialog.FileName = ProposedSaveName(turn);
    if (!dialog.Execute()) return;
    WriteSaveGameFile(SaveFileNameFor(dialog.FileName), turn);
}

bool ReadSaveGame() {
    if (F2_MENI == nullptr) return false;
    kit::OpenDialog& dialog = F2_MENI->DLload;
    dialog.InitialDir = SaveFolder();
    if (!dialog.Execute()) return false;
    const std::string problem = ReadSaveGameFile(dialog.FileName);
    if (!problem.empty()) {
        kit::Dialogs::MessageBox("This saved game cannot be loaded.\n" + problem, "Load game");
        return false;
    }
    return true;
}
