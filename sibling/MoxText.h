// Small text routines of the suite. Positions count from 1, as the callers'
// Pascal strings do.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

// The first Count characters (all of them when Count exceeds the length,
// none when Count is below 1).
vcl::String LeftStr(const vcl::String& S, vcl::Integer Count);

// The characters after position Pos: RightAfterStr("GMT+1", 3) is "+1".
vcl::String RightAfterStr(const vcl::String& S, vcl::Integer Pos);

// S preceded by as many Ch as make it Len characters long; S itself when it
// is already that long.
vcl::String PadChLeftStr(const vcl::String& S, char Ch, vcl::Integer Len);

// S without the locale's thousands separator.
vcl::String StripThousandSeparators(const vcl::String& S);

// Position of the first Ch in S at or after StartPos; 0 when there is none.
vcl::Integer MoxPosCh(char Ch, const vcl::String& S, vcl::Integer StartPos = 1);

// Proper (title) case: each word's first letter upper case, its other
// letters lower case (Windows-1252 letters included). A word starts at a
// letter that follows neither a letter, a digit nor an apostrophe, so
// "o'neil-smith" becomes "O'neil-Smith" and "3rd" stays "3rd".
vcl::String MoxProperStr(const vcl::String& S);

// True when Value is one of the entries of List, entries separated by Sep.
// Entries and Value are compared without the blanks around them and
// without regard to case: ValueMatch("Yes;Y", "y", ';') is true.
bool ValueMatch(const vcl::String& List, const vcl::String& Value, char Sep);

// The entry of List that starts at position Pos, up to the next Sep or the
// end, without the blanks around it: ExtractValue("Yes;Y", 1, ';') is "Yes".
vcl::String ExtractValue(const vcl::String& List, vcl::Integer Pos, char Sep);

}  // namespace moxlyr
