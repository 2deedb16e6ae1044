#pragma once
// The forms of each program, in the order the program creates them, each with the global
// instance it sets and how the loading screen's sizing treats it. The programs' start-up creates
// their forms by walking their table, SizeAllForms sizes them by it, and tests forget them by it,
// so a form is added in one place. Every form is created once per run; the first one created
// becomes the main form.
#include <cstdint>
#include <span>

#include "platform/form.h"

// How SizeAllForms sizes a form for the wanted display size.
enum class FormSizing : std::uint8_t {
    Kept,     // keeps its stored size (the menu sizes itself, the others stay as designed)
    Default,  // SizeFormDefault: no border, 800 x 600, centred
    Screen,   // SizeFormToScreen with the wanted display size
};

struct FormEntry {
    const char* name;      // the global instance's name, "F2_MENI"
    void (*create)();      // creates the form and sets the global to it
    kit::Form* (*form)();  // the form the global points at, or none
    void (*forget)();      // sets the global to none
    FormSizing sizing;
};

// The naval program's forms (19) and the space program's (18), each in creation order.
std::span<const FormEntry> NavalFormTable();
std::span<const FormEntry> SpaceFormTable();
// The table of the program that runs, by SpaceMode.
std::span<const FormEntry> ProgramFormTable();

// Creates every form of the table in its order.
void CreateForms(std::span<const FormEntry> table);
