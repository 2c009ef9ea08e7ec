// The statistics components' report lines (caption, tab, value) in two
// columns for a fixed-width display: captions padded to the widest one.
#pragma once

#include "vcl/rtl/Classes.h"

#include <algorithm>
#include <vector>

namespace moxlyr::apps {

// Lines without a tab (a caption alone) stay as they are. Widths are
// counted in Windows-1252 characters, one byte each.
inline std::vector<vcl::String> AlignReportColumns(const vcl::TStrings& Lines)
{
    size_t width = 0;
    for (int32_t i = 0; i < Lines.GetCount(); ++i) {
        const size_t tab = Lines[i].find('\t');
        if (tab != vcl::String::npos)
            width = std::max(width, tab);
    }
    std::vector<vcl::String> aligned;
    for (int32_t i = 0; i < Lines.GetCount(); ++i) {
        const vcl::String line = Lines[i];
        const size_t tab = line.find('\t');
        aligned.push_back(tab == vcl::String::npos
                              ? line
                              : line.substr(0, tab) + vcl::String(width - tab + 2, ' ') + line.substr(tab + 1));
    }
    return aligned;
}

}  // namespace moxlyr::apps
