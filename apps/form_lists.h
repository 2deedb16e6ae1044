#pragma once
// Each program creates every form once, in the order of its table (screens/form_table.h); the
// first becomes the main form.
void CreateNavalForms();
void CreateSpaceForms();
