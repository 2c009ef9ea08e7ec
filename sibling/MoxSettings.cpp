#include "sibling/MoxSettings.h"

namespace moxlyr {

vcl::String MoxNullStr = "(null)";

vcl::TColor MoxROColor = vcl::clBtnFace;
vcl::TColor MoxRWColor = vcl::clWindow;
vcl::TColor MoxFocusColor = vcl::clInfoBk;
vcl::TColor MoxDisabledColor = vcl::clBtnFace;
vcl::TColor MoxBorderFocusColor = vcl::clHighlight;
vcl::TColor MoxBorderNonFocusColor = vcl::clBtnShadow;
vcl::TColor MoxPosFontColor = vcl::clWindowText;
vcl::TColor MoxNegFontColor = vcl::clRed;
vcl::TColor MoxCBListColor = vcl::clWindow;
vcl::TColor MoxCBListFontColor = vcl::clWindowText;
vcl::TColor MoxCBHighColor = vcl::clHighlight;
vcl::TColor MoxCBHighFontColor = vcl::clHighlightText;

vcl::Integer MoxBorderSize = 2;

bool MoxEnterAsTab = false;
bool MoxESCAsUndo = true;
bool MoxArrowsAsTab = false;
bool MoxNoTabStopOnReadOnly = false;

TMox2DigitYr Mox2DigitYr = dyCutOff;
vcl::Word Mox2DigitCutOff = 1950;

bool MoxBlankWhenZero = false;
bool MoxNumPosSign = false;
bool MoxUseCurrencySymbol = true;
TCurrencyFormatType MoxCurrencyFormatType = cfLocale;
TNegativeFormatType MoxNegativeFormatType = nfLocale;
bool MoxRaiseDateError = false;
bool MoxRaiseIPError = false;

}  // namespace moxlyr
