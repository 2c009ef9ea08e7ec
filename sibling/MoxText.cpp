#include "sibling/MoxText.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace moxlyr {

namespace {

bool IsLetter(char c)
{
    // A letter is a character with distinct upper- and lower-case forms in
    // the code page, so Windows-1252 letters count.
    const vcl::String s(1, c);
    return vcl::AnsiUpperCase(s) != vcl::AnsiLowerCase(s);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

vcl::String LeftStr(const vcl::String& S, vcl::Integer Count)
{
    return Count < 1 ? vcl::String() : S.substr(0, static_cast<size_t>(Count));
}

vcl::String RightAfterStr(const vcl::String& S, vcl::Integer Pos)
{
    const size_t from = Pos < 0 ? 0 : static_cast<size_t>(Pos);
    return from >= S.size() ? vcl::String() : S.substr(from);
}

vcl::String PadChLeftStr(const vcl::String& S, char Ch, vcl::Integer Len)
{
    if (Len <= static_cast<vcl::Integer>(S.size()))
        return S;
    return vcl::String(static_cast<size_t>(Len) - S.size(), Ch) + S;
}

vcl::String StripThousandSeparators(const vcl::String& S)
{
    vcl::String out = S;
    out.erase(std::remove(out.begin(), out.end(), vcl::ThousandSeparator), out.end());
    return out;
}

vcl::Integer MoxPosCh(char Ch, const vcl::String& S, vcl::Integer StartPos)
{
    const size_t from = StartPos < 1 ? 0 : static_cast<size_t>(StartPos) - 1;
    const size_t at = from >= S.size() ? vcl::String::npos : S.find(Ch, from);
    return at == vcl::String::npos ? 0 : static_cast<vcl::Integer>(at) + 1;
}

vcl::String MoxProperStr(const vcl::String& S)
{
    vcl::String out = vcl::AnsiLowerCase(S);
    char previous = ' ';
    for (char& c : out) {
        const bool startsWord =
            IsLetter(c) && !IsLetter(previous) && !IsDigit(previous) && previous != '\'';
        previous = c;
        if (startsWord)
            c = vcl::AnsiUpperCase(vcl::String(1, c))[0];
    }
    return out;
}

bool ValueMatch(const vcl::String& List, const vcl::String& Value, char Sep)
{
    const vcl::String wanted = vcl::Trim(Value);
    size_t from = 0;
    while (true) {
        const size_t end = std::min(List.find(Sep, from), List.size());
        if (vcl::AnsiSameText(vcl::Trim(List.substr(from, end - from)), wanted))
            return true;
        if (end == List.size())
            return false;
        from = end + 1;
    }
}

vcl::String ExtractValue(const vcl::String& List, vcl::Integer Pos, char Sep)
{
    const size_t from = Pos < 1 ? 0 : static_cast<size_t>(Pos) - 1;
    if (from >= List.size())
        return vcl::String();
    const size_t end = std::min(List.find(Sep, from), List.size());
    return vcl::Trim(List.substr(from, end - from));
}

}  // namespace moxlyr
