#pragma once
// Each program creates every form once, in its fixed order; the first becomes the main form.
void CreateNavalForms();
void CreateSpaceForms();
