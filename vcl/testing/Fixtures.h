// The shared test fixture: a shown, active form per test, with the beep
// count, the last handled exception, the dialog log and the keyboard reset.
#pragma once

#include "vcl/Forms.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

namespace vcl::testing {

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Frees the form; a modal handler nobody used is a test failure.
    void TearDown() override;

    TForm& GetForm() { return *FForm; }

private:
    TForm* FForm = nullptr;
};

}  // namespace vcl::testing
