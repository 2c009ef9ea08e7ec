// The shared test fixture: a shown, active form per test, with the beep
// count, the last handled exception, the dialog log and the keyboard reset.
// The fixture itself lives in this header, so that the library needs no
// test framework and programs can use the input driver without one.
#pragma once

#include "vcl/controls/Forms.h"
#include "vcl/testing/Assertions.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

namespace vcl::testing {

// Resets the input state, the screen (1024 x 768), the beep count, the last
// handled exception, the dialog log and the modal handlers, then makes and
// shows a form.
TForm* CreateTestForm();
// Frees the form and resets the input state again; returns how many modal
// handlers were installed but never used.
int32_t FinishTestForm(TForm*& Form);

// Passes when the last exception Application->HandleException reported is
// an E (or a descendant) whose Message() is Text.
template <class E>
::testing::AssertionResult LastHandledIs(const String& Text)
{
    std::exception_ptr last = LastHandledException();
    if (!last)
        return ::testing::AssertionFailure() << "no exception was handled";
    return ThrowsWithMessage<E>([&] { std::rethrow_exception(last); }, Text);
}

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override { FForm = CreateTestForm(); }
    // A modal handler nobody used is a test failure.
    void TearDown() override
    {
        if (FinishTestForm(FForm) > 0)
            ADD_FAILURE() << "a modal handler was installed but no form was shown modally";
    }

    TForm& GetForm() { return *FForm; }

private:
    TForm* FForm = nullptr;
};

}  // namespace vcl::testing
