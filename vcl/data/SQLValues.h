// Private to the SQL datasets (SQLDS, SQLiteDS, PgDS): how field values
// travel as SQL text, and the digest that tells whether a column's value
// changed since it was read.
#pragma once

#include "vcl/data/DB.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vcl::sqlvalues {

// An identifier in double quotes with its quotes doubled, so that a name
// with a quote in it stays a name.
std::string QuoteIdent(std::string_view Name);

// Dates, times and date-times: the types stored as ISO text.
inline bool IsDateOrTimeType(TFieldType Type) { return IsDateFieldType(Type) || IsTimeFieldType(Type); }
inline bool IsBinaryType(TFieldType Type) { return FieldTypeHas(Type, fttBinary); }

// Dates and times as ISO text: 'YYYY-MM-DD', 'HH:MM:SS[.mmm]', or both
// separated by a space. Reading also takes a 'T' separator and any number
// of fraction digits (kept to milliseconds); a time-zone suffix ('+02',
// '-05:30', 'Z') is accepted where AllowZone says so and ignored: the value
// is the one the text shows.
std::string IsoText(TDateTime Value, TFieldType Type);
bool ParseIso(std::string_view Text, TFieldType Type, double& Out, bool AllowZone = false);

// A BCD value as decimal text with '.', and back: exact to four decimal
// places, the fifth rounding half to even.
std::string DecimalText(Currency Value);
bool ParseDecimal(std::string_view Text, Currency& Out);

// The shortest text that reads back as the same double ("Infinity",
// "-Infinity" and "NaN" for the special values).
std::string FloatText(double Value);

// A boolean's text: 't', 'true', 'y', 'yes', 'on', '1' and their opposites,
// in any case.
bool ParseBoolean(std::string_view Text, bool& Out);

// Whether an integer is in the range of a whole-number field type.
bool FitsIntegerType(int64_t Value, TFieldType Type);

// UTF-8 text into a text field's storage: converted to Windows-1252 (the
// characters it lacks become '?') and cut to Size characters for a string
// field.
TFieldData TextFieldData(std::string_view Utf8, TFieldType Type, int32_t Size);

// Reads a column's text (UTF-8) into the storage of a field of Type; false
// when the text is no value of that type. Binary fields take the bytes as
// they are.
bool FieldDataFromText(std::string_view Text, TFieldType Type, int32_t Size, TFieldData& Out,
                       bool AllowZone = false);

// A field's value as the text a database reads for its type (UTF-8).
// Binary values are their bytes.
std::string FieldDataText(const TFieldData& Value, TFieldType Type);

// A digest of one value exactly as the database returned it. Kind keeps
// apart values of different storage classes whose bytes are equal (the
// integer 5 and the text '5'); a null is a kind of its own.
uint64_t CellDigest(int Kind, std::string_view Bytes);

}  // namespace vcl::sqlvalues
