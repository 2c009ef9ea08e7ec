// The published-property sets of the VCL's control classes: what a
// published descendant (TEdit, TMemo, TComboBox ...) publishes of its
// custom class and the ancestors, in the VCL's order. A published class
// names the set it inherits and adds its own; a component of a suite names
// the set and the properties of it that it does not publish, or publishes
// itself:
//
//     static void RegisterProperties(TypInfo::ClassBuilder<TMyEdit>& c)
//     {
//         c.Property("Flat", &TMyEdit::GetFlat, &TMyEdit::SetFlat, false);
//         published::CustomEdit(c, {"Color", "ParentColor"});
//     }
#pragma once

#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vcl::published {

// The names of a set that a class leaves out, compared exactly.
class Except {
public:
    Except(std::initializer_list<std::string_view> Names = {}) : FNames(Names) {}
    bool Has(std::string_view Name) const { return std::find(FNames.begin(), FNames.end(), Name) != FNames.end(); }

private:
    std::vector<std::string_view> FNames;
};

// What the standard controls re-publish of TControl. A control with its
// own colour (an edit's clWindow) states that default; one that follows its
// parent's colour stores Color only when it does not.
template <class T>
void Control(TypInfo::ClassBuilder<T>& c, bool OwnColor)
{
    c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    if (OwnColor) {
        c.Property("Color", &T::GetColor, &T::SetColor, clWindow).Stored(&T::IsColorStored);
        c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, false);
    } else {
        c.Property("Color", &T::GetColor, &T::SetColor).Stored(&T::IsColorStored);
        c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, true);
    }
    c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown);
    c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove);
    c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp);
}

// Control, and what they re-publish of TWinControl.
template <class T>
void WinControl(TypInfo::ClassBuilder<T>& c, bool OwnColor, bool TabStop)
{
    Control(c, OwnColor);
    c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, TabStop);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnKeyDown", &T::GetOnKeyDown, &T::SetOnKeyDown);
    c.Property("OnKeyPress", &T::GetOnKeyPress, &T::SetOnKeyPress);
    c.Property("OnKeyUp", &T::GetOnKeyUp, &T::SetOnKeyUp);
}

// The window text as a caption-typed property (Caption or Text).
template <class T>
void Caption(TypInfo::ClassBuilder<T>& c, const char* Name)
{
    c.Property(Name, &T::GetText, &T::SetText).TypeName("TCaption");
}

// What TEdit and TMemo publish of TCustomEdit, TCustomMemo and their
// ancestors, in the VCL's order (the docking events aside: the platform has
// no docking): one list, as the two share most of it.
template <class T, bool Memo>
void EditFamily(TypInfo::ClassBuilder<T>& c, const Except& Omit)
{
    const auto want = [&](std::string_view Name) { return !Omit.Has(Name); };
    if (want("Align"))
        c.Property("Align", &T::GetAlign, &T::SetAlign, alNone);
    if constexpr (Memo) if (want("Alignment"))
        c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, TCustomMemo::DefaultAlignment);
    if (want("Anchors"))
        c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    if constexpr (!Memo) if (want("AutoSelect"))
        c.Property("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect, TCustomEdit::DefaultAutoSelect);
    if constexpr (!Memo) if (want("AutoSize"))
        c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, TCustomEdit::DefaultAutoSize);
    if (want("BiDiMode"))
        c.Property("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, bdLeftToRight).Stored(&T::IsBiDiModeStored);
    if (want("BorderStyle"))
        c.Property("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle, TCustomEdit::DefaultBorderStyle)
            .TypeName("TBorderStyle");
    if constexpr (!Memo) if (want("CharCase"))
        c.Property("CharCase", &T::GetCharCase, &T::SetCharCase, TCustomEdit::DefaultCharCase);
    if (want("Color"))
        c.Property("Color", &T::GetColor, &T::SetColor, clWindow).Stored(&TControl::IsColorStored);
    if (want("Constraints"))
        c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    if (want("Ctl3D"))
        c.Property("Ctl3D", &T::GetCtl3D, &T::SetCtl3D, true).Stored(&T::IsCtl3DStored);
    if (want("DragCursor"))
        c.Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag).TypeName("TCursor");
    if (want("DragKind"))
        c.Property("DragKind", &T::GetDragKind, &T::SetDragKind, dkDrag);
    if (want("DragMode"))
        c.Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual);
    if (want("Enabled"))
        c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    if (want("Font"))
        c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    if (want("HideSelection"))
        c.Property("HideSelection", &T::GetHideSelection, &T::SetHideSelection, TCustomEdit::DefaultHideSelection);
    if (want("ImeMode"))
        c.Property("ImeMode", &T::GetImeMode, &T::SetImeMode, imDontCare);
    if (want("ImeName"))
        c.Property("ImeName", &T::GetImeName, &T::SetImeName, String()).TypeName("TImeName");
    if constexpr (Memo) if (want("Lines"))
        c.Property("Lines", &T::GetLines, &T::SetLines);
    if (want("MaxLength"))
        c.Property("MaxLength", &TCustomEdit::GetMaxLength, &TCustomEdit::SetMaxLength, TCustomEdit::DefaultMaxLength);
    if (want("OEMConvert"))
        c.Property("OEMConvert", &T::GetOEMConvert, &T::SetOEMConvert, false);
    if (want("ParentBiDiMode"))
        c.Property("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode, true);
    if (want("ParentColor"))
        c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, false);
    if (want("ParentCtl3D"))
        c.Property("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D, true);
    if (want("ParentFont"))
        c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    if (want("ParentShowHint"))
        c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    if constexpr (!Memo) if (want("PasswordChar"))
        c.Property("PasswordChar", &T::GetPasswordChar, &T::SetPasswordChar, TCustomEdit::DefaultPasswordChar);
    if (want("PopupMenu"))
        c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    if (want("ReadOnly"))
        c.Property("ReadOnly", &TCustomEdit::GetReadOnly, &TCustomEdit::SetReadOnly, TCustomEdit::DefaultReadOnly);
    if constexpr (Memo) if (want("ScrollBars"))
        c.Property("ScrollBars", &T::GetScrollBars, &T::SetScrollBars, TCustomMemo::DefaultScrollBars);
    if (want("ShowHint"))
        c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint, false).Stored(&T::IsShowHintStored);
    if (want("TabOrder"))
        c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder, -1);
    if (want("TabStop"))
        c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, true);
    if constexpr (!Memo) if (want("Text"))
        c.Property("Text", &T::GetText, &T::SetText).TypeName("TCaption");
    if (want("Visible"))
        c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    if constexpr (Memo) if (want("WantReturns"))
        c.Property("WantReturns", &T::GetWantReturns, &T::SetWantReturns, TCustomMemo::DefaultWantReturns);
    if constexpr (Memo) if (want("WantTabs"))
        c.Property("WantTabs", &T::GetWantTabs, &T::SetWantTabs, TCustomMemo::DefaultWantTabs);
    if constexpr (Memo) if (want("WordWrap"))
        c.Property("WordWrap", &T::GetWordWrap, &T::SetWordWrap, TCustomMemo::DefaultWordWrap);
    if (want("OnChange"))
        c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    if (want("OnClick"))
        c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    if (want("OnContextPopup"))
        c.Property("OnContextPopup", &T::GetOnContextPopup, &T::SetOnContextPopup).TypeName("TContextPopupEvent");
    if (want("OnDblClick"))
        c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    if (want("OnDragDrop"))
        c.Property("OnDragDrop", &T::GetOnDragDrop, &T::SetOnDragDrop).TypeName("TDragDropEvent");
    if (want("OnDragOver"))
        c.Property("OnDragOver", &T::GetOnDragOver, &T::SetOnDragOver).TypeName("TDragOverEvent");
    if (want("OnEndDrag"))
        c.Property("OnEndDrag", &T::GetOnEndDrag, &T::SetOnEndDrag).TypeName("TEndDragEvent");
    if (want("OnEnter"))
        c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    if (want("OnExit"))
        c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    if (want("OnKeyDown"))
        c.Property("OnKeyDown", &T::GetOnKeyDown, &T::SetOnKeyDown).TypeName("TKeyEvent");
    if (want("OnKeyPress"))
        c.Property("OnKeyPress", &T::GetOnKeyPress, &T::SetOnKeyPress).TypeName("TKeyPressEvent");
    if (want("OnKeyUp"))
        c.Property("OnKeyUp", &T::GetOnKeyUp, &T::SetOnKeyUp).TypeName("TKeyEvent");
    if (want("OnMouseDown"))
        c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown).TypeName("TMouseEvent");
    if (want("OnMouseMove"))
        c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove).TypeName("TMouseMoveEvent");
    if (want("OnMouseUp"))
        c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp).TypeName("TMouseEvent");
    if (want("OnStartDrag"))
        c.Property("OnStartDrag", &T::GetOnStartDrag, &T::SetOnStartDrag).TypeName("TStartDragEvent");
}

// What TEdit publishes of TCustomEdit and its ancestors.
template <class T>
void CustomEdit(TypInfo::ClassBuilder<T>& c, const Except& Omit = {})
{
    EditFamily<T, false>(c, Omit);
}

// What TMemo publishes of TCustomMemo and its ancestors.
template <class T>
void CustomMemo(TypInfo::ClassBuilder<T>& c, const Except& Omit = {})
{
    EditFamily<T, true>(c, Omit);
}

// What TComboBox publishes of TCustomComboBox and its ancestors, in the
// VCL's order (Style before Items, which needs it to measure them), the
// docking events aside. A class that declares another ItemHeight default
// passes it.
template <class T>
void CustomComboBox(TypInfo::ClassBuilder<T>& c, const Except& Omit = {},
                    int32_t ItemHeight = TCustomComboBox::DefaultItemHeight)
{
    const auto want = [&](std::string_view Name) { return !Omit.Has(Name); };
    if (want("Style"))
        c.Property("Style", &T::GetStyle, &T::SetStyle, TCustomComboBox::DefaultStyle);
    if (want("Anchors"))
        c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    if (want("BiDiMode"))
        c.Property("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, bdLeftToRight).Stored(&T::IsBiDiModeStored);
    if (want("Color"))
        c.Property("Color", &T::GetColor, &T::SetColor, clWindow).Stored(&TControl::IsColorStored);
    if (want("Constraints"))
        c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    if (want("Ctl3D"))
        c.Property("Ctl3D", &T::GetCtl3D, &T::SetCtl3D, true).Stored(&T::IsCtl3DStored);
    if (want("DragCursor"))
        c.Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag).TypeName("TCursor");
    if (want("DragKind"))
        c.Property("DragKind", &T::GetDragKind, &T::SetDragKind, dkDrag);
    if (want("DragMode"))
        c.Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual);
    if (want("DropDownCount"))
        c.Property("DropDownCount", &T::GetDropDownCount, &T::SetDropDownCount, TCustomComboBox::DefaultDropDownCount);
    if (want("Enabled"))
        c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    if (want("Font"))
        c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    if (want("ImeMode"))
        c.Property("ImeMode", &T::GetImeMode, &T::SetImeMode, imDontCare);
    if (want("ImeName"))
        c.Property("ImeName", &T::GetImeName, &T::SetImeName, String()).TypeName("TImeName");
    if (want("ItemHeight"))
        c.Property("ItemHeight", &T::GetItemHeight, &T::SetItemHeight, ItemHeight).Stored(&T::IsItemHeightStored);
    if (want("MaxLength"))
        c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength, TCustomComboBox::DefaultMaxLength);
    if (want("ParentBiDiMode"))
        c.Property("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode, true);
    if (want("ParentColor"))
        c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, false);
    if (want("ParentCtl3D"))
        c.Property("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D, true);
    if (want("ParentFont"))
        c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    if (want("ParentShowHint"))
        c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    if (want("PopupMenu"))
        c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    if (want("ShowHint"))
        c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint, false).Stored(&T::IsShowHintStored);
    if (want("Sorted"))
        c.Property("Sorted", &T::GetSorted, &T::SetSorted, TCustomComboBox::DefaultSorted);
    if (want("TabOrder"))
        c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder, -1);
    if (want("TabStop"))
        c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, true);
    if (want("Text"))
        c.Property("Text", &T::GetText, &T::SetText).TypeName("TCaption");
    if (want("Visible"))
        c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    if (want("OnChange"))
        c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    if (want("OnClick"))
        c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    if (want("OnCloseUp"))
        c.Property("OnCloseUp", &T::GetOnCloseUp, &T::SetOnCloseUp);
    if (want("OnContextPopup"))
        c.Property("OnContextPopup", &T::GetOnContextPopup, &T::SetOnContextPopup).TypeName("TContextPopupEvent");
    if (want("OnDblClick"))
        c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    if (want("OnDragDrop"))
        c.Property("OnDragDrop", &T::GetOnDragDrop, &T::SetOnDragDrop).TypeName("TDragDropEvent");
    if (want("OnDragOver"))
        c.Property("OnDragOver", &T::GetOnDragOver, &T::SetOnDragOver).TypeName("TDragOverEvent");
    if (want("OnDrawItem"))
        c.Property("OnDrawItem", &T::GetOnDrawItem, &T::SetOnDrawItem).TypeName("TDrawItemEvent");
    if (want("OnDropDown"))
        c.Property("OnDropDown", &T::GetOnDropDown, &T::SetOnDropDown);
    if (want("OnEndDrag"))
        c.Property("OnEndDrag", &T::GetOnEndDrag, &T::SetOnEndDrag).TypeName("TEndDragEvent");
    if (want("OnEnter"))
        c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    if (want("OnExit"))
        c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    if (want("OnKeyDown"))
        c.Property("OnKeyDown", &T::GetOnKeyDown, &T::SetOnKeyDown).TypeName("TKeyEvent");
    if (want("OnKeyPress"))
        c.Property("OnKeyPress", &T::GetOnKeyPress, &T::SetOnKeyPress).TypeName("TKeyPressEvent");
    if (want("OnKeyUp"))
        c.Property("OnKeyUp", &T::GetOnKeyUp, &T::SetOnKeyUp).TypeName("TKeyEvent");
    if (want("OnMeasureItem"))
        c.Property("OnMeasureItem", &T::GetOnMeasureItem, &T::SetOnMeasureItem).TypeName("TMeasureItemEvent");
    if (want("OnSelect"))
        c.Property("OnSelect", &T::GetOnSelect, &T::SetOnSelect);
    if (want("OnStartDrag"))
        c.Property("OnStartDrag", &T::GetOnStartDrag, &T::SetOnStartDrag).TypeName("TStartDragEvent");
    if (want("Items"))
        c.Property("Items", &T::GetItems, &T::SetItems);
}

// What TCheckBox publishes: the windowed control's set, the caption and
// the check box's own (Checked is stored through State). A check box of
// another base with the same members takes it too.
template <class T>
void CustomCheckBox(TypInfo::ClassBuilder<T>& c)
{
    WinControl(c, false, true);
    Caption(c, "Caption");
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, T::DefaultAlignment).TypeName("TLeftRight");
    c.Property("AllowGrayed", &T::GetAllowGrayed, &T::SetAllowGrayed, T::DefaultAllowGrayed);
    c.Property("Checked", &T::GetChecked, &T::SetChecked).NotStored();
    c.Property("State", &T::GetState, &T::SetState, T::DefaultState);
}

// What TRadioGroup publishes of TCustomRadioGroup and its ancestors.
template <class T>
void CustomRadioGroup(TypInfo::ClassBuilder<T>& c)
{
    c.Property("Align", &T::GetAlign, &T::SetAlign, alNone);
    c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    Caption(c, "Caption");
    c.Property("Color", &T::GetColor, &T::SetColor).Stored(&TControl::IsColorStored);
    c.Property("Columns", &T::GetColumns, &T::SetColumns, TCustomRadioGroup::DefaultColumns);
    c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    c.Property("ItemIndex", &T::GetItemIndex, &T::SetItemIndex, TCustomRadioGroup::DefaultItemIndex);
    c.Property("Items", &T::GetItems, &T::SetItems);
    c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, true);
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, false);
    c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
}

// What TLabel publishes of TCustomLabel and its ancestors, in the VCL's
// order (the docking events aside). Color's declared default is TControl's
// clWindow; it is stored only while ParentColor is off. A class that shows
// a caption it does not own (a data-aware label) leaves Caption out, and
// one that declares another ShowAccelChar default passes it.
template <class T>
void CustomLabel(TypInfo::ClassBuilder<T>& c, const Except& Omit = {},
                 bool ShowAccelChar = TCustomLabel::DefaultShowAccelChar)
{
    const auto want = [&](std::string_view Name) { return !Omit.Has(Name); };
    if (want("Align"))
        c.Property("Align", &T::GetAlign, &T::SetAlign, alNone);
    if (want("Alignment"))
        c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, TCustomLabel::DefaultAlignment);
    if (want("Anchors"))
        c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    if (want("AutoSize"))
        c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, TCustomLabel::DefaultAutoSize);
    if (want("BiDiMode"))
        c.Property("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, bdLeftToRight).Stored(&T::IsBiDiModeStored);
    if (want("Caption"))
        Caption(c, "Caption");
    if (want("Color"))
        c.Property("Color", &T::GetColor, &T::SetColor, clWindow).Stored(&TControl::IsColorStored);
    if (want("Constraints"))
        c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    if (want("DragCursor"))
        c.Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag).TypeName("TCursor");
    if (want("DragKind"))
        c.Property("DragKind", &T::GetDragKind, &T::SetDragKind, dkDrag);
    if (want("DragMode"))
        c.Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual);
    if (want("Enabled"))
        c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    if (want("FocusControl"))
        c.Property("FocusControl", &T::GetFocusControl, &T::SetFocusControl);
    if (want("Font"))
        c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    if (want("ParentBiDiMode"))
        c.Property("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode, true);
    if (want("ParentColor"))
        c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, true);
    if (want("ParentFont"))
        c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    if (want("ParentShowHint"))
        c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    if (want("PopupMenu"))
        c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    if (want("ShowAccelChar"))
        c.Property("ShowAccelChar", &T::GetShowAccelChar, &T::SetShowAccelChar, ShowAccelChar);
    if (want("ShowHint"))
        c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint, false).Stored(&T::IsShowHintStored);
    if (want("Transparent"))
        c.Property("Transparent", &T::GetTransparent, &T::SetTransparent, TCustomLabel::DefaultTransparent);
    if (want("Layout"))
        c.Property("Layout", &T::GetLayout, &T::SetLayout, TCustomLabel::DefaultLayout);
    if (want("Visible"))
        c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    if (want("WordWrap"))
        c.Property("WordWrap", &T::GetWordWrap, &T::SetWordWrap, TCustomLabel::DefaultWordWrap);
    if (want("OnClick"))
        c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    if (want("OnContextPopup"))
        c.Property("OnContextPopup", &T::GetOnContextPopup, &T::SetOnContextPopup).TypeName("TContextPopupEvent");
    if (want("OnDblClick"))
        c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    if (want("OnDragDrop"))
        c.Property("OnDragDrop", &T::GetOnDragDrop, &T::SetOnDragDrop).TypeName("TDragDropEvent");
    if (want("OnDragOver"))
        c.Property("OnDragOver", &T::GetOnDragOver, &T::SetOnDragOver).TypeName("TDragOverEvent");
    if (want("OnEndDrag"))
        c.Property("OnEndDrag", &T::GetOnEndDrag, &T::SetOnEndDrag).TypeName("TEndDragEvent");
    if (want("OnMouseDown"))
        c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown).TypeName("TMouseEvent");
    if (want("OnMouseMove"))
        c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove).TypeName("TMouseMoveEvent");
    if (want("OnMouseUp"))
        c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp).TypeName("TMouseEvent");
    if (want("OnStartDrag"))
        c.Property("OnStartDrag", &T::GetOnStartDrag, &T::SetOnStartDrag).TypeName("TStartDragEvent");
}

// What TPanel publishes of TCustomPanel and its ancestors; the suite's
// panel-shaped controls name it with what they publish otherwise. A colour
// or font taken from the parent is not written, as in the VCL.
template <class T>
void CustomPanel(TypInfo::ClassBuilder<T>& c, const Except& Omit = {})
{
    const auto want = [&](std::string_view Name) { return !Omit.Has(Name); };
    if (want("Align"))
        c.Property("Align", &T::GetAlign, &T::SetAlign, alNone);
    if (want("Alignment"))
        c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, TCustomPanel::DefaultAlignment);
    if (want("BevelInner"))
        c.Property("BevelInner", &T::GetBevelInner, &T::SetBevelInner, TCustomPanel::DefaultBevelInner);
    if (want("BevelOuter"))
        c.Property("BevelOuter", &T::GetBevelOuter, &T::SetBevelOuter, TCustomPanel::DefaultBevelOuter);
    if (want("BevelWidth"))
        c.Property("BevelWidth", &T::GetBevelWidth, &T::SetBevelWidth, TCustomPanel::DefaultBevelWidth)
            .TypeName("TBevelWidth");
    if (want("BorderWidth"))
        c.Property("BorderWidth", &T::GetBorderWidth, &T::SetBorderWidth, TCustomPanel::DefaultBorderWidth)
            .TypeName("TBorderWidth");
    if (want("BorderStyle"))
        c.Property("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle, TCustomPanel::DefaultBorderStyle)
            .TypeName("TBorderStyle");
    if (want("Color"))
        c.Property("Color", &T::GetColor, &T::SetColor, clBtnFace).Stored(&TControl::IsColorStored);
    if (want("Enabled"))
        c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    if (want("Font"))
        c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    if (want("FullRepaint"))
        c.Property("FullRepaint", &T::GetFullRepaint, &T::SetFullRepaint, TCustomPanel::DefaultFullRepaint);
    if (want("ParentColor"))
        c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, false);
    if (want("ParentFont"))
        c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    if (want("TabOrder"))
        c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder, -1);
    if (want("TabStop"))
        c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, false);
    if (want("Visible"))
        c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    if (want("OnClick"))
        c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    if (want("OnDblClick"))
        c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    if (want("OnEnter"))
        c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    if (want("OnExit"))
        c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    if (want("OnMouseDown"))
        c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown);
    if (want("OnMouseMove"))
        c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove);
    if (want("OnMouseUp"))
        c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp);
}

}  // namespace vcl::published
