#pragma once
// What one GUI test leaves queued must not run in the next: a modal driver no modal loop took (the test's window
// never opened, say) would run in the next test's window, over the ended test's stack.
#include "TestHooks.h"

#include <gtest/gtest.h>

namespace testsupport {

class DropUntakenModalDrivers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ui::TestHooks::ClearModalDrivers(); }
};

// Each test's queued modal drivers end with it; call once before RUN_ALL_TESTS.
inline void IsolateTests() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropUntakenModalDrivers);
}

}  // namespace testsupport
