#include "sibling/MoxTypes.h"

#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

namespace {

using vcl::TypInfo::RegisterEnum;
using vcl::TypInfo::RegisterEventType;

// The value names form files and the object inspector show.
const auto& kSeparatorStyle =
    RegisterEnum<TMoxSeparatorStyle>("TMoxSeparatorStyle", {"sepNone", "sepGrouped", "sepLive"});
const auto& kMoxCurrencyFormatType = RegisterEnum<TMoxCurrencyFormatType>(
    "TMoxCurrencyFormatType", {"cftNone", "cftLocale", "cftCustom"});
const auto& kCurrencyFormatType = RegisterEnum<TCurrencyFormatType>(
    "TCurrencyFormatType", {"cfPrefix", "cfSuffix", "cfPrefixSpace", "cfSuffixSpace", "cfLocale"});
const auto& kNegativeFormatType = RegisterEnum<TNegativeFormatType>(
    "TNegativeFormatType",
    {"nfParenSymNum", "nfMinusSymNum", "nfSymMinusNum", "nfSymNumMinus", "nfParenNumSym",
     "nfMinusNumSym", "nfNumMinusSym", "nfNumSymMinus", "nfMinusNumSpaceSym",
     "nfMinusSymSpaceNum", "nfNumSpaceSymMinus", "nfSymSpaceNumMinus", "nfSymSpaceMinusNum",
     "nfNumMinusSpaceSym", "nfParenSymSpaceNum", "nfParenNumSpaceSym", "nfLocale"});
const auto& kMonthFormatType = RegisterEnum<TMoxMonthFormatType>(
    "TMoxMonthFormatType", {"mfNumber", "mfShortName", "mfLongName"});
const auto& kDOWFormatType = RegisterEnum<TMoxDOWFormatType>(
    "TMoxDOWFormatType", {"dowNumber", "dowShortName", "dowLongName"});
const auto& kEMUDisplay =
    RegisterEnum<TMoxEMUDisplay>("TMoxEMUDisplay", {"emuCode", "emuName", "emuCodeName"});
const auto& k2DigitYr =
    RegisterEnum<TMox2DigitYr>("TMox2DigitYr", {"dyAsTyped", "dyCutOff", "dyLatestPast"});
const auto& kDateFormatType = RegisterEnum<TMoxDateFormatType>(
    "TMoxDateFormatType", {"dfShortDate", "dfLongDate", "dfCustomDate"});
const auto& kTimeFormatType = RegisterEnum<TMoxTimeFormatType>(
    "TMoxTimeFormatType", {"tfShortTime", "tfLongTime", "tfCustomTime"});
const auto& kFractionDisplay =
    RegisterEnum<TMoxFractionDisplay>("TMoxFractionDisplay", {"fdFraction", "fdDecimal"});
const auto& kComplexType =
    RegisterEnum<TMoxComplexType>("TMoxComplexType", {"cxRectangular", "cxPolar"});
const auto& kAltHypType =
    RegisterEnum<TMoxAltHypType>("TMoxAltHypType", {"ahtLess", "ahtGreater", "ahtNotEqual"});
const auto& kUrlType = RegisterEnum<TMoxUrlType>(
    "TMoxUrlType", {"utHTTP", "utMailTo", "utFTP", "utHTTPS", "utNews", "utNNTP", "utTelnet",
                    "utGopher", "utWAIS", "utFileURL", "utProspero"});
const auto& kDateTimeFormatType = RegisterEnum<TMoxDateTimeFormatType>(
    "TMoxDateTimeFormatType",
    {"dtfCustom", "dtfCustomZone", "dtfShortDateShortTime", "dtfLongDateShortTime",
     "dtfShortDateLongTime", "dtfLongDateLongTime", "dtfRFC822", "dtfRFC822Long",
     "dtfLocalRFC822", "dtfLocalRFC822Long"});
const auto& kCalcGlyphType =
    RegisterEnum<TMoxCalcGlyphType>("TMoxCalcGlyphType", {"cgtCalc1", "cgtCalc2"});

// The names the object inspector shows for the event properties.
const auto& kBoundsValidationEvent = RegisterEventType<TMoxBoundsValidationEvent>("TMoxBoundsValidationEvent");
const auto& kExitStartEvent = RegisterEventType<TMoxExitStartEvent>("TMoxExitStartEvent");
const auto& kConvertErrorEvent = RegisterEventType<TMoxConvertErrorEvent>("TMoxConvertErrorEvent");
const auto& kConvertEvent = RegisterEventType<TMoxConvertEvent>("TMoxConvertEvent");
const auto& kChangeEvent = RegisterEventType<TMoxChangeEvent>("TMoxChangeEvent");
const auto& kCalcEvent = RegisterEventType<TMoxCalcEvent>("TMoxCalcEvent");
const auto& kCalendarEvent = RegisterEventType<TMoxCalendarEvent>("TMoxCalendarEvent");

}  // namespace

void ErrorMsg(const vcl::String& Text) { vcl::MessageDlg(Text, vcl::mtError, {vcl::mbOK}, 0); }

void WarningMsg(const vcl::String& Text) { vcl::MessageDlg(Text, vcl::mtWarning, {vcl::mbOK}, 0); }

}  // namespace moxlyr
