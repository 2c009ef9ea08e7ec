// The lookup combo box: the platform's lookup combo (a key of the bound
// dataset chosen from the records of a list dataset) dressed with the
// suite's colours, flat border, mouse events and Enter as Tab.
#pragma once

#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxColors.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

class TMoxDBLookupComboBox : public vcl::TDBLookupComboBox {
public:
    using inherited = vcl::TDBLookupComboBox;

    static constexpr bool DefaultFlat = TMoxFlatBorder::DefaultFlat;
    static constexpr vcl::Integer DefaultFlatBorder = TMoxFlatBorder::DefaultFlatBorder;
    static constexpr vcl::TColor DefaultColorBorderFocus = TMoxColorSet::DefaultColorBorderFocus;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = TMoxColorSet::DefaultColorBorderUnfocus;
    static constexpr vcl::TColor DefaultColorDisabled = TMoxColorSet::DefaultColorDisabled;
    static constexpr vcl::TColor DefaultColorFocus = TMoxColorSet::DefaultColorFocus;
    static constexpr vcl::TColor DefaultColorRO = TMoxColorSet::DefaultColorRO;
    static constexpr vcl::TColor DefaultColorRW = TMoxColorSet::DefaultColorRW;
    static constexpr bool DefaultReadOnly = false;

    explicit TMoxDBLookupComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBLookupComboBox>& c);

    // Published.
    bool GetFlat() const { return FBorder.GetFlat(); }
    void SetFlat(bool Value);
    vcl::Integer GetFlatBorder() const { return FBorder.GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value);
    bool GetColor_Defaults() const { return FColors.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) { FColors.SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const { return FColors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FColors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FColors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FColors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FColors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FColors.SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const { return FColors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FColors.SetColorFocus(Value); }
    vcl::TColor GetColorRO() const { return FColors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FColors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FColors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FColors.SetColorRW(Value); }
    const vcl::TNotifyEvent& GetOnEnter() const { return FOnEnter; }
    void SetOnEnter(const vcl::TNotifyEvent& Value) { FOnEnter = Value; }
    const vcl::TNotifyEvent& GetOnExit() const { return FOnExit; }
    void SetOnExit(const vcl::TNotifyEvent& Value) { FOnExit = Value; }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }

    // Public.
    vcl::String GetVersion() const { return MoxVersion; }
    void SetVersion(const vcl::String&) {}
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FUpdateLock = true; }
    void EndUpdate();
    void UpdateColors();
    void FlattenControl();

    // Virtual methods introduced here, in slot order.
protected:
    // Enter as Tab, after the platform's own key handling.
    virtual void KeyProcess(char& Key);

public:
    // Read-only also leaves the tab order.
    virtual void SetReadOnly(bool Value);
    virtual bool GetReadOnly() const { return inherited::GetReadOnly(); }
    // Setting the font recolours.
    virtual void SetFont(vcl::TFont* Value);
    virtual vcl::TFont* GetFont() const { return inherited::GetFont(); }
    virtual void SetColors2Defaults() { FColors.LoadSuiteColors(); }

protected:
    ~TMoxDBLookupComboBox() override = default;

    void KeyPress(char& Key) override;
    void DoEnter() override;
    void DoExit() override;
    void Resize() override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void WMPaint(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;

private:
    bool IsColorStored() const { return FColors.IsStored(); }
    void DisabledColorChanged();

    TMoxColorSet FColors;
    TMoxFlatBorder FBorder;
    bool FFocused = false;
    bool FMouseInside = false;
    bool FUpdateLock = false;
    vcl::Integer FButtonWidth;
    vcl::TNotifyEvent FOnEnter;
    vcl::TNotifyEvent FOnExit;
    vcl::TNotifyEvent FOnMouseEnter;
    vcl::TNotifyEvent FOnMouseExit;
};

}  // namespace moxlyr
