#include "state/rule_messages.h"

#include "platform/dialogs.h"

// The kit's message box: shown over the active form, or recorded in headless runs; the caller
// goes on either way.
void ShowRuleMessage(const std::string& text) { kit::Dialogs::MessageBox(text); }
