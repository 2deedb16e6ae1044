#include "screens/form_table.h"

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/headquarters.h"
#include "screens/level_nation_text.h"
#include "screens/level_text_space.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/mission_picture.h"
#include "screens/options.h"
#include "screens/scenario_selection.h"
#include "screens/score_mail.h"
#include "screens/score_tables.h"
#include "screens/state_dump.h"
#include "screens/technology.h"
#include "screens/tutorial.h"
#include "space/help_pictures.h"
#include "state/game_state.h"

namespace {

// The entry of the form whose global instance pointer is *Global.
template <auto Global>
constexpr FormEntry Entry(const char* name, FormSizing sizing) {
    return {name, [] { kit::App::CreateForm(*Global); }, []() -> kit::Form* { return *Global; },
            [] { *Global = nullptr; }, sizing};
}

using enum FormSizing;

const FormEntry NavalForms[] = {
    Entry<&F2_MENI>("F2_MENI", Kept),
    Entry<&F0_KARA>("F0_KARA", Kept),
    Entry<&F6_KUPI>("F6_KUPI", Default),
    Entry<&Form1>("Form1", Screen),
    Entry<&Fservis>("Fservis", Kept),
    Entry<&F04_SIDE>("F04_SIDE", Default),
    Entry<&F08_UVOD>("F08_UVOD", Default),
    Entry<&F85_KRAJ>("F85_KRAJ", Default),
    Entry<&F90_FLOTA>("F90_FLOTA", Default),
    Entry<&F70_PORUKA>("F70_PORUKA", Kept),
    Entry<&F95_HQ>("F95_HQ", Default),
    Entry<&F88_SKOR>("F88_SKOR", Default),
    Entry<&F130_tekst_CIN>("F130_tekst_CIN", Default),
    Entry<&FTUTOR>("FTUTOR", Kept),
    Entry<&FSUBMIT>("FSUBMIT", Default),
    Entry<&F_JPG>("F_JPG", Default),
    Entry<&F_TECH>("F_TECH", Default),
    Entry<&f_zavesa>("f_zavesa", Screen),
    Entry<&f97_opcije>("f97_opcije", Default),
};

// The same forms but the backdrop and the options, with the space level text form in the naval
// one's place, and the help picture form last.
const FormEntry SpaceForms[] = {
    Entry<&F2_MENI>("F2_MENI", Kept),        Entry<&F0_KARA>("F0_KARA", Kept),
    Entry<&F6_KUPI>("F6_KUPI", Default),     Entry<&Form1>("Form1", Screen),
    Entry<&Fservis>("Fservis", Kept),        Entry<&F04_SIDE>("F04_SIDE", Default),
    Entry<&F08_UVOD>("F08_UVOD", Default),   Entry<&F85_KRAJ>("F85_KRAJ", Default),
    Entry<&F90_FLOTA>("F90_FLOTA", Default), Entry<&F70_PORUKA>("F70_PORUKA", Kept),
    Entry<&F95_HQ>("F95_HQ", Default),       Entry<&F88_SKOR>("F88_SKOR", Default),
    Entry<&F130_TEKST>("F130_TEKST", Kept),  Entry<&FTUTOR>("FTUTOR", Kept),
    Entry<&FSUBMIT>("FSUBMIT", Default),     Entry<&F_JPG>("F_JPG", Default),
    Entry<&F_TECH>("F_TECH", Default),       Entry<&Fhelp>("Fhelp", Kept),
};

}  // namespace

std::span<const FormEntry> NavalFormTable() { return NavalForms; }
std::span<const FormEntry> SpaceFormTable() { return SpaceForms; }
std::span<const FormEntry> ProgramFormTable() { return SpaceMode ? SpaceFormTable() : NavalFormTable(); }

void CreateForms(std::span<const FormEntry> table) {
    for (const FormEntry& e : table) e.create();
}
