// Types shared by the suite: its exception class, the message routines, the
// event types of the typed controls, and the enumerations of their
// properties (ordinals as the controls publish them).
#pragma once

#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/System.h"

#include <cstdint>

namespace moxlyr {

// What every component of the suite reports as its Version.
inline const vcl::String MoxVersion = "2.2";

// Raised when a control is bound to a field of a type it cannot edit.
class EInvalidFieldType : public vcl::Exception {
public:
    explicit EInvalidFieldType(vcl::String message) : vcl::Exception(std::move(message)) {}
};

// Show the text in a message box (error or warning icon, OK button) and
// return once it is closed.
void ErrorMsg(const vcl::String& Text);
void WarningMsg(const vcl::String& Text);

// ---------------------------------------------------------------- events

// A bound was violated: the value text and the kind (1 below the lower
// bound, 2 above the upper bound; 0 none).
using TMoxBoundsValidationEvent =
    vcl::Event<void(vcl::TObject* Sender, const vcl::String& Value, vcl::Byte BoundError)>;
// Focus is leaving: the handler may replace the value text and switch the
// bounds validation off.
using TMoxExitStartEvent =
    vcl::Event<void(vcl::TObject* Sender, vcl::String& Value, bool& Validate)>;
// The text could not be converted when focus left.
using TMoxConvertErrorEvent = vcl::Event<void(vcl::TObject* Sender, const vcl::String& Value)>;
// The text is about to be parsed; the handler may rewrite it.
using TMoxConvertEvent = vcl::Event<void(vcl::TObject* Sender, vcl::String& Text)>;
// One part of a two-part control changed: 0 the first part, 1 the second.
using TMoxChangeEvent = vcl::Event<void(vcl::TObject* Sender, vcl::Integer Index)>;
// Replaces a pop-up calculator: the handler may change the value.
using TMoxCalcEvent = vcl::Event<void(vcl::TObject* Sender, vcl::Extended& Value)>;
// Replaces a pop-up calendar: the handler may change the date.
using TMoxCalendarEvent = vcl::Event<void(vcl::TObject* Sender, vcl::TDateTime& Date)>;

// ---------------------------------------------------------------- enumerations

// Thousands separators of the numeric and currency edits.
enum TMoxSeparatorStyle : uint8_t {
    sepNone,     // no grouping
    sepGrouped,  // the formatted value is grouped
    sepLive      // grouped, and regrouped after every key while typing
};

// Currency symbol of the currency edits.
enum TMoxCurrencyFormatType : uint8_t {
    cftNone,    // no currency symbol
    cftLocale,  // the locale's symbol and layouts
    cftCustom   // the control's own symbol and layouts
};

// Layout of a positive amount ($ the symbol, 1 the number); the first four
// are the locale's CurrencyFormat values 0..3. cfLocale follows the locale.
enum TCurrencyFormatType : uint8_t {
    cfPrefix,       // $1
    cfSuffix,       // 1$
    cfPrefixSpace,  // $ 1
    cfSuffixSpace,  // 1 $
    cfLocale
};

// Layout of a negative amount; the first sixteen are the locale's
// NegCurrFormat values 0..15. nfLocale follows the locale.
enum TNegativeFormatType : uint8_t {
    nfParenSymNum,        // ($1)
    nfMinusSymNum,        // -$1
    nfSymMinusNum,        // $-1
    nfSymNumMinus,        // $1-
    nfParenNumSym,        // (1$)
    nfMinusNumSym,        // -1$
    nfNumMinusSym,        // 1-$
    nfNumSymMinus,        // 1$-
    nfMinusNumSpaceSym,   // -1 $
    nfMinusSymSpaceNum,   // -$ 1
    nfNumSpaceSymMinus,   // 1 $-
    nfSymSpaceNumMinus,   // $ 1-
    nfSymSpaceMinusNum,   // $ -1
    nfNumMinusSpaceSym,   // 1- $
    nfParenSymSpaceNum,   // ($ 1)
    nfParenNumSpaceSym,   // (1 $)
    nfLocale
};

// How a month or a weekday is shown.
enum TMoxMonthFormatType : uint8_t { mfNumber, mfShortName, mfLongName };
enum TMoxDOWFormatType : uint8_t { dowNumber, dowShortName, dowLongName };

// Expansion of two-digit years.
enum TMox2DigitYr : uint8_t {
    dyAsTyped,    // the year stays as typed
    dyCutOff,     // expanded with the cut-off year
    dyLatestPast  // the latest such year that is not in the future
};

// Date and time formats: the locale's short or long format, or the
// control's own.
enum TMoxDateFormatType : uint8_t { dfShortDate, dfLongDate, dfCustomDate };
enum TMoxTimeFormatType : uint8_t { tfShortTime, tfLongTime, tfCustomTime };

// A fraction edit shows the fraction or its decimal value.
enum TMoxFractionDisplay : uint8_t { fdFraction, fdDecimal };

// A complex edit shows real and imaginary parts, or modulus and amplitude.
enum TMoxComplexType : uint8_t { cxRectangular, cxPolar };

// The alternative hypothesis of a test.
enum TMoxAltHypType : uint8_t { ahtLess, ahtGreater, ahtNotEqual };

// The scheme a URL label opens.
enum TMoxUrlType : uint8_t {
    utHTTP, utMailTo, utFTP, utHTTPS, utNews, utNNTP, utTelnet, utGopher, utWAIS, utFileURL,
    utProspero
};

// Formats of the date-time label.
enum TMoxDateTimeFormatType : uint8_t {
    dtfCustom,           // the custom format
    dtfCustomZone,       // the custom format and the zone difference
    dtfShortDateShortTime,
    dtfLongDateShortTime,
    dtfShortDateLongTime,
    dtfLongDateLongTime,
    dtfRFC822,
    dtfRFC822Long,
    dtfLocalRFC822,
    dtfLocalRFC822Long
};

// The built-in calculator glyphs.
enum TMoxCalcGlyphType : uint8_t { cgtCalc1, cgtCalc2 };

}  // namespace moxlyr
