#include "vcl/rtl/IniFiles.h"

#include "vcl/rtl/SysUtils.h"

namespace vcl {

namespace {

// The VCL's typed reads give the default for a text that does not convert.
template <class T, class Parse>
T ParsedOr(const String& Text, T Default, Parse parse)
{
    if (Text.empty())
        return Default;
    try {
        return parse(Text);
    } catch (const EConvertError&) {
        return Default;
    }
}

}  // namespace

Integer TCustomIniFile::ReadInteger(const String& Section, const String& Ident, Integer Default)
{
    return StrToIntDef(ReadString(Section, Ident, String()), Default);
}

void TCustomIniFile::WriteInteger(const String& Section, const String& Ident, Integer Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}

bool TCustomIniFile::ReadBool(const String& Section, const String& Ident, bool Default)
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const String& Section, const String& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

Extended TCustomIniFile::ReadFloat(const String& Section, const String& Ident, Extended Default)
{
    return ParsedOr<Extended>(ReadString(Section, Ident, String()), Default,
                              [](const String& s) { return StrToFloat(s); });
}

void TCustomIniFile::WriteFloat(const String& Section, const String& Ident, Extended Value)
{
    WriteString(Section, Ident, FloatToStr(Value));
}

TDateTime TCustomIniFile::ReadDate(const String& Section, const String& Ident, TDateTime Default)
{
    return ParsedOr<TDateTime>(ReadString(Section, Ident, String()), Default,
                               [](const String& s) { return StrToDate(s); });
}

void TCustomIniFile::WriteDate(const String& Section, const String& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateToStr(Value));
}

TDateTime TCustomIniFile::ReadTime(const String& Section, const String& Ident, TDateTime Default)
{
    return ParsedOr<TDateTime>(ReadString(Section, Ident, String()), Default,
                               [](const String& s) { return StrToTime(s); });
}

void TCustomIniFile::WriteTime(const String& Section, const String& Ident, TDateTime Value)
{
    WriteString(Section, Ident, TimeToStr(Value));
}

TDateTime TCustomIniFile::ReadDateTime(const String& Section, const String& Ident, TDateTime Default)
{
    return ParsedOr<TDateTime>(ReadString(Section, Ident, String()), Default,
                               [](const String& s) { return StrToDateTime(s); });
}

void TCustomIniFile::WriteDateTime(const String& Section, const String& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateTimeToStr(Value));
}

bool TCustomIniFile::SectionExists(const String& Section)
{
    Owned<TStringList> idents(new TStringList);
    ReadSection(Section, idents.get());
    return idents->GetCount() > 0;
}

bool TCustomIniFile::ValueExists(const String& Section, const String& Ident)
{
    Owned<TStringList> idents(new TStringList);
    ReadSection(Section, idents.get());
    return idents->IndexOf(Ident) >= 0;
}

}  // namespace vcl
