#include "sibling/MoxSettings.h"

namespace moxlyr {

using Start = TMoxSettingsStart;

vcl::String MoxNullStr = Start::NullStr;

vcl::TColor MoxROColor = Start::ROColor;
vcl::TColor MoxRWColor = Start::RWColor;
vcl::TColor MoxFocusColor = Start::FocusColor;
vcl::TColor MoxDisabledColor = Start::DisabledColor;
vcl::TColor MoxBorderFocusColor = Start::BorderFocusColor;
vcl::TColor MoxBorderNonFocusColor = Start::BorderNonFocusColor;
vcl::TColor MoxPosFontColor = Start::PosFontColor;
vcl::TColor MoxNegFontColor = Start::NegFontColor;
vcl::TColor MoxCBListColor = Start::CBListColor;
vcl::TColor MoxCBListFontColor = Start::CBListFontColor;
vcl::TColor MoxCBHighColor = Start::CBHighColor;
vcl::TColor MoxCBHighFontColor = Start::CBHighFontColor;

vcl::Integer MoxBorderSize = Start::BorderSize;

bool MoxEnterAsTab = Start::EnterAsTab;
bool MoxESCAsUndo = Start::ESCAsUndo;
bool MoxArrowsAsTab = Start::ArrowsAsTab;
bool MoxNoTabStopOnReadOnly = Start::NoTabStopOnReadOnly;

TMox2DigitYr Mox2DigitYr = Start::TwoDigitYr;
vcl::Word Mox2DigitCutOff = Start::TwoDigitCutOff;

bool MoxBlankWhenZero = Start::BlankWhenZero;
bool MoxNumPosSign = Start::NumPosSign;
bool MoxUseCurrencySymbol = Start::UseCurrencySymbol;
TCurrencyFormatType MoxCurrencyFormatType = Start::CurrencyFormatType;
TNegativeFormatType MoxNegativeFormatType = Start::NegativeFormatType;
bool MoxRaiseDateError = Start::RaiseDateError;
bool MoxRaiseIPError = Start::RaiseIPError;

}  // namespace moxlyr
