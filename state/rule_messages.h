#pragma once
// The message box through which the game rules report a problem and go on.
#include <string>

void ShowRuleMessage(const std::string& text);
