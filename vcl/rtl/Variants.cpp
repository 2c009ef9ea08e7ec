#include "vcl/rtl/Variants.h"

#include "vcl/rtl/SysUtils.h"

#include <cmath>
#include <limits>

namespace vcl {

namespace {

bool IsIntegerType(TVarType t) { return t == varSmallint || t == varInteger || t == varInt64; }

// The text forms a string variant accepts as a boolean.
bool TextToBoolean(const String& s, bool& value)
{
    if (SameText(Trim(s), "True"))
        value = true;
    else if (SameText(Trim(s), "False"))
        value = false;
    else
        return false;
    return true;
}

}  // namespace

Variant Variant::Null()
{
    Variant v;
    v.FType = varNull;
    return v;
}

Variant Variant::FromDateTime(TDateTime value)
{
    Variant v(value);
    v.FType = varDate;
    return v;
}

void Variant::CastError(TVarType to) const
{
    throw EVariantError("Could not convert variant of type (" + VarTypeAsText(FType) + ") into type ("
                        + VarTypeAsText(to) + ")");
}

Extended Variant::AsExtended() const
{
    switch (FType) {
    case varEmpty: return 0;
    case varSmallint: case varInteger: case varInt64: return Extended(std::get<Int64>(FValue));
    case varDouble: case varDate: return std::get<double>(FValue);
    case varCurrency: return std::get<Currency>(FValue).ToExtended();
    // OLE's VARIANT_TRUE is -1, and the VCL converts True so.
    case varBoolean: return std::get<bool>(FValue) ? -1 : 0;
    case varString: {
        const String& s = std::get<String>(FValue);
        Extended v;
        bool b;
        if (TryStrToFloat(s, v))
            return v;
        if (TextToBoolean(s, b))
            return b ? -1 : 0;
        CastError(varDouble);
    }
    default: CastError(varDouble);
    }
}

double Variant::AsDouble() const
{
    const Extended v = AsExtended();
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<double>::max())
        throw EVariantError("Variant overflow");
    return static_cast<double>(v);
}

Int64 Variant::IntegerValue(TVarType target) const
{
    Extended v;
    switch (FType) {
    case varEmpty: return 0;
    case varNull: CastError(target);
    case varSmallint: case varInteger: case varInt64: return std::get<Int64>(FValue);
    case varBoolean: return std::get<bool>(FValue) ? -1 : 0;
    case varString: {
        const String& s = std::get<String>(FValue);
        Int64 i;
        bool b;
        if (TryStrToInt64(s, i))
            return i;
        if (TextToBoolean(s, b))
            return b ? -1 : 0;
        if (!TryStrToFloat(s, v))
            CastError(target);
        break;
    }
    default: v = AsExtended(); break;
    }
    // Floats, currency, dates and numeric text round to even, as
    // VariantChangeType does.
    if (!std::isfinite(v) || v >= 9223372036854775808.0L || v < -9223372036854775808.0L)
        throw EVariantError("Variant overflow");
    return Round(v);
}

Int64 Variant::AsInt64() const { return IntegerValue(varInt64); }

Integer Variant::AsInteger() const
{
    const Int64 v = IntegerValue(varInteger);
    if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
        throw EVariantError("Variant overflow");
    return Integer(v);
}

Currency Variant::AsCurrency() const
{
    switch (FType) {
    case varEmpty: return Currency();
    case varCurrency: return std::get<Currency>(FValue);
    case varSmallint: case varInteger: case varInt64: {
        const Int64 v = std::get<Int64>(FValue);
        if (v > INT64_MAX / Currency::Scale || v < INT64_MIN / Currency::Scale)
            throw EVariantError("Variant overflow");
        return Currency::FromScaled(v * Currency::Scale);
    }
    case varString: {
        Currency c;
        if (TryStrToCurr(std::get<String>(FValue), c))
            return c;
        bool b;
        if (TextToBoolean(std::get<String>(FValue), b))
            return Currency(b ? -1 : 0);
        CastError(varCurrency);
    }
    case varNull: CastError(varCurrency);
    default:
        try {
            return Currency(AsExtended());
        } catch (const EInvalidOp&) {
            throw EVariantError("Variant overflow");
        }
    }
}

TDateTime Variant::AsDateTime() const
{
    if (FType == varString) {
        const String& s = std::get<String>(FValue);
        TDateTime d;
        Extended v;
        if (TryStrToDateTime(s, d))
            return d;
        if (TryStrToFloat(s, v))
            return double(v);
        CastError(varDate);
    }
    if (FType == varNull)
        CastError(varDate);
    return AsDouble();
}

bool Variant::AsBoolean() const
{
    switch (FType) {
    case varEmpty: return false;
    case varBoolean: return std::get<bool>(FValue);
    case varString: {
        bool b;
        Extended v;
        if (TextToBoolean(std::get<String>(FValue), b))
            return b;
        if (TryStrToFloat(std::get<String>(FValue), v))
            return v != 0;
        CastError(varBoolean);
    }
    case varNull: CastError(varBoolean);
    default: return AsExtended() != 0;
    }
}

String Variant::AsString() const
{
    switch (FType) {
    case varEmpty: case varNull: return String();
    case varSmallint: case varInteger: case varInt64: return IntToStr(std::get<Int64>(FValue));
    case varDouble: return FloatToStr(std::get<double>(FValue));
    case varCurrency: return CurrToStr(std::get<Currency>(FValue));
    case varDate: return DateTimeToStr(std::get<double>(FValue));
    case varBoolean: return BoolToStr(std::get<bool>(FValue), true);
    case varString: return std::get<String>(FValue);
    default: CastError(varString);
    }
}

bool operator==(const Variant& a, const Variant& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    if (a.IsEmpty() && b.IsEmpty())
        return true;
    const bool aStr = a.FType == varString, bStr = b.FType == varString;
    if ((aStr || a.IsEmpty()) && (bStr || b.IsEmpty()))
        return a.AsString() == b.AsString();
    if (IsIntegerType(a.FType) && IsIntegerType(b.FType))
        return std::get<Int64>(a.FValue) == std::get<Int64>(b.FValue);
    if (a.FType == varCurrency && b.FType == varCurrency)
        return std::get<Currency>(a.FValue) == std::get<Currency>(b.FValue);
    // A string against a number compares by the string's numeric value; text
    // that is no number equals no number.
    Extended x, y;
    if (aStr ? !TryStrToFloat(std::get<String>(a.FValue), x) : (x = a.AsExtended(), false))
        return false;
    if (bStr ? !TryStrToFloat(std::get<String>(b.FValue), y) : (y = b.AsExtended(), false))
        return false;
    return x == y;
}

TVarType VarType(const Variant& v) { return v.Type(); }
bool VarIsNull(const Variant& v) { return v.IsNull(); }
bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
bool VarIsClear(const Variant& v) { return v.IsEmpty(); }

bool VarIsNumeric(const Variant& v)
{
    const TVarType t = v.Type();
    return IsIntegerType(t) || t == varDouble || t == varCurrency || t == varBoolean;
}

bool VarIsStr(const Variant& v) { return v.Type() == varString; }
String VarToStr(const Variant& v) { return v.AsString(); }
String VarToStrDef(const Variant& v, const String& defaultValue) { return v.IsNull() ? defaultValue : v.AsString(); }
Variant VarFromDateTime(TDateTime value) { return Variant::FromDateTime(value); }
TDateTime VarToDateTime(const Variant& v) { return v.AsDateTime(); }

String VarTypeAsText(TVarType type)
{
    switch (type & varTypeMask) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varSmallint: return "Smallint";
    case varInteger: return "Integer";
    case varSingle: return "Single";
    case varDouble: return "Double";
    case varCurrency: return "Currency";
    case varDate: return "Date";
    case varOleStr: return "OleStr";
    case varBoolean: return "Boolean";
    case varInt64: return "Int64";
    case varString: return "String";
    default: return "Unknown";
    }
}

Variant VarAsType(const Variant& v, TVarType type)
{
    switch (type) {
    case varEmpty: return Variant();
    case varNull: return Variant::Null();
    case varSmallint: {
        const Integer i = v.AsInteger();
        if (i < INT16_MIN || i > INT16_MAX)
            throw EVariantError("Variant overflow");
        return Variant(SmallInt(i));
    }
    case varInteger: return Variant(v.AsInteger());
    case varInt64: return Variant(v.AsInt64());
    case varDouble: return Variant(v.AsDouble());
    case varCurrency: return Variant(v.AsCurrency());
    case varDate: return Variant::FromDateTime(v.AsDateTime());
    case varBoolean: return Variant(v.AsBoolean());
    case varString:
        if (v.IsNull())
            throw EVariantError("Could not convert variant of type (Null) into type (String)");
        return Variant(v.AsString());
    default:
        throw EVariantError("Could not convert variant of type (" + VarTypeAsText(v.Type()) + ") into type ("
                            + VarTypeAsText(type) + ")");
    }
}

}  // namespace vcl
