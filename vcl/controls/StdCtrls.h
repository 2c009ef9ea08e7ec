// The VCL's standard controls over the native window classes: edits and
// memos ("EDIT"), buttons, check boxes, radio buttons ("BUTTON"), combo and
// list boxes ("COMBOBOX", "LISTBOX"), the windowless label and the group box.
#pragma once

#include "vcl/controls/Controls.h"

namespace vcl {

using TLeftRight = TAlignment;  // taLeftJustify or taRightJustify only
inline constexpr TypInfo::TypeAlias<TLeftRight> LeftRightType{"TLeftRight"};
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// The native itemState of WM_DRAWITEM read as a set: bit n is ordinal n.
enum TOwnerDrawStateItem {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odHotLight,
    odInactive,
    odNoAccel,
    odNoFocusRect,
    odReserved1,
    odReserved2,
    odComboBoxEdit
};
using TOwnerDrawState = Set<TOwnerDrawStateItem>;

using TDrawItemEvent = Event<void(TObject* Control, int32_t Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = Event<void(TObject* Control, int32_t Index, int32_t& Height)>;

// ---------------------------------------------------------------- edits

// A single-line edit over the EDIT class. The window holds the text,
// selection, undo buffer and modify flag; the VCL fields keep what must
// survive RecreateWnd (text, modify flag, limit, password, read-only).
class TCustomEdit : public TWinControl {
public:
    using inherited = TWinControl;

    static constexpr bool DefaultAutoSelect = true;
    static constexpr bool DefaultAutoSize = true;
    static constexpr TBorderStyle DefaultBorderStyle = bsSingle;
    static constexpr TEditCharCase DefaultCharCase = ecNormal;
    static constexpr bool DefaultHideSelection = true;
    static constexpr int32_t DefaultMaxLength = 0;
    static constexpr char DefaultPasswordChar = '\0';
    static constexpr bool DefaultReadOnly = false;

    explicit TCustomEdit(TComponent* AOwner);

    bool GetAutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    // 0 = no limit. Limits typing and paste only, never Text writes.
    int32_t GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t Value);
    bool GetOEMConvert() const { return FOEMConvert; }
    void SetOEMConvert(bool Value);
    char GetPasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

    // Public.
    bool GetCanUndo();
    bool GetModified();
    void SetModified(bool Value);
    int32_t GetSelStart();
    void SetSelStart(int32_t Value);
    int32_t GetSelLength();
    void SetSelLength(int32_t Value);
    String GetSelText();
    // Replaces the selection (EM_REPLACESEL, not undoable) and fires OnChange.
    void SetSelText(const String& Value);

    void Clear();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void Undo();
    void ClearUndo();
    void SelectAll();
    // The selected text into Buffer (at most BufSize - 1 bytes and a NUL);
    // returns the bytes copied.
    int32_t GetSelTextBuf(char* Buffer, int32_t BufSize);
    void SetSelTextBuf(const char* Buffer);

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomEdit>& c);

protected:
    ~TCustomEdit() override = default;

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    void CMEnter(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMTextChanged(TMessage& Message) override;
    void CNCommand(TMessage& Message) override;
    // Fires OnChange; descendants override it to react to every change.
    virtual void Change();
    virtual void DoSetMaxLength(int32_t Value);
    bool IsMultiLine();

private:
    // The height follows the font while AutoSize is on with a single border.
    void UpdateHeight();
    void AdjustHeight();

    bool FAutoSelect = DefaultAutoSelect;
    bool FAutoSize = DefaultAutoSize;
    TBorderStyle FBorderStyle = DefaultBorderStyle;
    TEditCharCase FCharCase = DefaultCharCase;
    bool FHideSelection = DefaultHideSelection;
    int32_t FMaxLength = DefaultMaxLength;
    bool FOEMConvert = false;
    char FPasswordChar = DefaultPasswordChar;
    bool FReadOnly = DefaultReadOnly;
    // The modify flag while there is no window.
    bool FModified = false;
    // EN_CHANGE during window creation does not fire OnChange.
    bool FCreating = false;
    TNotifyEvent FOnChange;
};

// The published TCustomEdit.
class TEdit : public TCustomEdit {
public:
    using inherited = TCustomEdit;
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TEdit>& c);

protected:
    ~TEdit() override = default;
};

// A multi-line edit whose Lines are a view of the window text.
class TCustomMemo : public TCustomEdit {
public:
    using inherited = TCustomEdit;

    static constexpr TAlignment DefaultAlignment = taLeftJustify;
    static constexpr TScrollStyle DefaultScrollBars = ssNone;
    static constexpr bool DefaultWantReturns = true;
    static constexpr bool DefaultWantTabs = false;
    static constexpr bool DefaultWordWrap = true;

    explicit TCustomMemo(TComponent* AOwner);

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TStrings* GetLines() const { return FLines; }
    void SetLines(TStrings* Value);
    TScrollStyle GetScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool GetWantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool GetWantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    // The caret's column (X) and displayed line (Y), 0-based; setting it
    // puts the caret there (the later VCL's writable CaretPos).
    TPoint GetCaretPos();
    void SetCaretPos(TPoint Value);

    // What Lines.LoadFromStream and Lines.SaveToStream do: read the stream
    // as text (CR LF, CR or LF separated) and write the memo's text; a rich
    // edit streams RTF instead.
    virtual void LoadLines(TStream* Stream);
    virtual void SaveLines(TStream* Stream);

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomMemo>& c);

protected:
    ~TCustomMemo() override;

    void CreateParams(TCreateParams& Params) override;
    void WMGetDlgCode(TMessage& Message) override;
    void KeyPress(char& Key) override;

private:
    TAlignment FAlignment = DefaultAlignment;
    TScrollStyle FScrollBars = DefaultScrollBars;
    bool FWantReturns = DefaultWantReturns;
    bool FWantTabs = DefaultWantTabs;
    bool FWordWrap = DefaultWordWrap;
    TStrings* FLines = nullptr;
};

class TMemo : public TCustomMemo {
public:
    using inherited = TCustomMemo;
    explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TMemo>& c);

protected:
    ~TMemo() override = default;
};

// ---------------------------------------------------------------- labels and boxes

// A windowless text painted by its parent; it can hand the focus to
// FocusControl on its accelerator key.
class TCustomLabel : public TGraphicControl {
public:
    using inherited = TGraphicControl;

    static constexpr TAlignment DefaultAlignment = taLeftJustify;
    static constexpr bool DefaultAutoSize = true;
    static constexpr TTextLayout DefaultLayout = tlTop;
    static constexpr bool DefaultShowAccelChar = true;
    static constexpr bool DefaultTransparent = false;
    static constexpr bool DefaultWordWrap = false;

    explicit TCustomLabel(TComponent* AOwner);

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool GetShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomLabel>& c);

protected:
    ~TCustomLabel() override = default;

    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void CMTextChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;
    // Draws (or with DT_CALCRECT measures) the caption in Rect.
    virtual void DoDrawText(TRect& Rect, UINT Flags);
    // AutoSize: fits the bounds to the caption, keeping the aligned edge.
    virtual void AdjustBounds();

private:
    UINT TextFlags() const;

    TAlignment FAlignment = DefaultAlignment;
    bool FAutoSize = DefaultAutoSize;
    TWinControl* FFocusControl = nullptr;
    TTextLayout FLayout = DefaultLayout;
    bool FShowAccelChar = DefaultShowAccelChar;
    bool FTransparent = DefaultTransparent;
    bool FWordWrap = DefaultWordWrap;
};

class TLabel : public TCustomLabel {
public:
    using inherited = TCustomLabel;
    explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TLabel>& c);

protected:
    ~TLabel() override = default;
};

// A frame with a caption that holds other controls.
class TCustomGroupBox : public TCustomControl {
public:
    using inherited = TCustomControl;
    explicit TCustomGroupBox(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TCustomGroupBox>& c);

protected:
    ~TCustomGroupBox() override = default;
    // The area inside the frame and below the caption, where the children
    // go (notes R.2).
    virtual void AdjustClientRect(TRect& Rect);
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // Places buttons in Columns columns inside the client area: filled
    // column by column, each column an equal share of the width less the
    // frame, each row an equal share of the height (notes L.3 rule 3).
    void ArrangeInColumns(const std::vector<TWinControl*>& Buttons, int32_t Columns);
    void Paint() override;
    void CMTextChanged(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;
};

class TGroupBox : public TCustomGroupBox {
public:
    using inherited = TCustomGroupBox;
    explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TGroupBox>& c);

protected:
    ~TGroupBox() override = default;
};

// ---------------------------------------------------------------- buttons

// What the BUTTON-class controls share: a click taken while the control
// gains the focus by mouse does not count twice.
class TButtonControl : public TWinControl {
public:
    using inherited = TWinControl;
    explicit TButtonControl(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TButtonControl>& c);

protected:
    ~TButtonControl() override = default;
    void WndProc(TMessage& Message) override;
    bool GetClicksDisabled() const { return FClicksDisabled; }
    void SetClicksDisabled(bool Value) { FClicksDisabled = Value; }

private:
    bool FClicksDisabled = false;
};

// A push button. A click sets its form's ModalResult; Default and Cancel
// make Enter and Esc click it.
class TButton : public TButtonControl {
public:
    using inherited = TButtonControl;

    static constexpr bool DefaultCancel = false;
    static constexpr bool DefaultDefault = false;
    static constexpr TModalResult DefaultModalResult = mrNone;

    explicit TButton(TComponent* AOwner);

    bool GetCancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    bool GetDefault() const { return FDefault; }
    void SetDefault(bool Value);
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    void Click() override;

    static void RegisterProperties(TypInfo::ClassBuilder<TButton>& c);

protected:
    ~TButton() override = default;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CMDialogKey(TMessage& Message) override;
    void CMFocusChanged(TMessage& Message) override;
    void CNCommand(TMessage& Message) override;
    // BS_DEFPUSHBUTTON while this button takes Enter.
    void SetButtonStyle(bool ADefault);

private:
    bool FCancel = DefaultCancel;
    bool FDefault = DefaultDefault;
    bool FActive = false;  // the button Enter clicks now
    TModalResult FModalResult = DefaultModalResult;
};

// A check box with two or three states. The native box is a plain 3-state
// button; the VCL decides every state change (Toggle) and tells the window.
class TCustomCheckBox : public TButtonControl {
public:
    using inherited = TButtonControl;

    static constexpr TLeftRight DefaultAlignment = taRightJustify;
    static constexpr bool DefaultAllowGrayed = false;
    static constexpr TCheckBoxState DefaultState = cbUnchecked;

    explicit TCustomCheckBox(TComponent* AOwner);

    TLeftRight GetAlignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    bool GetAllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    bool GetChecked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState GetState() const { return FState; }
    // Fires OnClick when the state changes, also for a program write.
    void SetState(TCheckBoxState Value);
    // Unchecked -> (Grayed when AllowGrayed) -> Checked -> Unchecked.
    virtual void Toggle();

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomCheckBox>& c);

protected:
    ~TCustomCheckBox() override = default;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CNCommand(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;

private:
    TLeftRight FAlignment = DefaultAlignment;
    bool FAllowGrayed = DefaultAllowGrayed;
    TCheckBoxState FState = DefaultState;
};

class TCheckBox : public TCustomCheckBox {
public:
    using inherited = TCustomCheckBox;
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TCheckBox>& c);

protected:
    ~TCheckBox() override = default;
};

// A radio button; checking one clears the other radio buttons of the parent.
class TRadioButton : public TButtonControl {
public:
    using inherited = TButtonControl;

    static constexpr TLeftRight DefaultAlignment = taRightJustify;

    explicit TRadioButton(TComponent* AOwner);

    TLeftRight GetAlignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value);

    static void RegisterProperties(TypInfo::ClassBuilder<TRadioButton>& c);

protected:
    ~TRadioButton() override = default;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CNCommand(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;

private:
    TLeftRight FAlignment = DefaultAlignment;
    bool FChecked = false;
};

// ---------------------------------------------------------------- lists

class TCustomComboBox;
class TCustomListBox;

// A combo box over the COMBOBOX class. Items live in the window; the VCL
// keeps a copy (and the selection) only across RecreateWnd.
class TCustomComboBox : public TWinControl {
public:
    using inherited = TWinControl;

    static constexpr TComboBoxStyle DefaultStyle = csDropDown;
    static constexpr int32_t DefaultDropDownCount = 8;
    static constexpr int32_t DefaultItemHeight = 16;
    static constexpr int32_t DefaultMaxLength = 0;
    static constexpr bool DefaultSorted = false;

    explicit TCustomComboBox(TComponent* AOwner);

    TComboBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    int32_t GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int32_t Value);
    // Owner-draw styles keep their own item height; the others measure
    // their font, so only the former store it.
    int32_t GetItemHeight() const;
    void SetItemHeight(int32_t Value);
    bool IsItemHeightStored() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    TStrings* GetItems() const { return FItems; }
    void SetItems(TStrings* Value);
    int32_t GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t Value);
    bool GetSorted() const { return FSorted; }
    void SetSorted(bool Value);
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    const TNotifyEvent& GetOnSelect() const { return FOnSelect; }
    void SetOnSelect(const TNotifyEvent& Value) { FOnSelect = Value; }
    const TNotifyEvent& GetOnDropDown() const { return FOnDropDown; }
    void SetOnDropDown(const TNotifyEvent& Value) { FOnDropDown = Value; }
    const TNotifyEvent& GetOnCloseUp() const { return FOnCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& Value) { FOnCloseUp = Value; }
    const TDrawItemEvent& GetOnDrawItem() const { return FOnDrawItem; }
    void SetOnDrawItem(const TDrawItemEvent& Value) { FOnDrawItem = Value; }
    const TMeasureItemEvent& GetOnMeasureItem() const { return FOnMeasureItem; }
    void SetOnMeasureItem(const TMeasureItemEvent& Value) { FOnMeasureItem = Value; }

    // Public.
    // -1 = none. Writing selects without any notification (no OnChange).
    int32_t GetItemIndex();
    void SetItemIndex(int32_t Value);
    bool GetDroppedDown();
    void SetDroppedDown(bool Value);
    int32_t GetSelStart();
    void SetSelStart(int32_t Value);
    int32_t GetSelLength();
    void SetSelLength(int32_t Value);
    String GetSelText();
    void SetSelText(const String& Value);
    TCanvas* GetCanvas() const { return FCanvas; }
    void SelectAll();
    void Clear();

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomComboBox>& c);

protected:
    ~TCustomComboBox() override;

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void CNCommand(TMessage& Message) override;
    void CNDrawItem(TMessage& Message) override;
    void CNMeasureItem(TMessage& Message) override;
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State);
    virtual void MeasureItem(int32_t Index, int32_t& Height);
    bool HasEditPart() const { return FStyle == csDropDown || FStyle == csSimple; }

private:
    // A parent or parent window to make the window in.
    bool CanHaveWindow() const;
    // The selection waits with the items for the window: there is none to
    // make yet, or the form is still being read.
    bool HoldsSelection() const;

    TComboBoxStyle FStyle = DefaultStyle;
    int32_t FDropDownCount = DefaultDropDownCount;
    int32_t FItemHeight = DefaultItemHeight;
    int32_t FMaxLength = DefaultMaxLength;
    bool FSorted = DefaultSorted;
    TStrings* FItems = nullptr;
    TCanvas* FCanvas = nullptr;
    // The items while there is no window (and the selection across
    // RecreateWnd).
    TStringList* FSaveItems = nullptr;
    int32_t FSaveIndex = -1;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnSelect;
    TNotifyEvent FOnDropDown;
    TNotifyEvent FOnCloseUp;
    TDrawItemEvent FOnDrawItem;
    TMeasureItemEvent FOnMeasureItem;
};

class TComboBox : public TCustomComboBox {
public:
    using inherited = TCustomComboBox;
    explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TComboBox>& c);

protected:
    ~TComboBox() override = default;
};

// A list box over the LISTBOX class.
class TCustomListBox : public TWinControl {
public:
    using inherited = TWinControl;

    static constexpr TListBoxStyle DefaultStyle = lbStandard;
    static constexpr int32_t DefaultItemHeight = 16;
    static constexpr bool DefaultMultiSelect = false;
    static constexpr bool DefaultExtendedSelect = true;
    static constexpr bool DefaultSorted = false;

    explicit TCustomListBox(TComponent* AOwner);

    bool GetExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value);
    int32_t GetItemHeight();
    void SetItemHeight(int32_t Value);
    TStrings* GetItems() const { return FItems; }
    void SetItems(TStrings* Value);
    bool GetMultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool GetSorted() const { return FSorted; }
    void SetSorted(bool Value);
    TListBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    const TDrawItemEvent& GetOnDrawItem() const { return FOnDrawItem; }
    void SetOnDrawItem(const TDrawItemEvent& Value) { FOnDrawItem = Value; }
    const TMeasureItemEvent& GetOnMeasureItem() const { return FOnMeasureItem; }
    void SetOnMeasureItem(const TMeasureItemEvent& Value) { FOnMeasureItem = Value; }

    // Public.
    int32_t GetItemIndex();
    void SetItemIndex(int32_t Value);
    bool GetSelected(int32_t Index);
    void SetSelected(int32_t Index, bool Value);
    int32_t GetSelCount();
    int32_t GetTopIndex();
    void SetTopIndex(int32_t Value);
    TCanvas* GetCanvas() const { return FCanvas; }
    // The item under a client point; -1 (or the nearest item when not
    // Existing) when there is none.
    int32_t ItemAtPos(TPoint Pos, bool Existing);
    TRect ItemRect(int32_t Index);
    void Clear();

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomListBox>& c);

protected:
    ~TCustomListBox() override;

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void CNCommand(TMessage& Message) override;
    void CNDrawItem(TMessage& Message) override;
    void CNMeasureItem(TMessage& Message) override;
    virtual void DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State);
    virtual void MeasureItem(int32_t Index, int32_t& Height);

private:
    bool FExtendedSelect = DefaultExtendedSelect;
    int32_t FItemHeight = DefaultItemHeight;
    bool FMultiSelect = DefaultMultiSelect;
    bool FSorted = DefaultSorted;
    TListBoxStyle FStyle = DefaultStyle;
    TStrings* FItems = nullptr;
    TCanvas* FCanvas = nullptr;
    TStringList* FSaveItems = nullptr;
    int32_t FSaveIndex = -1;
    TDrawItemEvent FOnDrawItem;
    TMeasureItemEvent FOnMeasureItem;
};

class TListBox : public TCustomListBox {
public:
    using inherited = TCustomListBox;
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TListBox>& c);

protected:
    ~TListBox() override = default;
};

}  // namespace vcl
