// Settings files as sections of "name=value" entries: the abstract
// TCustomIniFile that TRegistryIniFile (Registry.h) implements over the
// registry. Typed reads and writes go through the string forms unless a
// descendant stores the type itself.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/System.h"

namespace vcl {

class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(String FileName) : FFileName(std::move(FileName)) {}

    const String& GetFileName() const { return FFileName; }

    virtual String ReadString(const String& Section, const String& Ident, const String& Default) = 0;
    virtual void WriteString(const String& Section, const String& Ident, const String& Value) = 0;
    // StrToIntDef of the text ('$' hex allowed); Default when absent or not a
    // number.
    virtual Integer ReadInteger(const String& Section, const String& Ident, Integer Default);
    virtual void WriteInteger(const String& Section, const String& Ident, Integer Value);
    // ReadInteger(..., Ord(Default)) <> 0, so "1", "-1" and " 7" read True,
    // "0" False, and a text that is no number the default.
    virtual bool ReadBool(const String& Section, const String& Ident, bool Default);
    // The text '1' or '0'.
    virtual void WriteBool(const String& Section, const String& Ident, bool Value);
    // Parsed with the locale's rules; a text that does not convert gives
    // Default, as in the VCL, which swallows the EConvertError.
    virtual Extended ReadFloat(const String& Section, const String& Ident, Extended Default);
    virtual void WriteFloat(const String& Section, const String& Ident, Extended Value);
    virtual TDateTime ReadDate(const String& Section, const String& Ident, TDateTime Default);
    virtual void WriteDate(const String& Section, const String& Ident, TDateTime Value);
    virtual TDateTime ReadTime(const String& Section, const String& Ident, TDateTime Default);
    virtual void WriteTime(const String& Section, const String& Ident, TDateTime Value);
    virtual TDateTime ReadDateTime(const String& Section, const String& Ident, TDateTime Default);
    virtual void WriteDateTime(const String& Section, const String& Ident, TDateTime Value);

    // The idents of a section, the sections, and a section's "ident=value"
    // lines; each fills Strings after clearing it.
    virtual void ReadSection(const String& Section, TStrings* Strings) = 0;
    virtual void ReadSections(TStrings* Strings) = 0;
    virtual void ReadSectionValues(const String& Section, TStrings* Strings) = 0;
    virtual void EraseSection(const String& Section) = 0;
    virtual void DeleteKey(const String& Section, const String& Ident) = 0;
    // Writes buffered changes; a file that writes at once does nothing.
    virtual void UpdateFile() = 0;

    bool SectionExists(const String& Section);
    virtual bool ValueExists(const String& Section, const String& Ident);

protected:
    ~TCustomIniFile() override = default;

private:
    String FFileName;
};

}  // namespace vcl
