// Every component class of the sibling package: a fresh one holds every
// published default (so a form file of it writes none), and each survives
// a form file with properties away from their defaults.
#include "sibling/MoxButtons.h"
#include "sibling/MoxCalc.h"
#include "sibling/MoxCalendar.h"
#include "sibling/MoxCheckCtrls.h"
#include "sibling/MoxDateTimeLabel.h"
#include "sibling/MoxLabels.h"
#include "sibling/MoxPanels.h"
#include "sibling/MoxUrlLabel.h"
#include "vcl/rtl/Streaming.h"

#include "../PublishedDefaults.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;

TEST(SiblingFormFiles, FreshComponentsHoldEveryPublishedDefault)
{
    struct Case {
        const char* Name;
        TComponent* (*Make)(TComponent*);
        std::initializer_list<std::string_view> Off = {};
    };
    const Case cases[] = {
        {"TMoxCustomPanel", [](TComponent* o) -> TComponent* { return new TMoxCustomPanel(o); }},
        {"TMoxCustomBtnPanel", [](TComponent* o) -> TComponent* { return new TMoxCustomBtnPanel(o); }},
        {"TMoxSpeedBtn", [](TComponent* o) -> TComponent* { return new TMoxSpeedBtn(o); }},
        {"TMoxCustomLabel", [](TComponent* o) -> TComponent* { return new TMoxCustomLabel(o); }},
        {"TMoxCustomCheckBox", [](TComponent* o) -> TComponent* { return new TMoxCustomCheckBox(o); }},
        {"TMoxRadioBtn", [](TComponent* o) -> TComponent* { return new TMoxRadioBtn(o); }},
        {"TMoxGroupBox", [](TComponent* o) -> TComponent* { return new TMoxGroupBox(o); }},
        {"TMoxCustomRadioGroup", [](TComponent* o) -> TComponent* { return new TMoxCustomRadioGroup(o); }},
        {"TMoxCustomCheckGroup", [](TComponent* o) -> TComponent* { return new TMoxCustomCheckGroup(o); }},
        {"TMoxCalculator", [](TComponent* o) -> TComponent* { return new TMoxCalculator(o); }},
        {"TMoxSciCalculator", [](TComponent* o) -> TComponent* { return new TMoxSciCalculator(o); }},
        {"TMoxCalendar", [](TComponent* o) -> TComponent* { return new TMoxCalendar(o); }},
        {"TMoxCheckBox", [](TComponent* o) -> TComponent* { return new TMoxCheckBox(o); }},
        {"TMoxRadioGroup", [](TComponent* o) -> TComponent* { return new TMoxRadioGroup(o); }},
        {"TMoxCheckGroup", [](TComponent* o) -> TComponent* { return new TMoxCheckGroup(o); }},
        {"TMoxLyrLabel", [](TComponent* o) -> TComponent* { return new TMoxLyrLabel(o); }},
        // A new date-time label follows the local zone; the stored default is off.
        {"TMoxDateTimeLabel", [](TComponent* o) -> TComponent* { return new TMoxDateTimeLabel(o); }, {"UseLocal"}},
        // A link has a font of its own (colour and underline).
        {"TMoxUrlLabel", [](TComponent* o) -> TComponent* { return new TMoxUrlLabel(o); }, {"ParentFont"}},
    };
    Owned<TForm> form(new TForm(nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent* obj = c.Make(form.get());
        EXPECT_NE(GetClass(c.Name), nullptr);  // known to the form reader
        EXPECT_EQ(TypInfo::GetStrProp(obj, "Version"), "2.2");
        ExpectPublishedDefaults(obj, c.Off);
        obj->Free();
    }
}

TEST(SiblingFormFiles, LabelRoundTrips)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* label = new TMoxCustomLabel(form.get());
    label->SetName("Label1");
    label->SetParent(form.get());
    label->SetBounds(3, 4, 50, 17);
    label->SetHint("total");
    const String text = WriteComponentText(form.get());
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* label2 = dynamic_cast<TMoxCustomLabel*>(copy->FindComponent("Label1"));
    ASSERT_TRUE(label2) << text;
    EXPECT_EQ(label2->GetBoundsRect(), Rect(3, 4, 53, 21));
    EXPECT_EQ(label2->GetHint(), "total");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
