// The object inspector's drop-down lists of time-zone names, for the name
// properties of the time-zone combo box and the time status label.
#pragma once

#include "design/MoxLyrDesignIde.h"

namespace moxlyr {

// A value list the user may also type into; updated on every keystroke.
inline const ide::TPropertyAttributes TimeZoneEditorAttributes{ide::paValueList, ide::paMultiSelect,
                                                               ide::paAutoUpdate};  // 25

// The zones' key names ("Europe/Berlin"), sorted.
class TTZKeyNameProperty : public ide::TStringProperty {
public:
    using TStringProperty::TStringProperty;
    ide::TPropertyAttributes GetAttributes() override;
    void GetValues(const ide::TGetStrProc& Proc) override;

protected:
    ~TTZKeyNameProperty() override = default;
};

// The zones' display names in the table's order, with "GMT" written in the
// component's own notation (its GMTStr property) when that differs.
class TTZDisplayNameProperty : public ide::TStringProperty {
public:
    using TStringProperty::TStringProperty;
    ide::TPropertyAttributes GetAttributes() override;
    void GetValues(const ide::TGetStrProc& Proc) override;

protected:
    ~TTZDisplayNameProperty() override = default;
};

// The standard-time names ("CET"), sorted.
class TTZStandardNameProperty : public ide::TStringProperty {
public:
    using TStringProperty::TStringProperty;
    ide::TPropertyAttributes GetAttributes() override;
    void GetValues(const ide::TGetStrProc& Proc) override;

protected:
    ~TTZStandardNameProperty() override = default;
};

// The daylight-time names ("CEST"), sorted.
class TTZDaylightNameProperty : public ide::TStringProperty {
public:
    using TStringProperty::TStringProperty;
    ide::TPropertyAttributes GetAttributes() override;
    void GetValues(const ide::TGetStrProc& Proc) override;

protected:
    ~TTZDaylightNameProperty() override = default;
};

// A display name with its first "GMT" (case-sensitive) replaced by
// GMTText; the name itself when it holds none.
vcl::String WithGmtNotation(const vcl::String& DisplayName, const vcl::String& GMTText);

}  // namespace moxlyr
