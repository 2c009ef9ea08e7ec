// The cross-cutting check of the form-file tests: a fresh component holds
// every published default it declares, so a form file of it writes none.
#pragma once

#include "vcl/rtl/TypInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

// Off names the properties that start away from their declared default by
// design (so a new component writes them).
inline void ExpectPublishedDefaults(const vcl::TObject* Obj, std::initializer_list<std::string_view> Off = {})
{
    using namespace vcl;
    for (const TypInfo::TPropInfo* p : TypInfo::GetPropList(Obj)) {
        if (p->GetKind() == TypInfo::tkClass || p->GetStoredRule() == TypInfo::TStoredRule::Never ||
            !p->GetHasDefault())
            continue;
        const bool off = std::find(Off.begin(), Off.end(), std::string_view(p->GetName())) != Off.end();
        EXPECT_EQ(TypInfo::IsDefaultPropValue(Obj, p), !off) << p->GetName();
    }
}
