#pragma once

#include "tests/support/Desk.h"
#include "tests/support/Operator.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A test at a desk with a main window. It fails on a box that it has not taken.
class UiTest : public testing::Test, public TDesk {
protected:
    UiTest();
    /// Closes every window, while the members of derived fixtures are still alive.
    void TearDown() override;
};
