#include "design/MoxLyrEdit2.h"

#include "sibling/MoxCurrency.h"
#include "sibling/MoxDateTime.h"
#include "sibling/MoxNumStr.h"
#include "vcl/rtl/TypInfo.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = (RegisterClass<TMoxSuperEdit>(), true);

}  // namespace

TMoxSuperEdit::TMoxSuperEdit(TComponent* AOwner) : TMoxLyrEdit(AOwner)
{
    FShowThousandSeparators = DefaultShowThousandSeparators;
    FDecimalPlaces = DefaultDecimalPlaces;
}

template <class F>
auto TMoxSuperEdit::Converted(F Parse) const -> decltype(Parse(String()))
{
    const String text = GetAsString();
    try {
        return Parse(text);
    } catch (const std::exception&) {
        // Unreadable text reads as zero by design; the text itself stays.
        return decltype(Parse(text))();
    }
}

Variant TMoxSuperEdit::GetAsVariant() const { return Variant(GetAsString()); }
void TMoxSuperEdit::SetAsVariant(const Variant& Value) { SetStrValue(VarToStr(Value)); }

Integer TMoxSuperEdit::GetAsInteger() const
{
    return Converted([](const String& s) { return Str2Int(s); });
}
void TMoxSuperEdit::SetAsInteger(Integer Value)
{
    SetStrValue(FShowThousandSeparators ? Int2CEStr(Value) : Int2EStr(Value));
}

Int64 TMoxSuperEdit::GetAsInt64() const
{
    return Converted([](const String& s) { return Str2Int64(s); });
}
void TMoxSuperEdit::SetAsInt64(Int64 Value)
{
    SetStrValue(FShowThousandSeparators ? Int2CEStr(Value) : Int2EStr(Value));
}

Extended TMoxSuperEdit::GetAsFloat() const
{
    return Converted([](const String& s) { return Str2Float(s); });
}
void TMoxSuperEdit::SetAsFloat(Extended Value)
{
    SetStrValue(FShowThousandSeparators ? Float2CEStr(Value, FDecimalPlaces) : Float2EStr(Value, FDecimalPlaces));
}

Currency TMoxSuperEdit::GetAsCurrency() const
{
    return Converted([](const String& s) { return Str2Currency(s); });
}
void TMoxSuperEdit::SetAsCurrency(Currency Value)
{
    SetStrValue(FShowThousandSeparators ? Currency2CEStr(Value) : Currency2EStr(Value));
}

TDateTime TMoxSuperEdit::GetAsDate() const
{
    return Converted([](const String& s) { return Str2Date(s); });
}
void TMoxSuperEdit::SetAsDate(TDateTime Value) { SetStrValue(Date2Str(Value)); }

TDateTime TMoxSuperEdit::GetAsTime() const
{
    return Converted([](const String& s) { return Str2Time(s); });
}
void TMoxSuperEdit::SetAsTime(TDateTime Value) { SetStrValue(Time2Str(Value)); }

void TMoxSuperEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxSuperEdit>& c)
{
    using T = TMoxSuperEdit;
    c.Property("AsVariant", &T::GetAsVariant, &T::SetAsVariant).NotStored();
    c.Property("AsInteger", &T::GetAsInteger, &T::SetAsInteger).NotStored();
    c.Property("AsInt64", &T::GetAsInt64, &T::SetAsInt64).NotStored();
    c.Property("AsFloat", &T::GetAsFloat, &T::SetAsFloat).NotStored();
    c.Property("AsCurrency", &T::GetAsCurrency, &T::SetAsCurrency).NotStored();
    c.Property("AsDate", &T::GetAsDate, &T::SetAsDate).NotStored().TypeName(TypInfo::DateTimeType);
    c.Property("AsTime", &T::GetAsTime, &T::SetAsTime).NotStored().TypeName(TypInfo::DateTimeType);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators,
               DefaultShowThousandSeparators);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, DefaultDecimalPlaces);
}

}  // namespace moxlyr
