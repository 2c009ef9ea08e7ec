// Every published component class of the data-aware package: known to the
// form reader, reporting the suite's Version, and holding every published
// default when new (so a form file of it writes none).
#include "db/MoxLyrDbBtnEdit.h"
#include "db/MoxLyrDbCheckBox.h"
#include "db/MoxLyrDbComplexEdit.h"
#include "db/MoxLyrDbCurrEdit.h"
#include "db/MoxLyrDbDateTimeEdit.h"
#include "db/MoxLyrDbDateTimeLabel.h"
#include "db/MoxLyrDbDateTimeSpinEdit.h"
#include "db/MoxLyrDbFractionEdit.h"
#include "db/MoxLyrDbGroupCtrls.h"
#include "db/MoxLyrDbLabel.h"
#include "db/MoxLyrDbNumEdit.h"
#include "db/MoxLyrDbSpinEdit.h"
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
        {"TMoxDbFractEdit", [](TComponent* o) -> TComponent* { return new TMoxDbFractEdit(o); }},
        {"TMoxDbComplexEdit", [](TComponent* o) -> TComponent* { return new TMoxDbComplexEdit(o); }},
        {"TMoxDBLabel", [](TComponent* o) -> TComponent* { return new TMoxDBLabel(o); }},
        {"TMoxDbMonthEdit", [](TComponent* o) -> TComponent* { return new TMoxDbMonthEdit(o); }},
        {"TMoxDbDOWEdit", [](TComponent* o) -> TComponent* { return new TMoxDbDOWEdit(o); }},
        {"TMoxDbYearEdit", [](TComponent* o) -> TComponent* { return new TMoxDbYearEdit(o); }},
        {"TMoxDbDateEdit", [](TComponent* o) -> TComponent* { return new TMoxDbDateEdit(o); }},
        {"TMoxDbTimeEdit", [](TComponent* o) -> TComponent* { return new TMoxDbTimeEdit(o); }},
        {"TMoxDbDateTimeEdit", [](TComponent* o) -> TComponent* { return new TMoxDbDateTimeEdit(o); }},
        // A new date-time label follows the local zone; the stored default is off.
        {"TMoxDbDateTimeLabel", [](TComponent* o) -> TComponent* { return new TMoxDbDateTimeLabel(o); }, {"UseLocal"}},
        // A link has a font of its own (colour and underline).
        {"TMoxDbUrlLabel", [](TComponent* o) -> TComponent* { return new TMoxDbUrlLabel(o); }, {"ParentFont"}},
        {"TMoxLyrDbEdit", [](TComponent* o) -> TComponent* { return new TMoxLyrDbEdit(o); }},
        {"TMoxDbPosEdit", [](TComponent* o) -> TComponent* { return new TMoxDbPosEdit(o); }},
        {"TMoxDbIntEdit", [](TComponent* o) -> TComponent* { return new TMoxDbIntEdit(o); }},
        {"TMoxDbPosFloatEdit", [](TComponent* o) -> TComponent* { return new TMoxDbPosFloatEdit(o); }},
        {"TMoxDbFloatEdit", [](TComponent* o) -> TComponent* { return new TMoxDbFloatEdit(o); }},
        {"TMoxDbPercentEdit", [](TComponent* o) -> TComponent* { return new TMoxDbPercentEdit(o); }},
        {"TMoxDbSciFloatEdit", [](TComponent* o) -> TComponent* { return new TMoxDbSciFloatEdit(o); }},
        {"TMoxDbIPEdit", [](TComponent* o) -> TComponent* { return new TMoxDbIPEdit(o); }},
        {"TMoxDbHexEdit", [](TComponent* o) -> TComponent* { return new TMoxDbHexEdit(o); }},
        {"TMoxDbBaseCurrEdit", [](TComponent* o) -> TComponent* { return new TMoxDbBaseCurrEdit(o); }},
        {"TMoxDbCurrEdit", [](TComponent* o) -> TComponent* { return new TMoxDbCurrEdit(o); }},
        {"TMoxDbCurrencyEdit", [](TComponent* o) -> TComponent* { return new TMoxDbCurrencyEdit(o); }},
        {"TMoxDBBaseSpinEdit", [](TComponent* o) -> TComponent* { return new TMoxDBBaseSpinEdit(o); }},
        {"TMoxDBIntSpinEdit", [](TComponent* o) -> TComponent* { return new TMoxDBIntSpinEdit(o); }},
        // A new year spin edit starts at the current year.
        {"TMoxDBYearSpinEdit", [](TComponent* o) -> TComponent* { return new TMoxDBYearSpinEdit(o); }, {"Year"}},
        {"TMoxDBFloatSpinEdit", [](TComponent* o) -> TComponent* { return new TMoxDBFloatSpinEdit(o); }},
        {"TMoxDBMonthSpinEdit", [](TComponent* o) -> TComponent* { return new TMoxDBMonthSpinEdit(o); }},
        {"TMoxDBDOWSpinEdit", [](TComponent* o) -> TComponent* { return new TMoxDBDOWSpinEdit(o); }},
        {"TMoxDbBtnEdit", [](TComponent* o) -> TComponent* { return new TMoxDbBtnEdit(o); }},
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
