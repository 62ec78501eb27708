// The reason both programs' failure boxes give: the first failure's, since a later one may
// well come of it.
#include "windows/program_failure.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

std::exception_ptr failureOf(const char* what) {
    return std::make_exception_ptr(std::runtime_error(what));
}

TEST(FirstFailure, KeepsTheFirstReasonAndNoLaterOne) {
    windows::FirstFailure failure;
    EXPECT_FALSE(failure.reason().has_value());
    EXPECT_TRUE(failure.note(failureOf("the window could not be made")));
    EXPECT_FALSE(failure.note(failureOf("its font is gone")));
    EXPECT_FALSE(failure.note(std::make_exception_ptr(42)));
    ASSERT_TRUE(failure.reason().has_value());
    EXPECT_EQ(*failure.reason(), "the window could not be made");
}

} // namespace
