#include "screens/mission_picture.h"

#include <string>
#include <vector>

#include "platform/file_error.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/scenario_records.h"

namespace {

constexpr const char* FallbackCode = "B100";
constexpr std::size_t TitleLength = 45;
// The area the picture is centred on.
constexpr int PictureAreaWidth = 800, PictureAreaHeight = 595;

struct PictureEntry {
    std::uint16_t id;
    const char* code;
};

// Scenario id to picture code. Several ids share a picture; some ids name no scenario of the
// naval base and are kept as the table was made.
constexpr PictureEntry PictureCodes[] = {
    {10, "U121"},  {13, "U119"},  {15, "G101"},  {17, "X17"},   {22, "X22"},   {25, "G115"},  {27, "X27"},
    {30, "U106"},  {32, "X32"},   {35, "J108"},  {37, "X37"},   {40, "X46"},   {42, "x42"},   {44, "X44"},
    {46, "X46"},   {48, "X48"},   {50, "U102"},  {52, "X52"},   {54, "X54"},   {56, "X56"},   {58, "X58"},
    {60, "E109"},  {62, "X62"},   {65, "U116"},  {67, "X67"},   {70, "E103"},  {72, "X72"},   {75, "u105"},
    {77, "X77"},   {80, "U112"},  {83, "E104"},  {85, "E108"},  {87, "X87"},   {90, "U118"},  {92, "X92"},
    {95, "J105"},  {97, "X97"},   {102, "X102"}, {105, "G109"}, {107, "G103"}, {110, "U113"}, {112, "G101"},
    {115, "U120"}, {117, "X117"}, {120, "G112"}, {122, "X122"}, {127, "X127"}, {132, "X132"}, {135, "U110"},
    {137, "X92"},  {140, "U100"}, {142, "U103"}, {147, "G106"}, {150, "U108"}, {152, "G101"}, {155, "G104"},
    {158, "X67"},  {160, "U122"}, {162, "G111"}, {165, "G107"}, {167, "G103"}, {170, "G110"}, {172, "J109"},
    {174, "U123"}, {176, "E105"}, {178, "E107"}, {180, "G114"}, {182, "U105"}, {184, "G103"}, {186, "E102"},
    {188, "U120"}, {190, "E102"}, {194, "U124"}, {196, "J108"}, {198, "U123"}, {200, "U121"}, {202, "U123"},
    {204, "U116"}, {206, "X37"},  {208, "J106"}, {210, "J113"}, {212, "J101"}, {214, "U116"}, {216, "X52"},
    {218, "b101"}, {220, "G108"}, {222, "U101"}, {224, "J101"}, {226, "J112"}, {228, "E106"}, {230, "G113"},
    {232, "E101"}, {234, "J106"}, {236, "U124"}, {238, "E112"}, {240, "U103"}, {242, "J103"}, {244, "X77"},
    {246, "G116"}, {248, "G102"}, {250, "U108"}, {252, "E105"}, {320, "U117"}, {340, "X46"},  {360, "E109"},
    {375, "u105"}, {400, "G105"}, {425, "G106"}, {492, "G106"},
};

const char* GameTypePrefix() {
    switch (GameType) {
        case 1: return "DEATH-MATCH: ";
        case 2: return "MISSION: ";
        case 3: return "CAMPAIGN MISSION: ";
        default: return "";
    }
}

}  // namespace

void BriefingPictureCode(std::uint16_t scenarioId, ShortString<4>& code) {
    for (const PictureEntry& e : PictureCodes)
        if (e.id == scenarioId) {
            code = e.code;
            return;
        }
    code = FallbackCode;
}

std::string MissionPicturePath(std::uint16_t scenarioId) {
    ShortString<4> code;
    BriefingPictureCode(scenarioId, code);
    return AppFolder + "\\BMP\\1\\" + code.Str() + ".JPG";
}

const char* const* MissionPictureCodes(int& count) {
    static std::vector<const char*> codes = [] {
        std::vector<const char*> all;
        for (const PictureEntry& e : PictureCodes) {
            bool seen = false;
            for (const char* c : all) seen = seen || std::string(c) == e.code;
            if (!seen) all.push_back(e.code);
        }
        all.push_back(FallbackCode);
        return all;
    }();
    count = static_cast<int>(codes.size());
    return codes.data();
}

TF_JPG::TF_JPG() : kit::Form("F_JPG") {
    Width = 800;
    Height = 600;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Color = kit::colors::Black;
    Font.name = "Arial";

    Label1.Setup(this, "Label1", 121, 2, 544, 20);
    Label1.AutoSize = false;
    Label1.Alignment = kit::Alignment::Center;
    Label1.Font.name = "Arial";
    Label1.Font.size = 12;  // 16 pixels
    Label1.Font.style = kit::fsBold;
    Label1.Font.color = kit::colors::Yellow;
    Label2.Setup(this, "Label2", 353, 585, 120, 14, "CLICK TO CONTINUE");
    Label2.Font.name = "Arial";
    Label2.Font.size = 8;  // 11 pixels
    Label2.Font.style = kit::fsBold;
    Label2.Font.color = kit::colors::Red;

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    // The captions stand on the picture; a click on them is a click on the screen.
    Label1.OnClick = [this] { FormClick(); };
    Label2.OnClick = [this] { FormClick(); };
}

void TF_JPG::FormActivate() { Label1.Caption = (GameTypePrefix() + CurrentMission.Title.Str()).substr(0, TitleLength); }

void TF_JPG::FormPaint() {
    kit::Bitmap picture;
    try {
        picture = LoadGamePicture(MissionPicturePath(ScenarioId));
    } catch (const kit::FileError& e) {
        ReportMissingPictureOnce(e);
        return;
    }
    const int x = (PictureAreaWidth - picture.Width()) / 2, y = (PictureAreaHeight - picture.Height()) / 2;
    Canvas().Draw(x, y, picture);
}

void TF_JPG::FormClick() { Close(); }
