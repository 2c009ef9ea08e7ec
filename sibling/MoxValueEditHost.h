// What the value part of a typed edit needs of the validated edit that
// shows it. A family's value part (its value, formats, parsing, bounds and
// arithmetic) is written once and serves both the plain edit and its
// data-aware twin; each of the two validated edit bases answers this
// interface in its own way (the data-aware one through its data link).
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

class TMoxValueEditHost {
public:
    // The string image of the value: the window's text taken, and a new
    // text shown (which converts it and redisplays, as the validated edit
    // does).
    virtual vcl::String GetStrValue() = 0;
    virtual void SetStrValue(const vcl::String& Value) = 0;
    // Shows the value: the edit's virtual DisplayText.
    virtual void DisplayText() = 0;

    // The control, as the Sender of the value's events.
    virtual vcl::TObject* ValueSender() = 0;
    virtual bool ValueIsNull() const = 0;
    // The null display of the validated edit (the null text or nothing).
    virtual void ShowNullValue() = 0;
    // Around a value setter that stores a new value: before it, the edit
    // marks its value modified unless it is read-only (the data-aware edit
    // first puts the record into edit mode, which reads the field again and
    // would otherwise undo the new value); after it, the null state ends.
    virtual void ValueChanging() = 0;
    virtual void ValueChanged() = 0;
    virtual bool ValueReadOnly() const = 0;
    virtual bool ValueDesigning() const = 0;
    // Whether the conversion runs inside the exit validation, the only time
    // an unreadable text raises.
    virtual bool ValueExitValidating() const = 0;
    // Takes the focus back after formatting or parsing failed.
    virtual void ValueRefocus() = 0;
    // The width a new edit of the family starts with, and the characters
    // typing may insert.
    virtual void SetValueWidth(vcl::Integer Width) = 0;
    virtual void SetValueChars(const vcl::TSysCharSet& Chars) = 0;

    // Bounds: the edit's BoundsEnabled, its year validation flag (the date
    // edits' BoundsYearEnable) and the report of a violation of Kind (1
    // below, 2 above; 0 records that the value is within its bounds), whose
    // built-in message names the bound by BoundText.
    virtual bool ValueBoundsEnabled() const = 0;
    virtual void SetValueBoundsEnabled(bool Value) = 0;
    virtual bool ValueYearValidation() const = 0;
    virtual void SetValueYearValidation(bool Value) = 0;
    virtual void ReportBoundError(vcl::Byte Kind, const vcl::String& BoundText) = 0;

protected:
    ~TMoxValueEditHost() = default;
};

}  // namespace moxlyr
