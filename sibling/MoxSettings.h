// The suite-wide settings: look and feel of every control, navigation keys,
// two-digit years, and the formatting switches that the typed controls set
// for the length of one formatting or parsing call.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/controls/Graphics.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/System.h"


namespace moxlyr {

// The start values of the settings below: what they hold when the package
// loads, and the defaults TMoxGlobalSettings publishes them with.
struct TMoxSettingsStart {
    static constexpr const char* NullStr = "(null)";
    static constexpr vcl::TColor ROColor = vcl::clBtnFace;
    static constexpr vcl::TColor RWColor = vcl::clWindow;
    static constexpr vcl::TColor FocusColor = vcl::clInfoBk;
    static constexpr vcl::TColor DisabledColor = vcl::clBtnFace;
    static constexpr vcl::TColor BorderFocusColor = vcl::clHighlight;
    static constexpr vcl::TColor BorderNonFocusColor = vcl::clBtnShadow;
    static constexpr vcl::TColor PosFontColor = vcl::clWindowText;
    static constexpr vcl::TColor NegFontColor = vcl::clRed;
    static constexpr vcl::TColor CBListColor = vcl::clWindow;
    static constexpr vcl::TColor CBListFontColor = vcl::clWindowText;
    static constexpr vcl::TColor CBHighColor = vcl::clHighlight;
    static constexpr vcl::TColor CBHighFontColor = vcl::clHighlightText;
    static constexpr vcl::Integer BorderSize = 2;
    static constexpr bool EnterAsTab = false;
    static constexpr bool ESCAsUndo = true;
    static constexpr bool ArrowsAsTab = false;
    static constexpr bool NoTabStopOnReadOnly = false;
    static constexpr TMox2DigitYr TwoDigitYr = dyCutOff;
    static constexpr vcl::Word TwoDigitCutOff = 1950;
    static constexpr bool BlankWhenZero = false;
    static constexpr bool NumPosSign = false;
    static constexpr bool UseCurrencySymbol = true;
    static constexpr TCurrencyFormatType CurrencyFormatType = cfLocale;
    static constexpr TNegativeFormatType NegativeFormatType = nfLocale;
    static constexpr bool RaiseDateError = false;
    static constexpr bool RaiseIPError = false;
};

// Text a control shows for a null field: "(null)".
extern vcl::String MoxNullStr;

// Colours. Read-only and disabled controls clBtnFace, writable clWindow,
// focused clInfoBk; borders clHighlight with the focus, clBtnShadow without;
// font clWindowText for positive values, clRed for negative ones; combo-box
// lists clWindow/clWindowText with the highlight clHighlight/clHighlightText.
extern vcl::TColor MoxROColor;
extern vcl::TColor MoxRWColor;
extern vcl::TColor MoxFocusColor;
extern vcl::TColor MoxDisabledColor;
extern vcl::TColor MoxBorderFocusColor;
extern vcl::TColor MoxBorderNonFocusColor;
extern vcl::TColor MoxPosFontColor;
extern vcl::TColor MoxNegFontColor;
extern vcl::TColor MoxCBListColor;
extern vcl::TColor MoxCBListFontColor;
extern vcl::TColor MoxCBHighColor;
extern vcl::TColor MoxCBHighFontColor;

// Width of a flat border in pixels: 2.
extern vcl::Integer MoxBorderSize;

// Navigation: Enter moves to the next control (False); Esc undoes the last
// change of the window instead of restoring the field (True); Up/Down move
// between controls (False); read-only controls leave the tab order (False).
extern bool MoxEnterAsTab;
extern bool MoxESCAsUndo;
extern bool MoxArrowsAsTab;
extern bool MoxNoTabStopOnReadOnly;

// Two-digit years: expanded with the cut-off rule (dyCutOff); an expanded
// year below 1950 goes into the 2000s.
extern TMox2DigitYr Mox2DigitYr;
extern vcl::Word Mox2DigitCutOff;

// Formatting and parsing switches, read by the conversion routines. Callers
// set them around one call with a SettingGuard.
//   MoxBlankWhenZero      a value that shows as zero renders as "" (False)
//   MoxNumPosSign         positive numbers get a leading "+" (False)
//   MoxUseCurrencySymbol  currency amounts carry the symbol in the locale's
//                         layouts (True)
//   MoxCurrencyFormatType layout of positive amounts (cfLocale: the locale's)
//   MoxNegativeFormatType layout of negative amounts (nfLocale: the locale's)
//   MoxRaiseDateError     unreadable date or time text raises (False)
//   MoxRaiseIPError       an unreadable IP address raises (False)
extern bool MoxBlankWhenZero;
extern bool MoxNumPosSign;
extern bool MoxUseCurrencySymbol;
extern TCurrencyFormatType MoxCurrencyFormatType;
extern TNegativeFormatType MoxNegativeFormatType;
extern bool MoxRaiseDateError;
extern bool MoxRaiseIPError;

// Saves a setting, sets it for the guard's lifetime and restores the saved
// value when the scope ends, also when an exception leaves it:
//     SettingGuard g(MoxBlankWhenZero, true);
// The platform's scoped value under the name the suite's code reads best.
template <class T>
using SettingGuard = vcl::ScopedValue<T>;

}  // namespace moxlyr
