// Assertions shared by the tests of every layer; header only, so that a test
// of the run-time library needs nothing above it.
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <exception>

namespace vcl::testing {

// Passes when Action throws E (or a descendant) whose Message() is Text:
//     EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { f.SetAsString("x"); }, "..."));
template <class E, class F>
::testing::AssertionResult ThrowsWithMessage(F&& Action, const String& Text)
{
    try {
        Action();
    } catch (const E& e) {
        if (e.Message() == Text)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the message was \"" << e.Message() << "\"";
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "another exception was thrown: " << e.what();
    }
    return ::testing::AssertionFailure() << "nothing was thrown";
}

}  // namespace vcl::testing
