#include "apps/form_lists.h"

#include "screens/form_table.h"

void CreateNavalForms() { CreateForms(NavalFormTable()); }
void CreateSpaceForms() { CreateForms(SpaceFormTable()); }
