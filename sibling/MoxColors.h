// The look every control of the suite shares: the colour set
// chosen per state (read-write, read-only, focused, disabled, and the flat
// border's two colours) with its suite defaults, and the flat border painted
// over a window's 3-D edge. Edits, combos, memos and composites compose
// them.
#pragma once

#include "vcl/controls/Graphics.h"
#include "vcl/win32/WinApi.h"

#include <functional>
#include <initializer_list>

namespace moxlyr {

// The first colour that is set (not clNone), or clNone when none is.
vcl::TColor FirstSetColor(std::initializer_list<vcl::TColor> Colors);

// The six colours of a control and whether they follow the suite settings
// (Color_Defaults). clNone in a colour means "not set": the choices below
// fall back to another colour. The control publishes the properties with
// its own accessors over these and stores them only while IsStored().
class TMoxColorSet {
public:
    static constexpr vcl::TColor DefaultColorBorderFocus = vcl::clWindowFrame;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = vcl::clWindow;
    static constexpr vcl::TColor DefaultColorDisabled = vcl::clBtnFace;
    static constexpr vcl::TColor DefaultColorFocus = vcl::clWindow;
    static constexpr vcl::TColor DefaultColorRO = vcl::TColor(0x00CCBDB5);
    static constexpr vcl::TColor DefaultColorRW = vcl::clWindow;

    // What the set calls on its control; an empty hook is skipped.
    struct THooks {
        // After a colour changed (every colour but ColorDisabled), and after
        // Color_Defaults reloaded them: re-evaluate the control's colour.
        std::function<void()> UpdateColors;
        // After ColorDisabled changed; empty: UpdateColors.
        std::function<void()> DisabledColorChanged;
        // Color_Defaults set True: reload the colours (the control's virtual
        // SetColors2Defaults, which calls LoadSuiteColors); empty:
        // LoadSuiteColors.
        std::function<void()> SetColors2Defaults;
    };

    // Whether setting a colour stops the set following the suite settings
    // (the edits' rule) or leaves Color_Defaults as it is (the combos').
    enum class TSetRule { ClearsDefaults, KeepsDefaults };

    explicit TMoxColorSet(THooks Hooks, TSetRule Rule = TSetRule::ClearsDefaults);

    bool GetColor_Defaults() const { return FColor_Defaults; }
    // Stores Value; True reloads the colours and updates the control.
    void SetColor_Defaults(bool Value);
    // The colour properties are stored only once they stopped following the
    // suite settings.
    bool IsStored() const { return !FColor_Defaults; }

    vcl::TColor GetColorRW() const { return FColorRW; }
    vcl::TColor GetColorRO() const { return FColorRO; }
    vcl::TColor GetColorFocus() const { return FColorFocus; }
    vcl::TColor GetColorDisabled() const { return FColorDisabled; }
    vcl::TColor GetColorBorderFocus() const { return FColorBorderFocus; }
    vcl::TColor GetColorBorderUnfocus() const { return FColorBorderUnfocus; }
    // Each setter, when the value differs: Color_Defaults False (by the
    // ClearsDefaults rule), store, and the control's hook.
    void SetColorRW(vcl::TColor Value) { Set(FColorRW, Value); }
    void SetColorRO(vcl::TColor Value) { Set(FColorRO, Value); }
    void SetColorFocus(vcl::TColor Value) { Set(FColorFocus, Value); }
    void SetColorDisabled(vcl::TColor Value);
    void SetColorBorderFocus(vcl::TColor Value) { Set(FColorBorderFocus, Value); }
    void SetColorBorderUnfocus(vcl::TColor Value) { Set(FColorBorderUnfocus, Value); }

    // Copies the suite settings (MoxROColor, MoxRWColor, MoxFocusColor,
    // MoxBorderFocusColor, MoxBorderNonFocusColor, MoxDisabledColor) into
    // the six colours, without any hook.
    void LoadSuiteColors();

    // The state a colour is chosen for.
    struct TState {
        bool Enabled = true;
        bool ReadOnly = false;
        // Focused, or (for a flat face) hot: focused or under the mouse.
        bool Focused = false;
    };
    // The background for State: disabled ColorDisabled, read-only ColorRO,
    // focused ColorFocus, else ColorRW, each falling back to ColorRW;
    // clNone when the colour should stay as it is.
    vcl::TColor Background(const TState& State) const;

    // The colours of a flat border over a control whose colour is Current.
    struct TFlatColors {
        vcl::TColor Border;  // the frame: the focus border colour when hot
        vcl::TColor Face;    // what paints over the rest of the 3-D edge
        vcl::TColor Line;    // a line edit's underline: always the focus border colour
    };
    TFlatColors FlatColors(const TState& Hot, vcl::TColor Current) const;

private:
    void Set(vcl::TColor& Color, vcl::TColor Value);

    THooks FHooks;
    TSetRule FRule;
    bool FColor_Defaults = true;
    vcl::TColor FColorBorderFocus = DefaultColorBorderFocus;
    vcl::TColor FColorBorderUnfocus = DefaultColorBorderUnfocus;
    vcl::TColor FColorDisabled = DefaultColorDisabled;
    vcl::TColor FColorFocus = DefaultColorFocus;
    vcl::TColor FColorRO = DefaultColorRO;
    vcl::TColor FColorRW = DefaultColorRW;
};

// The flat border's settings (Flat, FlatBorder 1 or 2, LineEdit) and its
// painting into a window's non-client area. The control paints it after
// the inherited WM_NCPAINT and whenever its colours or hot state change.
class TMoxFlatBorder {
public:
    static constexpr bool DefaultFlat = false;
    static constexpr bool DefaultLineEdit = false;
    static constexpr vcl::Integer DefaultFlatBorder = 2;

    // FlatBorder starts from the suite setting MoxBorderSize (clamped).
    TMoxFlatBorder();

    bool GetFlat() const { return FFlat; }
    // The setters return whether the value changed; the control then paints
    // the border or recreates its window (to get its 3-D edge back).
    bool SetFlat(bool Value);
    bool GetLineEdit() const { return FLineEdit; }
    // Switching the line on also switches Flat on (the field, silently).
    bool SetLineEdit(bool Value);
    vcl::Integer GetFlatBorder() const { return FFlatBorder; }
    // Clamped to 1..2.
    bool SetFlatBorder(vcl::Integer Value);

    // Paints the border of Window in Colors, through the window DC, with
    // every GDI object given back also when painting raises. A line edit
    // clears the frame in the face colour and draws the underline across
    // the window's bottom pixel row; otherwise a frame of FlatBorder pixels
    // in the border colour. Either way the inner ring is painted in the
    // face colour, over what is left of the 3-D edge.
    void Paint(vcl::HWND Window, const TMoxColorSet::TFlatColors& Colors) const;
    // The same over a combo box whose drop-down button (ButtonWidth wide,
    // inside the 3-D edge at the right) is flattened first, with three
    // frames in the button face colour, unless it has none (a simple
    // combo); a line in the border colour then parts the text from the
    // button.
    void PaintCombo(vcl::HWND Window, const TMoxColorSet::TFlatColors& Colors, vcl::Integer ButtonWidth,
                    bool HasButton) const;

private:
    bool FFlat = DefaultFlat;
    bool FLineEdit = DefaultLineEdit;
    vcl::Integer FFlatBorder = DefaultFlatBorder;
};

}  // namespace moxlyr
