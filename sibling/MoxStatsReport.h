// The text report every statistics component of the suite gives: one line
// a figure, a caption, a tab and the value, or a caption alone.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/System.h"

#include <cstdint>

namespace moxlyr {

// Builds a statistics report: each line a caption, a tab and the value
// (floats by Float2EStr with the component's decimals, counts by Int2EStr),
// or a caption alone. The finished list belongs to whoever takes it; a list
// never taken is freed with the builder, also when building throws.
class TMoxStatsReport {
public:
    explicit TMoxStatsReport(uint8_t DecimalPlaces);

    void Add(const vcl::String& Caption);
    void Add(const vcl::String& Caption, const vcl::String& Value);
    void AddFloat(const vcl::String& Caption, vcl::Extended Value);
    void AddCount(const vcl::String& Caption, vcl::Integer Value);
    // The caption alone, saying why the figure is undefined (rsDSUndefined).
    void AddUndefined(const vcl::String& Caption, const vcl::String& Reason);
    // A float as the report writes it, for values made of several parts.
    vcl::String Num(vcl::Extended Value) const;

    vcl::TStringList* Release() { return FLines.release(); }

private:
    vcl::Owned<vcl::TStringList> FLines;
    uint8_t FDecimalPlaces;
};

}  // namespace moxlyr
