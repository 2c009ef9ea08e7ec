// The VCL's ExtCtrls unit, as far as the platform needs it: the bevelled
// panel that holds other controls, and the timer component.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/controls/StdCtrls.h"

#include <vector>

namespace vcl {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Draws Width one-pixel rings inside Rect, the top and left sides in
// TopColor and the bottom and right ones in BottomColor, and leaves Rect
// shrunk by Width on every side.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width);

// A container with an outer and an inner bevel and a centred caption.
class TCustomPanel : public TCustomControl {
public:
    using inherited = TCustomControl;

    static constexpr int32_t DefaultWidth = 185;
    static constexpr int32_t DefaultHeight = 41;
    static constexpr TAlignment DefaultAlignment = taCenter;
    static constexpr TBevelCut DefaultBevelInner = bvNone;
    static constexpr TBevelCut DefaultBevelOuter = bvRaised;
    static constexpr int32_t DefaultBevelWidth = 1;
    static constexpr int32_t DefaultBorderWidth = 0;
    static constexpr TBorderStyle DefaultBorderStyle = bsNone;
    static constexpr bool DefaultFullRepaint = true;

    explicit TCustomPanel(TComponent* AOwner);

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    // At least 1.
    int32_t GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t Value);
    // The gap between the bevels, at least 0.
    int32_t GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int32_t Value);
    // bsSingle gives the window a sunken client edge.
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool GetFullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool Value) { FFullRepaint = Value; }

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomPanel>& c);

protected:
    ~TCustomPanel() override = default;

    void CreateParams(TCreateParams& Params) override;
    // Children are laid out inside the border and the bevels.
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void CMTextChanged(TMessage& Message) override;
    void Paint() override;

private:
    // The total width of the frame the bevels and the border draw.
    int32_t FrameWidth() const;

    TAlignment FAlignment = DefaultAlignment;
    TBevelCut FBevelInner = DefaultBevelInner;
    TBevelCut FBevelOuter = DefaultBevelOuter;
    int32_t FBevelWidth = DefaultBevelWidth;
    int32_t FBorderWidth = DefaultBorderWidth;
    TBorderStyle FBorderStyle = DefaultBorderStyle;
    bool FFullRepaint = DefaultFullRepaint;
};

class TPanel : public TCustomPanel {
public:
    using inherited = TCustomPanel;
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TPanel>& c);

protected:
    ~TPanel() override = default;
};

class TCustomRadioGroup;

// One button of a radio group: it asks its group whether the choice may
// change before a click checks it, and passes its keys to the group.
class TGroupButton : public TRadioButton {
public:
    using inherited = TRadioButton;
    explicit TGroupButton(TCustomRadioGroup* Group);

protected:
    ~TGroupButton() override = default;
    void CNCommand(TMessage& Message) override;
    void KeyPress(char& Key) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    TCustomRadioGroup* FGroup;
};

// A group box of radio buttons, one per line of Items; ItemIndex is the
// checked one (-1 none). Writing ItemIndex by program fires OnClick, as a
// user's choice does (notes L.3).
class TCustomRadioGroup : public TCustomGroupBox {
public:
    using inherited = TCustomGroupBox;

    static constexpr int32_t DefaultColumns = 1;
    static constexpr int32_t DefaultItemIndex = -1;
    static constexpr int32_t MaxColumns = 16;

    explicit TCustomRadioGroup(TComponent* AOwner);

    // 1 to 16.
    int32_t GetColumns() const { return FColumns; }
    void SetColumns(int32_t Value);
    int32_t GetItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. Items.Count - 1; while the form is read only stored.
    virtual void SetItemIndex(int32_t Value);
    TStrings* GetItems() const { return FItems; }
    virtual void SetItems(TStrings* Value);

    int32_t GetButtonCount() const { return int32_t(FButtons.size()); }
    TRadioButton* GetButtons(int32_t Index) const;
    // The buttons come from Items, not from the form file.
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TCustomRadioGroup>& c);

protected:
    ~TCustomRadioGroup() override;

    // Whether a user may change the choice now; a refusal swallows the click
    // or key.
    virtual bool CanModify() { return true; }
    void Loaded() override;
    void Resize() override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    // Moves the focus to the checked button (the first without one) when a
    // button of the group has it.
    void UpdateFocus();

private:
    friend class TGroupButton;

    void ItemsChanged(TObject* Sender);
    void ButtonClick(TObject* Sender);
    // Makes one button per item, with the item's caption, and checks the one
    // at ItemIndex without a click.
    void UpdateButtons();
    void ArrangeButtons();

    TStringList* FItems;
    std::vector<TGroupButton*> FButtons;
    int32_t FColumns = DefaultColumns;
    int32_t FItemIndex = DefaultItemIndex;
    bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
    using inherited = TCustomRadioGroup;
    explicit TRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TRadioGroup>& c);

protected:
    ~TRadioGroup() override = default;
};

// Fires OnTimer every Interval milliseconds of the platform clock while it
// is enabled, has an interval and has a handler, as the VCL's timer does.
class TTimer : public TComponent {
public:
    using inherited = TComponent;

    static constexpr bool DefaultEnabled = true;
    static constexpr Cardinal DefaultInterval = 1000;

    explicit TTimer(TComponent* AOwner);

    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    Cardinal GetInterval() const { return FInterval; }
    void SetInterval(Cardinal Value);
    const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
    void SetOnTimer(const TNotifyEvent& Value);

    static void RegisterProperties(TypInfo::ClassBuilder<TTimer>& c);

protected:
    ~TTimer() override;
    // Fires OnTimer.
    virtual void Timer();

private:
    void UpdateTimer();
    static void TimerProc(HWND Wnd, UINT Msg, UINT_PTR Id, DWORD Time);

    bool FEnabled = DefaultEnabled;
    Cardinal FInterval = DefaultInterval;
    TNotifyEvent FOnTimer;
    UINT_PTR FTimerId = 0;
};

}  // namespace vcl
