// The data-aware label and its plain twin: the field's text as the record
// moves, the null text, the designer's name, and the labels' pictures.
#include "db/MoxLyrDbDateTimeLabel.h"
#include "db/MoxLyrDbLabel.h"
#include "db/MoxLyrDbUrlLabel.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxDbLabelTest : public DbFormFixture {
protected:
    TMoxDBLabel& MakeLabel(const String& Field) { return AddControl<TMoxDBLabel>("Label" + Field, Field); }
};

}  // namespace

TEST_F(MoxDbLabelTest, ShowsTheFieldTextAndFollowsTheRecord)
{
    TMoxDBLabel& city = MakeLabel("City");
    static_cast<TDateTimeField&>(GetField("Day")).SetDisplayFormat("d mmm yyyy");
    TMoxDBLabel& day = MakeLabel("Day");
    EXPECT_EQ(city.GetCaption(), "Paris");
    EXPECT_EQ(day.GetCaption(), "1/15/2024");  // Text, not DisplayText
    GetDataSet().Next();
    // A null shows as the field's text of a null: nothing.
    EXPECT_EQ(city.GetCaption(), "");
    EXPECT_EQ(day.GetCaption(), "");
    GetDataSet().Edit();
    GetField("City").SetAsString("Lyon");
    EXPECT_EQ(city.GetCaption(), "Lyon");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
}

TEST_F(MoxDbLabelTest, FieldTextIsShownAsItIsAndAutoSizeFitsIt)
{
    TMoxDBLabel& name = MakeLabel("Name");
    auto& plain = AddControl<TMoxLyrLabel>("Plain");
    plain.SetShowAccelChar(false);
    GetDataSet().Edit();
    GetField("Name").SetAsString("Smith & Sons");
    plain.SetCaption("Smith & Sons");
    EXPECT_FALSE(name.GetShowAccelChar());
    EXPECT_EQ(name.GetCaption(), plain.GetCaption());
    EXPECT_EQ(name.GetWidth(), plain.GetWidth());
    EXPECT_EQ(name.GetHeight(), plain.GetHeight());
}

TEST_F(MoxDbLabelTest, UnboundLabelShowsItsNameOnlyWhileDesigning)
{
    auto& label = AddControl<TMoxDBLabel>("Total");
    EXPECT_EQ(label.GetCaption(), "");
    Owned<TComponent> designer(new TComponent(nullptr));
    designer->SetDesigning(true);
    Owned<TComponent> designed(ReadComponentText("object Total: TMoxDBLabel\nend\n", designer.get()));
    auto* read = dynamic_cast<TMoxDBLabel*>(designed.get());
    ASSERT_TRUE(read);
    read->SetDataSource(&GetDataSource());
    read->SetDataField("Name");
    EXPECT_EQ(read->GetCaption(), "Alice");
    read->SetDataField("");
    EXPECT_EQ(read->GetCaption(), "Total");
}

TEST_F(MoxDbLabelTest, FreedDataSourceIsDropped)
{
    TMoxDBLabel& label = MakeLabel("Name");
    auto& dates = AddControl<TMoxDbDateTimeLabel>("When", "Day");
    auto& link = AddControl<TMoxDbUrlLabel>("Link", "City");
    GetDataSource().Free();
    for (TMoxCustomDBLabel* l : {static_cast<TMoxCustomDBLabel*>(&label), static_cast<TMoxCustomDBLabel*>(&dates),
                                 static_cast<TMoxCustomDBLabel*>(&link)}) {
        EXPECT_EQ(l->GetDataSource(), nullptr) << l->GetName();
        EXPECT_EQ(l->GetCaption(), "") << l->GetName();
    }
}

TEST_F(MoxDbLabelTest, PlainLabelReportsANewCaption)
{
    auto& plain = AddControl<TMoxLyrLabel>("Plain");
    EventLog log;
    plain.SetOnChange(log.Notify("OnChange"));
    plain.SetCaption("Total");
    plain.SetCaption("Total");
    EXPECT_EQ(log, (std::vector<String>{"OnChange"}));
}

TEST_F(MoxDbLabelTest, FormFilesKeepTheLabels)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form2");
    auto* source = new TDataSource(form.get());
    source->SetName("Source");
    auto* bound = new TMoxDBLabel(form.get());
    bound->SetName("Bound");
    bound->SetParent(form.get());
    bound->SetDataSource(source);
    bound->SetDataField("Name");
    bound->SetAlignment(taRightJustify);
    bound->SetAutoSize(false);
    bound->SetLayout(tlCenter);
    bound->SetShowAccelChar(true);
    auto* plain = new TMoxLyrLabel(form.get());
    plain->SetName("Plain");
    plain->SetParent(form.get());
    plain->SetCaption("&Total");
    plain->SetWordWrap(true);
    plain->SetTransparent(true);
    const String text = WriteComponentText(form.get());
    EXPECT_NE(text.find("ShowAccelChar = True"), String::npos) << text;  // off the bound label's default
    EXPECT_EQ(text.find("Caption", text.find("object Bound")), text.find("Caption = '&Total'")) << text;

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* bound2 = dynamic_cast<TMoxDBLabel*>(copy->FindComponent("Bound"));
    auto* plain2 = dynamic_cast<TMoxLyrLabel*>(copy->FindComponent("Plain"));
    ASSERT_TRUE(bound2 && plain2);
    EXPECT_EQ(bound2->GetDataSource(), copy->FindComponent("Source"));
    EXPECT_EQ(bound2->GetLayout(), tlCenter);
    EXPECT_TRUE(bound2->GetShowAccelChar());
    EXPECT_EQ(plain2->GetCaption(), "&Total");
    EXPECT_TRUE(plain2->GetTransparent());
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

TEST_F(MoxDbLabelTest, SnapshotOfTheLabels)
{
    MakeLabel("Name");
    auto& when = AddControl<TMoxDbDateTimeLabel>("When", "Day");
    when.SetFormatType(dtfLongDateShortTime);
    auto& link = AddControl<TMoxDbUrlLabel>("Link", "City");
    auto& hovered = AddControl<TMoxUrlLabel>("Hovered");
    hovered.SetCaption("www.example.com (hover)");
    auto& disabled = AddControl<TMoxLyrLabel>("Disabled");
    disabled.SetCaption("Disabled");
    disabled.SetEnabled(false);
    link.SetCaption(link.GetCaption());
    Hover(hovered);
    ASSERT_TRUE(hovered.GetHovering());
    PaintWindowTree(GetForm().GetHandle());
    const int before = LiveGdiObjects();
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxLyrDbLabelTest_Labels.png");
    EXPECT_EQ(LiveGdiObjects(), before);
}
