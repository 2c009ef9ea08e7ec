// The object inspector's editors for the suite's value types: the three
// currency types shown and parsed in the suite's currency notation, the
// pop-up calculator for float properties, and the design settings that
// steer the currency texts (loaded and saved by MoxLyrDesignAbout).
#pragma once

#include "design/MoxLyrDesignIde.h"

namespace moxlyr {

// The design settings, at their initial values until the registry is read.
constexpr bool DefaultDesignThousandSeparators = false;
constexpr bool DefaultDesignCurrencySymbol = true;
constexpr bool DefaultDesignCalcInFloats = true;
// The currency editors show thousands separators.
extern bool DesignThousandSeparators;
// The currency editors show the currency symbol.
extern bool DesignCurrencySymbol;
// Float properties are edited with the calculator; read when the package
// registers its editors, so a change counts from the next load.
extern bool DesignCalcInFloats;

// The attribute sets of the suite's editors.
inline const ide::TPropertyAttributes CurrencyEditorAttributes{ide::paMultiSelect, ide::paAutoUpdate,
                                                               ide::paRevertable};  // 152
inline const ide::TPropertyAttributes CalcEditorAttributes{ide::paDialog, ide::paMultiSelect,
                                                           ide::paRevertable};  // 140

// TMoxCurrency properties (32-bit fixed point, read and written as
// ordinals). GetValue renders with the design settings (symbol and
// separators) and leaves MoxUseCurrencySymbol as it found it; SetValue
// parses with Str2MoxCurrency, and a text it refuses changes nothing.
class TMoxCurrProperty : public ide::TPropertyEditor {
public:
    static constexpr vcl::Integer EditLimit = 19;
    using TPropertyEditor::TPropertyEditor;

    bool AllEqual() override;
    ide::TPropertyAttributes GetAttributes() override;
    vcl::Integer GetEditLimit() override;
    vcl::String GetValue() override;
    void SetValue(const vcl::String& Value) override;

protected:
    ~TMoxCurrProperty() override = default;
};

// TMoxLongCurrency properties (64-bit fixed point, read and written as
// Int64), as TMoxCurrProperty with Str2MoxLongCurrency.
class TMoxLongCurrProperty : public ide::TPropertyEditor {
public:
    static constexpr vcl::Integer EditLimit = 32;
    using TPropertyEditor::TPropertyEditor;

    bool AllEqual() override;
    ide::TPropertyAttributes GetAttributes() override;
    vcl::Integer GetEditLimit() override;
    vcl::String GetValue() override;
    void SetValue(const vcl::String& Value) override;

protected:
    ~TMoxLongCurrProperty() override = default;
};

// Currency properties (read and written as floats: the value times 10000,
// rounded to an integer, is the amount), as TMoxCurrProperty with
// Str2Currency.
class TMoxCurrencyProperty : public ide::TPropertyEditor {
public:
    static constexpr vcl::Integer EditLimit = 32;
    using TPropertyEditor::TPropertyEditor;

    bool AllEqual() override;
    ide::TPropertyAttributes GetAttributes() override;
    vcl::Integer GetEditLimit() override;
    vcl::String GetValue() override;
    void SetValue(const vcl::String& Value) override;

protected:
    ~TMoxCurrencyProperty() override = default;
};

// Extended, Double and Single properties: the float editor's text, plus a
// "..." button that opens the calculator ("Mox Calc", four decimals) on the
// value; the result is written only when the user confirms it.
class TMoxCalcProperty : public ide::TFloatProperty {
public:
    static constexpr const char* CalcTitle = "Mox Calc";
    static constexpr vcl::Byte CalcDecimals = 4;
    using TFloatProperty::TFloatProperty;

    void Edit() override;
    ide::TPropertyAttributes GetAttributes() override;

protected:
    ~TMoxCalcProperty() override = default;
};

}  // namespace moxlyr
