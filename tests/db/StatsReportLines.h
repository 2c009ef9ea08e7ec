// Helpers shared by the statistics tests: a report as a vector of lines,
// and the shapes of its caption-tab-value and undefined-figure lines.
#pragma once

#include "vcl/rtl/Classes.h"

#include <vector>

namespace statstest {

using Lines = std::vector<vcl::String>;

// Takes ownership of the report the component returned and frees it.
inline Lines LinesOf(vcl::TStringList* list)
{
    vcl::Owned<vcl::TStringList> owned(list);
    Lines lines;
    for (int32_t i = 0; i < owned->GetCount(); ++i)
        lines.push_back(owned->GetStrings(i));
    return lines;
}

inline vcl::String Line(const vcl::String& caption, const vcl::String& value) { return caption + "\t" + value; }

inline vcl::String Undefined(const vcl::String& caption, const vcl::String& reason)
{
    return caption + ": undefined, " + reason;
}

}  // namespace statstest
