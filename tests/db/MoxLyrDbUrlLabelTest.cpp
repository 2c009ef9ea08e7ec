// The URL labels, plain and data-aware, clicked as a user clicks them. The
// launchers start a recording script instead of the desktop's handler, so
// what would have been opened is read back from its record.
#include "db/MoxLyrDbUrlLabel.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Input.h"

#include "../sibling/UrlHandlerRecorder.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

// Links: Address ftString(60) "www.example.com".
class MoxDbUrlLabelTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FLinks = &AddTable("Links", {{"Address", ftString, 60}});
        SetAddress("www.example.com");
    }

    void SetAddress(const String& Address)
    {
        TDataSet& links = *FLinks->GetDataSet();
        if (links.IsEmpty())
            links.Append();
        else
            links.Edit();
        links.FieldByName("Address")->SetAsString(Address);
        links.Post();
    }

    TMoxDbUrlLabel& MakeBound() { return AddControl<TMoxDbUrlLabel>("Bound" + std::to_string(++FCount), *FLinks, "Address"); }
    TMoxUrlLabel& MakePlain(const String& Caption)
    {
        auto& label = AddControl<TMoxUrlLabel>("Plain" + std::to_string(++FCount));
        label.SetCaption(Caption);
        return label;
    }

    UrlHandlerRecorder FHandler;

private:
    TDataSource* FLinks = nullptr;
    int FCount = 0;
};

}  // namespace

TEST_F(MoxDbUrlLabelTest, SingleClickSaysWhichClickOpens)
{
    TMoxDbUrlLabel& label = MakeBound();
    EventLog log;
    label.SetOnClick(log.Notify("OnClick"));
    label.SetOnDblClick(log.Notify("OnDblClick"));
    Click(label);
    EXPECT_EQ(FHandler.Calls(), "1|http://www.example.com\n");
    EXPECT_EQ(log, (std::vector<String>{"OnClick"}));

    FHandler.Clear();
    log.Clear();
    label.SetSingleClick(false);
    Click(label);
    EXPECT_EQ(FHandler.Calls(), "");
    DblClick(label);
    EXPECT_EQ(FHandler.Calls(), "1|http://www.example.com\n");
    EXPECT_EQ(log.GetEntries().back(), "OnDblClick");
}

TEST_F(MoxDbUrlLabelTest, AClickHandlerMayFreeTheLabel)
{
    TMoxDbUrlLabel& label = MakeBound();
    label.SetOnClick(TNotifyEvent([](TObject* Sender) { static_cast<TComponent*>(Sender)->Free(); }));
    Click(label);
    EXPECT_EQ(FHandler.Calls(), "");
}

TEST_F(MoxDbUrlLabelTest, UrlTypeChoosesTheScheme)
{
    SetAddress("someone@example.com");
    TMoxDbUrlLabel& label = MakeBound();
    label.SetURLType(utMailTo);
    Click(label);
    EXPECT_EQ(FHandler.Calls(), "1|mailto:someone@example.com\n");
}

TEST_F(MoxDbUrlLabelTest, AddressesTheLabelDoesNotServeAreRefusedWithABeep)
{
    struct Case {
        const char* Name;
        const char* Address;
    };
    const Case cases[] = {
        {"Script", "javascript:alert(1)"},
        {"OtherScheme", "ftp://example.com"},
        {"LineBreak", "example.com\n--help"},
        {"Empty", ""},
    };
    TMoxDbUrlLabel& label = MakeBound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAddress(c.Address);
        ResetBeepCount();
        Click(label);
        EXPECT_EQ(BeepCount(), 1);
    }
    EXPECT_EQ(FHandler.Calls(), "");
}

TEST_F(MoxDbUrlLabelTest, FailingHandlerBeeps)
{
    FHandler.UseHandler("fail.sh");
    TMoxDbUrlLabel& label = MakeBound();
    EXPECT_FALSE(label.Open());
    EXPECT_EQ(BeepCount(), 1);
}

TEST_F(MoxDbUrlLabelTest, LooksLikeALinkAndLightsUpUnderTheMouse)
{
    TMoxDbUrlLabel& label = MakeBound();
    TMoxDbUrlLabel& other = MakeBound();
    EXPECT_EQ(label.GetCursor(), crHandPoint);
    EXPECT_EQ(label.GetFont()->GetColor(), clHighlight);
    EXPECT_TRUE(label.GetFont()->GetStyle().Contains(fsUnderline));
    label.SetHoverColor(clFuchsia);
    Hover(label);
    EXPECT_TRUE(label.GetHovering());
    EXPECT_EQ(label.GetFont()->GetColor(), clFuchsia);
    Hover(other);
    EXPECT_FALSE(label.GetHovering());
    EXPECT_EQ(label.GetFont()->GetColor(), clHighlight);
    EXPECT_EQ(other.GetFont()->GetColor(), TMoxUrlLink::DefaultHoverColor);
}

TEST_F(MoxDbUrlLabelTest, DesignedLabelKeepsItsColourUnderTheMouse)
{
    TMoxDbUrlLabel& label = MakeBound();
    label.SetDesigning(true);
    Hover(label);
    EXPECT_FALSE(label.GetHovering());
    EXPECT_EQ(label.GetFont()->GetColor(), clHighlight);
}

TEST_F(MoxDbUrlLabelTest, PlainLabelOpensItsUrlOrElseItsCaption)
{
    TMoxUrlLabel& plain = MakePlain("www.example.com");
    TMoxDbUrlLabel& bound = MakeBound();
    // The same address opens the same way in both twins.
    Click(plain);
    Click(bound);
    EXPECT_EQ(FHandler.Calls(), "1|http://www.example.com\n1|http://www.example.com\n");
    EXPECT_EQ(plain.GetCaption(), bound.GetCaption());
    FHandler.Clear();
    plain.SetCaption("Our shop");
    plain.SetURL("shop.example.com");
    plain.SetURLType(utHTTPS);
    Click(plain);
    EXPECT_EQ(FHandler.Calls(), "1|https://shop.example.com\n");
}

TEST_F(MoxDbUrlLabelTest, FormFilesKeepTheLinks)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form2");
    auto* bound = new TMoxDbUrlLabel(form.get());
    bound->SetName("Bound");
    bound->SetParent(form.get());
    bound->SetSingleClick(false);
    bound->SetURLType(utFTP);
    bound->SetHoverColor(clLime);
    auto* plain = new TMoxUrlLabel(form.get());
    plain->SetName("Plain");
    plain->SetParent(form.get());
    plain->SetCaption("Shop");
    plain->SetURL("shop.example.com");
    plain->SetCursor(crDefault);
    const String text = WriteComponentText(form.get());
    EXPECT_NE(text.find("URLType = utFTP"), String::npos) << text;
    EXPECT_EQ(text.find("Cursor", text.find("object Bound")), text.find("Cursor = crDefault")) << text;

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* bound2 = dynamic_cast<TMoxDbUrlLabel*>(copy->FindComponent("Bound"));
    auto* plain2 = dynamic_cast<TMoxUrlLabel*>(copy->FindComponent("Plain"));
    ASSERT_TRUE(bound2 && plain2);
    EXPECT_FALSE(bound2->GetSingleClick());
    EXPECT_EQ(bound2->GetURLType(), utFTP);
    EXPECT_EQ(bound2->GetHoverColor(), clLime);
    EXPECT_EQ(bound2->GetCursor(), crHandPoint);
    EXPECT_EQ(plain2->GetURL(), "shop.example.com");
    EXPECT_EQ(plain2->GetCursor(), crDefault);
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
