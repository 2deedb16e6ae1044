#include "state/rule_messages.h"

#include <cstdio>

#include "platform/headless.h"

// Until the kit's message box lands, a headless run records the text and a normal run writes
// it to the error stream; either way the caller goes on.
void ShowRuleMessage(const std::string& text) {
    if (kit::Headless::Active())
        kit::Headless::Record("message", text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}
