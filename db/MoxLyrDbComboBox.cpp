#include "db/MoxLyrDbComboBox.h"

#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/win32/WinGdi.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbCustomComboBox>();
    RegisterClass<TMoxDBComboBox>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TMoxDbCustomComboBox

TMoxDbCustomComboBox::TMoxDbCustomComboBox(TComponent* AOwner)
    : TCustomComboBox(AOwner),
      FBinding(this, {.DataChange = TNotifyEvent(this, &TMoxDbCustomComboBox::DataChange),
                      .EditingChange = TNotifyEvent([](TObject*) {}),
                      .UpdateData = TNotifyEvent(this, &TMoxDbCustomComboBox::UpdateData)}),
      FDataLink(FBinding.GetDataLink()),
      // Unlike the edits' colours, setting one leaves Color_Defaults alone.
      FColors({.UpdateColors = [this] { UpdateColors(); },
               .DisabledColorChanged = [this] { DisabledColorChanged(); },
               .SetColors2Defaults = [this] { SetColors2Defaults(); }},
              TMoxColorSet::TSetRule::KeepsDefaults),
      FButtonWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
    SetStyle(csOwnerDrawVariable);
    SetWidth(DefaultWidth);
    SetItemHeight(DefaultItemHeight);
    // A constructor reaches only this class's SetColors2Defaults; the
    // control's own colour is left as it is.
    SetColors2Defaults();
}

// The binding frees the data link before the inherited destructor runs.
TMoxDbCustomComboBox::~TMoxDbCustomComboBox() = default;

void TMoxDbCustomComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCustomComboBox>& c)
{
    using T = TMoxDbCustomComboBox;
    c.Property("Flat", &T::GetFlat, &T::SetFlat, DefaultFlat);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, DefaultFlatBorder);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, DefaultColorFocus);
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus, DefaultColorBorderFocus);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus, DefaultColorBorderUnfocus);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, DefaultColorDisabled);
    c.Property("ColorFontHighlight", &T::GetColorFontHighlight, &T::SetColorFontHighlight, DefaultColorFontHighlight);
    c.Property("ColorFontList", &T::GetColorFontList, &T::SetColorFontList, DefaultColorFontList);
    c.Property("ColorHighlight", &T::GetColorHighlight, &T::SetColorHighlight, DefaultColorHighlight);
    c.Property("ColorList", &T::GetColorList, &T::SetColorList, DefaultColorList);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, DefaultColorRO);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, DefaultColorRW);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, DefaultReadOnly);
    c.Version(MoxVersion);
    c.Property("ItemIndexChange", &T::GetItemIndexChange, &T::SetItemIndexChange).AlwaysStored();
    c.Property("Color_Defaults", &T::GetColor_Defaults, &T::SetColor_Defaults, true).NotStored();
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
    c.Property("Width", &T::GetWidth, &T::SetWidth, DefaultWidth);
}

// ---- binding

void TMoxDbCustomComboBox::SetDataField(const String& Value) { FBinding.SetDataField(Value); }

void TMoxDbCustomComboBox::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbCustomComboBox::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

bool TMoxDbCustomComboBox::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbCustomComboBox::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

bool TMoxDbCustomComboBox::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbCustomComboBox::ShowUnbound() { TControl::SetText(IsDesigning() ? GetName() : String()); }

void TMoxDbCustomComboBox::RequireFieldType(const String& FieldName, TFieldTypeTest Test, const String& Message) const
{
    if (FDataLink->GetActive() && !FieldName.empty() && !(FBinding.*Test)(FieldName))
        throw EInvalidFieldType(Message);
}

TField* TMoxDbCustomComboBox::FieldToShow(TFieldTypeTest Test, const String& Message)
{
    TField* field = GetField();
    if (!field)
        ShowUnbound();
    else
        RequireFieldType(GetDataField(), Test, Message);
    return field;
}

void TMoxDbCustomComboBox::DataChange(TObject*)
{
    TField* field = GetField();
    if (!field) {
        ShowUnbound();
        return;
    }
    // A value that is not an item shows as text with nothing selected.
    const String text = field->GetText();
    ShowItemIndex(text.empty() ? -1 : GetItems()->IndexOf(text));
    TControl::SetText(text);
}

void TMoxDbCustomComboBox::UpdateData(TObject*)
{
    if (TField* field = GetField())
        field->SetText(TControl::GetText());
}

void TMoxDbCustomComboBox::SetReadOnly(bool Value)
{
    if (!FBinding.SetReadOnly(Value))
        return;
    FValidChars = Value ? TSysCharSet() : FSavedValidChars;
    UpdateColors();
    SetTabStop(!Value);
}

// ---- items

void TMoxDbCustomComboBox::SetParent(TWinControl* AParent)
{
    inherited::SetParent(AParent);
    if (AParent)
        SetupItems();
}

void TMoxDbCustomComboBox::Loaded()
{
    inherited::Loaded();
    SetupItems();
}

void TMoxDbCustomComboBox::SetupItems()
{
    if (FItemsSetUp)
        return;
    FItemsSetUp = true;
    const LifetimeWatch alive(this);
    LoadItems();
    if (alive)
        FSavedItemIndex = GetItemIndex();
}

void TMoxDbCustomComboBox::LoadItems() { DataChange(this); }

void TMoxDbCustomComboBox::SetItemIndex(Integer Value)
{
    if (Value == GetItemIndex())
        return;
    // Entering edit mode reads the field again; it must come before the
    // change, or the change would be undone at once.
    if (FItemIndexChange)
        FDataLink->Edit();
    ShowItemIndex(Value);
    if (FItemIndexChange)
        Change();
}

// ---- selection and typing

void TMoxDbCustomComboBox::DropDown()
{
    FSavedItemIndex = GetItemIndex();
    const LifetimeWatch alive(this);
    FDataLink->Edit();
    if (alive)
        inherited::DropDown();
}

void TMoxDbCustomComboBox::Change()
{
    const LifetimeWatch alive(this);
    // A read-only box undoes the choice and leaves nothing to write.
    const bool readOnly = GetReadOnly();
    if (readOnly)
        ShowItemIndex(FSavedItemIndex);
    FDataLink->Edit();
    if (!alive)
        return;
    inherited::Change();
    if (alive && !readOnly)
        FDataLink->Modified();
}

void TMoxDbCustomComboBox::Click()
{
    const LifetimeWatch alive(this);
    FDataLink->Edit();
    if (!alive)
        return;
    inherited::Click();
    if (alive && !GetReadOnly())
        FDataLink->Modified();
}

void TMoxDbCustomComboBox::KeyDown(Word& Key, TShiftState Shift)
{
    const LifetimeWatch alive(this);
    inherited::KeyDown(Key, Shift);
    if (!alive) {
        Key = 0;
        return;
    }
    if (Key != VK_BACK && (Key < 32 || Key > 255))
        return;
    // A box whose record cannot be edited keeps its selection.
    const bool editing = FDataLink->Edit();
    if (!alive)
        Key = 0;
    else if (!editing && (Key == VK_UP || Key == VK_DOWN))
        Key = 0;
}

void TMoxDbCustomComboBox::KeyPress(char& Key)
{
    const LifetimeWatch alive(this);
    inherited::KeyPress(Key);
    if (!alive) {
        Key = 0;
        return;
    }
    KeyProcess(Key);
    if (!alive)
        Key = 0;
}

void TMoxDbCustomComboBox::KeyProcess(char& Key)
{
    const auto key = static_cast<unsigned char>(Key);
    if (key == 13 && MoxEnterAsTab) {
        Key = 0;
        if (TCustomForm* form = GetParentForm(this))
            SendMessage(form->GetHandle(), WM_NEXTDLGCTL, 0, 0);
        return;
    }
    TField* field = GetField();
    if (FValidChars.Empty()) {
        // Read-only: every key, control characters too.
        Key = 0;
        MessageBeep(0);
    } else if (key >= 32 && (!FValidChars.Contains(Key) || (field && !field->IsValidChar(Key)))) {
        Key = 0;
        MessageBeep(0);
    }
    const auto result = static_cast<unsigned char>(Key);
    if (result == 8 || result == 22 || result == 24 || result >= 32) {
        FDataLink->Edit();
    } else if (result == 27) {
        const LifetimeWatch alive(this);
        FDataLink->Reset();
        if (alive)
            SelectAll();
        Key = 0;
    }
}

// ---- focus and mouse

void TMoxDbCustomComboBox::SetFocused(bool Value)
{
    if (FFocused == Value)
        return;
    FFocused = Value;
    const LifetimeWatch alive(this);
    FDataLink->Reset();
    if (alive)
        SelectAll();
}

void TMoxDbCustomComboBox::CMEnter(TMessage& Message)
{
    const LifetimeWatch alive(this);
    SetFocused(true);
    if (alive)
        inherited::CMEnter(Message);
}

void TMoxDbCustomComboBox::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    FBinding.UpdateRecordOnExit(
        [this] {
            SelectAll();
            SetFocus();
        },
        TMoxFieldBinding::NoRetry);
    if (!alive)
        return;
    SetFocused(false);
    if (!alive)
        return;
    SetColor(GetReadOnly() ? FColors.GetColorRO() : FColorList);
    inherited::CMExit(Message);
}

void TMoxDbCustomComboBox::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    FMouseInside = true;
    if (Assigned(FOnMouseEnter))
        FOnMouseEnter(this);
}

void TMoxDbCustomComboBox::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    FMouseInside = false;
    if (Assigned(FOnMouseExit))
        FOnMouseExit(this);
}

// ---- colours

void TMoxDbCustomComboBox::SetColors2Defaults()
{
    FColors.LoadSuiteColors();
    FColorFontList = MoxCBListFontColor;
    FColorFontHighlight = MoxCBHighFontColor;
    FColorList = MoxCBListColor;
    FColorHighlight = MoxCBHighColor;
}

void TMoxDbCustomComboBox::SetListColor(TColor& Color, TColor Value)
{
    if (Color == Value)
        return;
    Color = Value;
    Invalidate();
}

void TMoxDbCustomComboBox::DisabledColorChanged()
{
    // Switching the enabled state repaints a disabled box in the new colour.
    if (!GetEnabled()) {
        SetEnabled(true);
        SetEnabled(false);
    }
}

void TMoxDbCustomComboBox::UpdateColors()
{
    if (FUpdateLock)
        return;
    if (FBorder.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = FColors.Background({GetEnabled(), GetReadOnly(), FFocused});
        if (color != clNone)
            SetColor(color);
    }
    Invalidate();
}

void TMoxDbCustomComboBox::EndUpdate()
{
    FUpdateLock = false;
    UpdateColors();
}

void TMoxDbCustomComboBox::SetFont(TFont* Value)
{
    inherited::SetFont(Value);
    UpdateColors();
}

void TMoxDbCustomComboBox::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    UpdateColors();
}

void TMoxDbCustomComboBox::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    UpdateColors();
}

void TMoxDbCustomComboBox::DrawItem(Integer Index, TRect Rect, TOwnerDrawState State)
{
    TCanvas* canvas = GetCanvas();
    if (!GetEnabled()) {
        canvas->GetFont()->SetColor(clInactiveCaption);
    } else if (State.Contains(odComboBoxEdit)) {
        // The item in the selection field keeps the box's colours.
    } else if (State.Contains(odFocused) || State.Contains(odSelected)) {
        canvas->GetFont()->SetColor(FColorFontHighlight);
        canvas->GetBrush()->SetColor(FColorHighlight);
    } else if (!GetReadOnly()) {
        canvas->GetFont()->SetColor(FColorFontList);
        canvas->GetBrush()->SetColor(FColorList);
    }
    inherited::DrawItem(Index, Rect, State);
}

// ---- flat border

void TMoxDbCustomComboBox::SetFlat(bool Value)
{
    if (!FBorder.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        RecreateWnd();
}

void TMoxDbCustomComboBox::SetFlatBorder(Integer Value)
{
    if (FBorder.SetFlatBorder(Value) && FBorder.GetFlat())
        FlattenControl();
}

void TMoxDbCustomComboBox::Resize()
{
    inherited::Resize();
    FButtonWidth = GetSystemMetrics(SM_CXVSCROLL);
}

void TMoxDbCustomComboBox::WMPaint(TMessage& Message)
{
    inherited::WMPaint(Message);
    if (FBorder.GetFlat())
        FlattenControl();
}

void TMoxDbCustomComboBox::WMNCPaint(TMessage& Message)
{
    inherited::WMNCPaint(Message);
    if (FBorder.GetFlat())
        FlattenControl();
}

void TMoxDbCustomComboBox::FlattenControl()
{
    // Without a window there is no border to paint yet; WM_NCPAINT paints
    // it once the window exists.
    if (FUpdateLock || !HandleAllocated())
        return;
    const bool hot = !IsDesigning() && (FFocused || FMouseInside);
    const TMoxColorSet::TFlatColors colors = FColors.FlatColors({GetEnabled(), GetReadOnly(), hot}, GetColor());
    SetColor(colors.Face);
    FBorder.PaintCombo(GetHandle(), colors, FButtonWidth, GetStyle() != csSimple);
}

// ---- text

String TMoxDbCustomComboBox::TrimmedText() const { return Trim(TControl::GetText()); }
String TMoxDbCustomComboBox::LowerText() const { return AnsiLowerCase(TrimmedText()); }
String TMoxDbCustomComboBox::UpperText() const { return AnsiUpperCase(TrimmedText()); }
String TMoxDbCustomComboBox::ProperText() const { return MoxProperStr(TrimmedText()); }

// ---------------------------------------------------------------- TMoxDBComboBox

TMoxDBComboBox::TMoxDBComboBox(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner) { SetStyle(csDropDown); }

void TMoxDBComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBComboBox>& c)
{
    published::CustomComboBox(c,
                              {"Style", "Color", "Font", "ParentColor", "Text", "OnCloseUp", "OnEnter", "OnExit",
                               "OnSelect", "Items"},
                              DefaultItemHeight);
    c.Property("Items", &TMoxDBComboBox::GetItems, &TMoxDBComboBox::SetItems);
    c.Property("Style", &TMoxDBComboBox::GetStyle, &TMoxDBComboBox::SetStyle, csDropDown);
}

void TMoxDBComboBox::SetText(const String& Value)
{
    if (Value == GetText())
        return;
    // The record goes into edit mode before the change (entering it reads
    // the field again), and the new text is the record's to write.
    FDataLink->Edit();
    ShowItemIndex(GetItems()->IndexOf(Value));
    if (!GetReadOnly())
        FDataLink->Modified();
}

}  // namespace moxlyr
