// The design package's own edit: a single-line text edit whose text a
// program reads and writes as an integer, a float, a currency amount, a
// date, a time or a variant. Reading text that does not convert gives 0;
// writing renders the value with the suite's routines, with or without
// thousands separators, floats with DecimalPlaces decimals.
#pragma once

#include "sibling/MoxEdit.h"
#include "vcl/rtl/Variants.h"

namespace moxlyr {

class TMoxSuperEdit : public TMoxLyrEdit {
public:
    using inherited = TMoxLyrEdit;

    static constexpr bool DefaultShowThousandSeparators = false;
    static constexpr vcl::Byte DefaultDecimalPlaces = 2;

    explicit TMoxSuperEdit(vcl::TComponent* AOwner);

    // Published, none of the typed ones stored: the text is the value.
    vcl::Variant GetAsVariant() const;
    void SetAsVariant(const vcl::Variant& Value);
    vcl::Integer GetAsInteger() const;
    void SetAsInteger(vcl::Integer Value);
    vcl::Int64 GetAsInt64() const;
    void SetAsInt64(vcl::Int64 Value);
    vcl::Extended GetAsFloat() const;
    void SetAsFloat(vcl::Extended Value);
    vcl::Currency GetAsCurrency() const;
    void SetAsCurrency(vcl::Currency Value);
    vcl::TDateTime GetAsDate() const;
    void SetAsDate(vcl::TDateTime Value);
    vcl::TDateTime GetAsTime() const;
    void SetAsTime(vcl::TDateTime Value);
    // Changing these leaves the text as it is: the next typed write uses
    // them.
    bool GetShowThousandSeparators() const { return FShowThousandSeparators; }
    void SetShowThousandSeparators(bool Value) { FShowThousandSeparators = Value; }
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value) { FDecimalPlaces = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxSuperEdit>& c);

protected:
    ~TMoxSuperEdit() override = default;

private:
    // The text converted by Parse, or a zero of its type when Parse raises.
    template <class F>
    auto Converted(F Parse) const -> decltype(Parse(vcl::String()));

    bool FShowThousandSeparators = DefaultShowThousandSeparators;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
};

}  // namespace moxlyr
