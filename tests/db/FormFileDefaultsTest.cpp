// Every published component class of the data-aware package: known to the
// form reader, reporting the suite's Version, and holding every published
// default when new (so a form file of it writes none).
#include "db/MoxLyrDbCheckBox.h"
#include "db/MoxLyrDbDateTimeLabel.h"
#include "db/MoxLyrDbGroupCtrls.h"
#include "db/MoxLyrDbLabel.h"
#include "db/MoxLyrDbUrlLabel.h"
#include "vcl/controls/Forms.h"

#include "../PublishedDefaults.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;

TEST(DbFormFiles, FreshComponentsHoldEveryPublishedDefault)
{
    struct Case {
        const char* Name;
        TComponent* (*Make)(TComponent*);
        std::initializer_list<std::string_view> Off = {};
    };
    const Case cases[] = {
        {"TMoxDbCheckBox", [](TComponent* o) -> TComponent* { return new TMoxDbCheckBox(o); }},
        {"TMoxDbRadioGroup", [](TComponent* o) -> TComponent* { return new TMoxDbRadioGroup(o); }},
        {"TMoxDbCheckGroup", [](TComponent* o) -> TComponent* { return new TMoxDbCheckGroup(o); }},
        {"TMoxDBLabel", [](TComponent* o) -> TComponent* { return new TMoxDBLabel(o); }},
        // A new date-time label follows the local zone; the stored default is off.
        {"TMoxDbDateTimeLabel", [](TComponent* o) -> TComponent* { return new TMoxDbDateTimeLabel(o); }, {"UseLocal"}},
        // A link has a font of its own (colour and underline).
        {"TMoxDbUrlLabel", [](TComponent* o) -> TComponent* { return new TMoxDbUrlLabel(o); }, {"ParentFont"}},
    };
    Owned<TForm> form(new TForm(nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent* obj = c.Make(form.get());
        EXPECT_NE(GetClass(c.Name), nullptr);
        EXPECT_EQ(TypInfo::GetStrProp(obj, "Version"), "2.2");
        ExpectPublishedDefaults(obj, c.Off);
        obj->Free();
    }
}
