// Numbers to text and text to numbers in the locale's separators.
//
// Formatters round the decimal a value stands for (see MoxDecimal.h) half
// away from zero, write a leading "-" for a negative result and, with
// MoxNumPosSign, a leading "+" for a positive one; a result of zero has no
// sign and, with MoxBlankWhenZero, renders as "". The "C" forms group the
// integer digits with ThousandSeparator; the "2" forms drop trailing zeros
// of the decimals.
//
// Parsers read everything the formatters write under the same settings and
// raise EConvertError naming the text for anything else. An empty text, or
// one that holds only the start of a number being typed ("-", "+", the
// decimal separator), reads as zero. docs/sibling.md lists the exact rules.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

vcl::String Int2EStr(vcl::Integer Value);
vcl::String Int2EStr(vcl::Cardinal Value);
vcl::String Int2EStr(vcl::Int64 Value);
vcl::String Int2CEStr(vcl::Integer Value);
vcl::String Int2CEStr(vcl::Cardinal Value);
vcl::String Int2CEStr(vcl::Int64 Value);

// Fixed notation with exactly Decimals decimals (the "2" forms: at most).
vcl::String Float2EStr(vcl::Extended Value, vcl::Integer Decimals);
vcl::String Float2CEStr(vcl::Extended Value, vcl::Integer Decimals);
vcl::String Float2EStr2(vcl::Extended Value, vcl::Integer Decimals);
vcl::String Float2CEStr2(vcl::Extended Value, vcl::Integer Decimals);

// Scientific notation: one digit, Decimals decimals, "E", the exponent's sign
// and at least two exponent digits: 1.2345E+03. The "2" form drops trailing
// zeros of the mantissa: 1E+03.
vcl::String SciFloat2EStr(vcl::Extended Value, vcl::Integer Decimals);
vcl::String SciFloat2EStr2(vcl::Extended Value, vcl::Integer Decimals);

// Upper-case hexadecimal: Int2EHex without padding (FF), Int2ZHex padded with
// zeros to Digits digits (000000FF).
vcl::String Int2EHex(vcl::Cardinal Value);
vcl::String Int2ZHex(vcl::Cardinal Value, vcl::Integer Digits);

// Dotted IPv4 address, most significant byte first: 0xC0A80101 is
// 192.168.1.1.
vcl::String LWord2IPStr(vcl::Cardinal Value);

// Blanks around the text, a leading sign and thousands separators among the
// integer digits are accepted. Str2Float also reads an exponent and a
// trailing "%". A value out of the type's range raises EConvertError.
vcl::Integer Str2Int(const vcl::String& Text);
vcl::Int64 Str2Int64(const vcl::String& Text);
vcl::Word Str2Word(const vcl::String& Text);
vcl::Extended Str2Float(const vcl::String& Text);

// Hexadecimal digits of either case, optionally after "$" or "0x".
vcl::Cardinal Hex2LWord(const vcl::String& Text);

// Four decimal parts 0 to 255 separated by ".". A malformed address raises
// EConvertError when MoxRaiseIPError is set and reads as 0 otherwise.
vcl::Cardinal IPStr2LWord(const vcl::String& Text);

}  // namespace moxlyr
