// Every class the sibling package registers for form files, found in the
// class registry: a fresh one holds the defaults its registration declares,
// and a form with one of each, its properties off their defaults, reads and
// writes back the same text.
#include "sibling/Moxlyr.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include "../PublishedDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace moxlyr;
using namespace vcl;

namespace {

std::vector<const TypInfo::TClassInfo*> SiblingClasses()
{
    std::vector<const TypInfo::TClassInfo*> classes;
    for (const TypInfo::TClassInfo* info : GetRegisteredClasses())
        if (info->GetClassName().rfind("TMox", 0) == 0 && info->GetIsComponent() && info->GetCanCreate())
            classes.push_back(info);
    return classes;
}

class SiblingClassesTest : public vcl::testing::FormFixture {
protected:
    TComponent* Make(const TypInfo::TClassInfo& Info, int Index)
    {
        TComponent* component = Info.CreateComponent(&GetForm());
        component->SetName("C" + IntToStr(Index));
        if (auto* control = dynamic_cast<TControl*>(component))
            control->SetParent(&GetForm());
        return component;
    }
};

// Also the classes no list names: every class the package registers.
TEST_F(SiblingClassesTest, FreshInstancesHoldTheirDeclaredDefaults)
{
    const auto classes = SiblingClasses();
    for (const char* name : {"TMoxTimeConvertor", "TMoxHLine", "TMoxGlobalSettings", "TMoxDescStats", "TMoxCalPanel"})
        EXPECT_NE(std::find_if(classes.begin(), classes.end(),
                               [&](const TypInfo::TClassInfo* c) { return c->GetClassName() == name; }),
                  classes.end())
            << name;
    for (const TypInfo::TClassInfo* info : classes) {
        SCOPED_TRACE(info->GetClassName());
        Owned<TComponent> fresh(info->CreateComponent(nullptr));
        // The ones that start off a default by design (FormFileDefaultsTest);
        // a combo takes the suite colours, which differ from its declared
        // defaults, and stores them as any set colour.
        if (dynamic_cast<TMoxCustomComboBox*>(fresh.get()))
            ExpectPublishedDefaults(fresh.get(), {"ColorFocus", "ColorBorderFocus", "ColorBorderUnfocus",
                                                  "ColorHighlight", "ColorList", "ColorRO"});
        else if (info->GetClassName() == "TMoxDateTimeLabel")
            ExpectPublishedDefaults(fresh.get(), {"UseLocal"});
        else if (info->GetClassName() == "TMoxYearSpinEdit")
            ExpectPublishedDefaults(fresh.get(), {"Year"});  // the current year
        else if (info->GetClassName() == "TMoxUrlLabel")
            ExpectPublishedDefaults(fresh.get(), {"ParentFont"});
        else
            ExpectPublishedDefaults(fresh.get());
    }
}

// Moves every ordinal and float property with a declared default off it:
// the next name of an enumeration (or Boolean), one more for a number.
// Align stays: aligned controls take their bounds from the form, which
// places them again when it is read.
void SetOffDefault(TObject* Instance)
{
    for (TypInfo::PPropInfo p : TypInfo::GetPropList(Instance)) {
        if (!p->GetHasDefault() || !p->GetWritable() || p->GetName() == "Tag" || p->GetName() == "Align")
            continue;
        try {
            switch (p->GetKind()) {
            case TypInfo::tkEnumeration: {
                const int64_t count = p->GetPropType()->MaxValue + 1;
                if (count < 2)
                    ADD_FAILURE() << p->GetName() << " of " << p->GetPropType()->Name << " has no names";
                if (count < 2)
                    break;
                TypInfo::SetOrdProp(Instance, p, (p->GetDefault() + 1) % count);
                break;
            }
            case TypInfo::tkInteger:
                TypInfo::SetOrdProp(Instance, p, p->GetDefault() + 1);
                break;
            case TypInfo::tkFloat:
                TypInfo::SetFloatProp(Instance, p, p->GetFloatDefault() + 1.5L);
                break;
            default:
                break;
            }
        } catch (const Exception&) {
            // A value the property refuses (a setter's own rule) stays at
            // its default, which the round trip checks as well.
        }
    }
}

// Where the form puts each control: a grid of cells, each control at its
// own size up to the cell's.
void PlaceInGrid(TControl& Control, int Slot)
{
    constexpr int kColumns = 6, kCellWidth = 170, kCellHeight = 100;
    Control.SetBounds(8 + Slot % kColumns * kCellWidth, 8 + Slot / kColumns * kCellHeight,
                      std::min(Control.GetWidth(), kCellWidth - 10), std::min(Control.GetHeight(), kCellHeight - 10));
}

// The form is written to the build folder as a picture of every control
// off its defaults (made visible and enabled again), to be looked at.
TEST_F(SiblingClassesTest, FormWithOneOfEachReadsAndWritesBackTheSameText)
{
    GetForm().SetName("Form1");
    GetForm().SetBounds(0, 0, 1040, 1240);
    int index = 0;
    int slot = 0;
    for (const TypInfo::TClassInfo* info : SiblingClasses()) {
        SCOPED_TRACE(info->GetClassName());
        TComponent* c = Make(*info, index++);
        SetOffDefault(c);
        if (auto* control = dynamic_cast<TControl*>(c))
            PlaceInGrid(*control, slot++);
    }
    const String text = WriteComponentText(&GetForm());
    {
        Owned<TForm> copy(new TForm(nullptr));
        ReadComponentTextInto(copy.get(), text);
        EXPECT_EQ(WriteComponentText(copy.get()), text);
        for (int i = 0; i < copy->GetControlCount(); ++i) {
            copy->GetControls(i)->SetVisible(true);
            copy->GetControls(i)->SetEnabled(true);
        }
        copy->Show();
        vcl::testing::Snapshot(copy.get(), String(MOXLYR_BINARY_DIR) + "/SiblingClasses_OneOfEach.png");
    }
    // The settings component set the suite's settings as it went.
    Owned<TMoxGlobalSettings>(new TMoxGlobalSettings(nullptr))->RestoreDefaults();
}

}  // namespace
