// The StrUtils unit: substrings by position, replacing, searching and
// repeating.
#pragma once

#include "vcl/rtl/System.h"

#include <initializer_list>

namespace vcl {

// The first / last count characters, or the whole string when shorter.
String LeftStr(const String& s, Integer count);
String RightStr(const String& s, Integer count);
// count characters from the 1-based start.
String MidStr(const String& s, Integer start, Integer count);
String AnsiLeftStr(const String& s, Integer count);
String AnsiRightStr(const String& s, Integer count);
String AnsiMidStr(const String& s, Integer start, Integer count);

// Every occurrence, with or without regard to case.
String AnsiReplaceStr(const String& text, const String& from, const String& to);
String AnsiReplaceText(const String& text, const String& from, const String& to);

bool AnsiContainsStr(const String& text, const String& sub);
bool AnsiContainsText(const String& text, const String& sub);
bool AnsiStartsStr(const String& sub, const String& text);
bool AnsiStartsText(const String& sub, const String& text);
bool AnsiEndsStr(const String& sub, const String& text);
bool AnsiEndsText(const String& sub, const String& text);

// The index of the first equal string, or -1.
Integer AnsiIndexStr(const String& text, std::initializer_list<String> values);
Integer AnsiIndexText(const String& text, std::initializer_list<String> values);

String DupeString(const String& s, Integer count);
String ReverseString(const String& s);
String IfThen(bool condition, const String& whenTrue, const String& whenFalse = String());

}  // namespace vcl
