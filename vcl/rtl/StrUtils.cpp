#include "vcl/rtl/StrUtils.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace vcl {

String LeftStr(const String& s, Integer count) { return count > 0 ? s.substr(0, size_t(count)) : String(); }

String RightStr(const String& s, Integer count)
{
    if (count <= 0)
        return String();
    return size_t(count) >= s.size() ? s : s.substr(s.size() - size_t(count));
}

String MidStr(const String& s, Integer start, Integer count) { return Copy(s, start, count); }

// Windows-1252 is a single-byte code page: a character is a byte, so the
// Ansi forms count the same as the plain ones.
String AnsiLeftStr(const String& s, Integer count) { return LeftStr(s, count); }
String AnsiRightStr(const String& s, Integer count) { return RightStr(s, count); }
String AnsiMidStr(const String& s, Integer start, Integer count) { return MidStr(s, start, count); }

String AnsiReplaceStr(const String& text, const String& from, const String& to)
{
    return StringReplace(text, from, to, {rfReplaceAll});
}

String AnsiReplaceText(const String& text, const String& from, const String& to)
{
    return StringReplace(text, from, to, {rfReplaceAll, rfIgnoreCase});
}

bool AnsiContainsStr(const String& text, const String& sub) { return text.find(sub) != String::npos; }

bool AnsiContainsText(const String& text, const String& sub)
{
    return AnsiUpperCase(text).find(AnsiUpperCase(sub)) != String::npos;
}

bool AnsiStartsStr(const String& sub, const String& text) { return text.compare(0, sub.size(), sub) == 0; }

bool AnsiStartsText(const String& sub, const String& text)
{
    return text.size() >= sub.size() && AnsiSameText(text.substr(0, sub.size()), sub);
}

bool AnsiEndsStr(const String& sub, const String& text)
{
    return text.size() >= sub.size() && text.compare(text.size() - sub.size(), sub.size(), sub) == 0;
}

bool AnsiEndsText(const String& sub, const String& text)
{
    return text.size() >= sub.size() && AnsiSameText(text.substr(text.size() - sub.size()), sub);
}

Integer AnsiIndexStr(const String& text, std::initializer_list<String> values)
{
    Integer i = 0;
    for (const String& v : values) {
        if (v == text)
            return i;
        ++i;
    }
    return -1;
}

Integer AnsiIndexText(const String& text, std::initializer_list<String> values)
{
    Integer i = 0;
    for (const String& v : values) {
        if (AnsiSameText(v, text))
            return i;
        ++i;
    }
    return -1;
}

String DupeString(const String& s, Integer count)
{
    String r;
    if (count > 0)
        r.reserve(s.size() * size_t(count));
    for (Integer i = 0; i < count; ++i)
        r += s;
    return r;
}

String ReverseString(const String& s) { return String(s.rbegin(), s.rend()); }

String IfThen(bool condition, const String& whenTrue, const String& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

}  // namespace vcl
