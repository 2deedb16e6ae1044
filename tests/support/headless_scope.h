#pragma once
// Headless recording for one test: headless mode on with no records while the scope lives,
// then the records dropped and the mode back to what it was. Make it a member of a fixture.
#include "platform/headless.h"

class HeadlessScope {
public:
    HeadlessScope() : was_(kit::Headless::Active()) {
        kit::Headless::SetActive(true);
        kit::Headless::ClearRecords();
    }
    ~HeadlessScope() {
        kit::Headless::ClearRecords();
        kit::Headless::SetActive(was_);
    }
    HeadlessScope(const HeadlessScope&) = delete;
    HeadlessScope& operator=(const HeadlessScope&) = delete;

private:
    bool was_;
};
