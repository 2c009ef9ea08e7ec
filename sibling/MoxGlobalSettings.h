// The suite-wide settings as a component: dropped on a form, it carries
// the look and the keyboard rules of every control of the suite in the form
// file, and sets them when the form is read.
#pragma once

#include "sibling/MoxSettings.h"
#include "sibling/MoxTypes.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// Each property is one setting of MoxSettings.h under its name without the
// "Mox" prefix (TwoDigitYr and TwoDigitCutOff for Mox2DigitYr and
// Mox2DigitCutOff): reading it reads the setting, writing it sets the
// setting at once, for every control of the suite. The defaults are the
// settings' start values, so a form file stores only what differs from
// them, and reading the file sets those settings as it goes. The component
// holds no copy: two of them show the same settings, and the last one
// written wins. The typed controls still set the formatting switches
// (BlankWhenZero to RaiseIPError) to their own properties around each
// formatting call; the published values are what the routines see
// otherwise.
class TMoxGlobalSettings : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;

    explicit TMoxGlobalSettings(vcl::TComponent* AOwner);

    vcl::String GetNullStr() const { return MoxNullStr; }
    void SetNullStr(const vcl::String& Value) { MoxNullStr = Value; }

    // Colours and the flat border.
    vcl::TColor GetROColor() const { return MoxROColor; }
    void SetROColor(vcl::TColor Value) { MoxROColor = Value; }
    vcl::TColor GetRWColor() const { return MoxRWColor; }
    void SetRWColor(vcl::TColor Value) { MoxRWColor = Value; }
    vcl::TColor GetFocusColor() const { return MoxFocusColor; }
    void SetFocusColor(vcl::TColor Value) { MoxFocusColor = Value; }
    vcl::TColor GetDisabledColor() const { return MoxDisabledColor; }
    void SetDisabledColor(vcl::TColor Value) { MoxDisabledColor = Value; }
    vcl::TColor GetBorderFocusColor() const { return MoxBorderFocusColor; }
    void SetBorderFocusColor(vcl::TColor Value) { MoxBorderFocusColor = Value; }
    vcl::TColor GetBorderNonFocusColor() const { return MoxBorderNonFocusColor; }
    void SetBorderNonFocusColor(vcl::TColor Value) { MoxBorderNonFocusColor = Value; }
    vcl::TColor GetPosFontColor() const { return MoxPosFontColor; }
    void SetPosFontColor(vcl::TColor Value) { MoxPosFontColor = Value; }
    vcl::TColor GetNegFontColor() const { return MoxNegFontColor; }
    void SetNegFontColor(vcl::TColor Value) { MoxNegFontColor = Value; }
    vcl::TColor GetCBListColor() const { return MoxCBListColor; }
    void SetCBListColor(vcl::TColor Value) { MoxCBListColor = Value; }
    vcl::TColor GetCBListFontColor() const { return MoxCBListFontColor; }
    void SetCBListFontColor(vcl::TColor Value) { MoxCBListFontColor = Value; }
    vcl::TColor GetCBHighColor() const { return MoxCBHighColor; }
    void SetCBHighColor(vcl::TColor Value) { MoxCBHighColor = Value; }
    vcl::TColor GetCBHighFontColor() const { return MoxCBHighFontColor; }
    void SetCBHighFontColor(vcl::TColor Value) { MoxCBHighFontColor = Value; }
    vcl::Integer GetBorderSize() const { return MoxBorderSize; }
    void SetBorderSize(vcl::Integer Value) { MoxBorderSize = Value; }

    // Navigation keys.
    bool GetEnterAsTab() const { return MoxEnterAsTab; }
    void SetEnterAsTab(bool Value) { MoxEnterAsTab = Value; }
    bool GetESCAsUndo() const { return MoxESCAsUndo; }
    void SetESCAsUndo(bool Value) { MoxESCAsUndo = Value; }
    bool GetArrowsAsTab() const { return MoxArrowsAsTab; }
    void SetArrowsAsTab(bool Value) { MoxArrowsAsTab = Value; }
    bool GetNoTabStopOnReadOnly() const { return MoxNoTabStopOnReadOnly; }
    void SetNoTabStopOnReadOnly(bool Value) { MoxNoTabStopOnReadOnly = Value; }

    // Two-digit years.
    TMox2DigitYr GetTwoDigitYr() const { return Mox2DigitYr; }
    void SetTwoDigitYr(TMox2DigitYr Value) { Mox2DigitYr = Value; }
    vcl::Word GetTwoDigitCutOff() const { return Mox2DigitCutOff; }
    void SetTwoDigitCutOff(vcl::Word Value) { Mox2DigitCutOff = Value; }

    // Formatting and parsing switches.
    bool GetBlankWhenZero() const { return MoxBlankWhenZero; }
    void SetBlankWhenZero(bool Value) { MoxBlankWhenZero = Value; }
    bool GetNumPosSign() const { return MoxNumPosSign; }
    void SetNumPosSign(bool Value) { MoxNumPosSign = Value; }
    bool GetUseCurrencySymbol() const { return MoxUseCurrencySymbol; }
    void SetUseCurrencySymbol(bool Value) { MoxUseCurrencySymbol = Value; }
    TCurrencyFormatType GetCurrencyFormatType() const { return MoxCurrencyFormatType; }
    void SetCurrencyFormatType(TCurrencyFormatType Value) { MoxCurrencyFormatType = Value; }
    TNegativeFormatType GetNegativeFormatType() const { return MoxNegativeFormatType; }
    void SetNegativeFormatType(TNegativeFormatType Value) { MoxNegativeFormatType = Value; }
    bool GetRaiseDateError() const { return MoxRaiseDateError; }
    void SetRaiseDateError(bool Value) { MoxRaiseDateError = Value; }
    bool GetRaiseIPError() const { return MoxRaiseIPError; }
    void SetRaiseIPError(bool Value) { MoxRaiseIPError = Value; }

    // Every setting back to its start value.
    void RestoreDefaults();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxGlobalSettings>& c);

protected:
    ~TMoxGlobalSettings() override = default;
};

}  // namespace moxlyr
