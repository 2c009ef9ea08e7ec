// Variant: a value of one of the VCL's simple variant types, converted
// between them by the VCL's rules.
#pragma once

#include "vcl/rtl/System.h"

#include <type_traits>
#include <variant>

namespace vcl {

using TVarType = Word;

// The VCL's (and OLE's) type codes.
constexpr TVarType varEmpty = 0x0000;
constexpr TVarType varNull = 0x0001;
constexpr TVarType varSmallint = 0x0002;
constexpr TVarType varInteger = 0x0003;
constexpr TVarType varSingle = 0x0004;
constexpr TVarType varDouble = 0x0005;
constexpr TVarType varCurrency = 0x0006;
constexpr TVarType varDate = 0x0007;
constexpr TVarType varOleStr = 0x0008;
constexpr TVarType varBoolean = 0x000B;
constexpr TVarType varInt64 = 0x0014;
constexpr TVarType varString = 0x0100;
constexpr TVarType varTypeMask = 0x0FFF;

// Empty by default. Conversions raise EVariantError "Could not convert variant
// of type (From) into type (To)" where the VCL does: Null converts only to a
// string (''), Empty converts to 0, False or ''.
class Variant {
public:
    Variant() = default;
    // SmallInt gives varSmallint; the other types that fit Integer give
    // varInteger; wider ones (Cardinal, Int64, ...) varInt64.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    Variant(T value)
        : FType(std::is_same_v<T, SmallInt>                                       ? varSmallint
                : sizeof(T) < sizeof(Integer) || std::is_same_v<T, Integer> ? varInteger
                                                                              : varInt64),
          FValue(static_cast<Int64>(value))
    {
    }
    // A character is a one-character string, as in Delphi.
    Variant(char value) : FType(varString), FValue(String(1, value)) {}
    Variant(double value) : FType(varDouble), FValue(value) {}
    Variant(long double value) : FType(varDouble), FValue(static_cast<double>(value)) {}
    Variant(Currency value) : FType(varCurrency), FValue(value) {}
    Variant(bool value) : FType(varBoolean), FValue(value) {}
    Variant(const char* value) : FType(varString), FValue(String(value ? value : "")) {}
    Variant(String value) : FType(varString), FValue(std::move(value)) {}

    static Variant Null();
    static Variant FromDateTime(TDateTime value);

    TVarType Type() const { return FType; }
    bool IsNull() const { return FType == varNull; }
    bool IsEmpty() const { return FType == varEmpty; }

    Integer AsInteger() const;
    Int64 AsInt64() const;
    double AsDouble() const;
    Extended AsExtended() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    String AsString() const;

    // Null equals only Null; numbers compare by value across types; a string
    // compares with a number by its numeric value, with a string by case.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    [[noreturn]] void CastError(TVarType to) const;
    Int64 IntegerValue(TVarType target) const;

    TVarType FType = varEmpty;
    std::variant<std::monostate, Int64, double, Currency, bool, String> FValue;
};

TVarType VarType(const Variant& v);
bool VarIsNull(const Variant& v);
bool VarIsEmpty(const Variant& v);
bool VarIsClear(const Variant& v);
bool VarIsNumeric(const Variant& v);  // integers, floats, currency, booleans
bool VarIsStr(const Variant& v);
// Null gives ''; everything else converts as AsString.
String VarToStr(const Variant& v);
String VarToStrDef(const Variant& v, const String& defaultValue);
Variant VarFromDateTime(TDateTime value);
TDateTime VarToDateTime(const Variant& v);
// The type's name as conversion errors spell it ("Integer", "String", ...).
String VarTypeAsText(TVarType type);
// Converts to one of the type codes above; raises as the accessors do.
Variant VarAsType(const Variant& v, TVarType type);

}  // namespace vcl
