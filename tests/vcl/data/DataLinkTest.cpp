// Data sources and data links: the order in which a link and its source hear
// of opening, scrolling, editing, field changes and posting, and the rules of
// TFieldDataLink (Edit, Modified, Reset, UpdateRecord, re-binding).
#include "vcl/data/DBCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/testing/Fixtures.h"

#include "DataSetFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

using namespace vcl;
using datatest::ExpectError;
using datatest::Log;
using datatest::Row;

namespace {

// Records the virtual notifications of the base link.
class RecordingLink : public TDataLink {
public:
    explicit RecordingLink(Log& log) : FLog(log) {}
    TField* WriteOnUpdate = nullptr;

protected:
    ~RecordingLink() override = default;
    void ActiveChanged() override { FLog.push_back(GetActive() ? "ActiveChanged(on)" : "ActiveChanged(off)"); }
    void EditingChanged() override { FLog.push_back(GetEditing() ? "EditingChanged(on)" : "EditingChanged(off)"); }
    void RecordChanged(TField* Field) override
    {
        FLog.push_back("RecordChanged(" + (Field ? Field->GetFieldName() : String("nil")) + ")");
    }
    void UpdateData() override
    {
        FLog.push_back("UpdateData");
        if (WriteOnUpdate)
            WriteOnUpdate->SetAsString("written");
    }
    void CheckBrowseMode() override { FLog.push_back("CheckBrowseMode"); }

private:
    Log& FLog;
};

class DataLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = datatest::MakeMemTable(root.get(), {{"Name", ftString, 20}, {"Qty", ftInteger}},
                                    {Row{"a", 1}, Row{"b", 2}, Row{"c", 3}});
        source = new TDataSource(root.get());
        source->SetName("Source1");
        source->SetDataSet(ds);
        source->SetOnStateChange(TNotifyEvent([this](TObject*) { log.push_back("OnStateChange"); }));
        source->SetOnDataChange(TDataChangeEvent([this](TObject*, TField* f) {
            log.push_back("OnDataChange(" + (f ? f->GetFieldName() : String("nil")) + ")");
        }));
        source->SetOnUpdateData(TNotifyEvent([this](TObject*) { log.push_back("OnUpdateData"); }));
    }

    RecordingLink* Attach()
    {
        links.emplace_back(new RecordingLink(log));
        links.back()->SetDataSource(source);
        return links.back().get();
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
    std::vector<Owned<RecordingLink>> links;
    Log log;
};

TEST_F(DataLinkTest, OpeningTurnsTheLinkActiveBeforeTheSourceEvents)
{
    ds->Close();
    Attach();
    log.clear();
    ds->Open();
    EXPECT_EQ(log, (Log{"ActiveChanged(on)", "OnStateChange", "OnDataChange(nil)"}));
    log.clear();
    ds->Close();
    EXPECT_EQ(log, (Log{"ActiveChanged(off)", "OnStateChange"}));
}

TEST_F(DataLinkTest, ScrollEditFieldChangeAndPostReachTheLinkInTheVclOrder)
{
    RecordingLink* link = Attach();
    EXPECT_EQ(log, (Log{"ActiveChanged(on)"}));

    log.clear();
    ds->Next();
    EXPECT_EQ(log, (Log{"CheckBrowseMode", "RecordChanged(nil)", "OnDataChange(nil)"}));

    log.clear();
    ds->Edit();
    EXPECT_EQ(log, (Log{"CheckBrowseMode", "EditingChanged(on)", "OnStateChange", "RecordChanged(nil)",
                        "OnDataChange(nil)"}));

    log.clear();
    ds->FieldByName("Qty")->SetAsInteger(9);
    EXPECT_EQ(log, (Log{"RecordChanged(Qty)", "OnDataChange(Qty)"}));

    log.clear();
    ds->SetBeforePost(TDataSetNotifyEvent([this](TDataSet*) { log.push_back("BeforePost"); }));
    ds->SetAfterPost(TDataSetNotifyEvent([this](TDataSet*) { log.push_back("AfterPost"); }));
    ds->Post();
    EXPECT_EQ(log, (Log{"UpdateData", "OnUpdateData", "CheckBrowseMode", "BeforePost", "EditingChanged(off)",
                        "OnStateChange", "RecordChanged(nil)", "OnDataChange(nil)", "AfterPost"}));
    EXPECT_TRUE(link->GetActive());
    EXPECT_FALSE(link->GetEditing());
}

TEST_F(DataLinkTest, CancelAndCloseFromEditing)
{
    Attach();
    ds->Edit();
    log.clear();
    ds->Cancel();
    EXPECT_EQ(log, (Log{"CheckBrowseMode", "EditingChanged(off)", "OnStateChange", "RecordChanged(nil)",
                        "OnDataChange(nil)"}));
    ds->Edit();
    log.clear();
    // Closing drops the edit silently: Active goes before Editing.
    ds->Close();
    EXPECT_EQ(log, (Log{"ActiveChanged(off)", "EditingChanged(off)", "OnStateChange"}));
}

TEST_F(DataLinkTest, ALinkDoesNotHearItsOwnWritesButOtherLinksDo)
{
    RecordingLink* writer = Attach();
    Attach();
    writer->WriteOnUpdate = ds->FieldByName("Name");
    ds->Edit();
    log.clear();
    ds->UpdateRecord();
    EXPECT_EQ(log, (Log{"UpdateData", "RecordChanged(Name)", "OnDataChange(Name)", "UpdateData", "OnUpdateData"}));
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "written");
}

TEST_F(DataLinkTest, DisabledControlsHearNothingUntilEnabled)
{
    Attach();
    log.clear();
    ds->DisableControls();
    ds->DisableControls();
    ds->Next();
    ds->Edit();
    ds->FieldByName("Qty")->SetAsInteger(5);
    ds->Post();  // no deUpdateRecord either: the link is not asked for its data
    ds->EnableControls();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ds->ControlsDisabled());
    ds->EnableControls();
    EXPECT_FALSE(ds->ControlsDisabled());
    EXPECT_EQ(log, (Log{"RecordChanged(nil)", "OnDataChange(nil)"}));

    // A close while disabled re-binds the links (a layout change) afterwards.
    log.clear();
    ds->DisableControls();
    ds->Close();
    ds->Open();
    ds->EnableControls();
    EXPECT_EQ(log, (Log{"RecordChanged(nil)", "OnDataChange(nil)"}));
    ds->EnableControls();  // unmatched: nothing happens
    EXPECT_EQ(log.size(), 2u);

    // A state that changed meanwhile is reported first.
    log.clear();
    ds->DisableControls();
    ds->Edit();
    ds->EnableControls();
    EXPECT_EQ(log, (Log{"EditingChanged(on)", "OnStateChange", "RecordChanged(nil)", "OnDataChange(nil)"}));
}

TEST_F(DataLinkTest, DisablingTheSourceDeactivatesItsLinks)
{
    RecordingLink* link = Attach();
    log.clear();
    source->SetEnabled(false);
    EXPECT_FALSE(link->GetActive());
    EXPECT_EQ(source->GetState(), dsInactive);
    ds->Next();
    EXPECT_EQ(log, (Log{"ActiveChanged(off)", "OnStateChange"}));
    source->SetEnabled(true);
    EXPECT_TRUE(link->GetActive());
}

TEST_F(DataLinkTest, FreeingTheSourceDetachesItsLinks)
{
    RecordingLink* link = Attach();
    log.clear();
    FreeAndNil(source);
    EXPECT_EQ(link->GetDataSource(), nullptr);
    EXPECT_FALSE(link->GetActive());
    EXPECT_EQ(log, (Log{"ActiveChanged(off)"}));
    ds->Next();  // nothing reaches the detached link
    EXPECT_EQ(log.size(), 1u);
}

// Logs its name whenever it hears of a record change, and runs the pending
// action (once) when it is the trigger.
class NamedLink : public TDataLink {
public:
    NamedLink(const char* name, Log& log, std::function<void()>& pending) : FName(name), FLog(log), FPending(pending) {}

protected:
    ~NamedLink() override = default;
    void RecordChanged(TField*) override
    {
        FLog.push_back(FName);
        if (FName == "A" && FPending)
            std::exchange(FPending, nullptr)();
    }

private:
    std::string FName;
    Log& FLog;
    std::function<void()>& FPending;
};

// Whatever a handler does to the listeners while a notification runs, the
// ones attached when it started hear it once, in attachment order, unless
// they were detached or freed before their turn; one attached meanwhile
// hears the next notification. The dataset's listeners are two sources,
// Source1 with links A, B, C and Source2 with link D.
TEST_F(DataLinkTest, HandlersMayDetachAttachOrFreeListenersWhileANotificationRuns)
{
    struct Listeners {
        TDataSource* Source1;
        TDataSource* Source2;
        std::map<std::string, NamedLink*> Links;
    };
    struct Case {
        const char* Name;
        bool FromSource1;  // the action runs in Source1's OnDataChange, else in link A
        std::function<void(Listeners&)> Action;
        Log FirstScroll, SecondScroll;
    };
    const Case cases[] = {
        {"LinkDetachesItself", false, [](Listeners& l) { l.Links["A"]->SetDataSource(nullptr); },
         {"A", "B", "C", "D"}, {"B", "C", "D"}},
        {"LinkFreesItself", false, [](Listeners& l) { std::exchange(l.Links["A"], nullptr)->Free(); },
         {"A", "B", "C", "D"}, {"B", "C", "D"}},
        {"LinkFreesTheNextLink", false, [](Listeners& l) { std::exchange(l.Links["B"], nullptr)->Free(); },
         {"A", "C", "D"}, {"A", "C", "D"}},
        {"LinkAttachesANewcomer", false, [](Listeners& l) { l.Links["N"]->SetDataSource(l.Source1); },
         {"A", "B", "C", "D"}, {"A", "B", "C", "N", "D"}},
        {"LinkFreesItsOwnSource", false, [](Listeners& l) { std::exchange(l.Source1, nullptr)->Free(); },
         {"A", "D"}, {"D"}},
        {"SourceFreesTheDataSetsOtherSource", true, [](Listeners& l) { std::exchange(l.Source2, nullptr)->Free(); },
         {"A", "B", "C"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log heard;
        std::function<void()> pending;
        Listeners l{new TDataSource(root.get()), new TDataSource(root.get()), {}};
        for (const char* name : {"A", "B", "C", "D", "N"})
            l.Links[name] = new NamedLink(name, heard, pending);
        l.Source1->SetDataSet(ds);
        l.Source2->SetDataSet(ds);
        for (const char* name : {"A", "B", "C"})
            l.Links[name]->SetDataSource(l.Source1);
        l.Links["D"]->SetDataSource(l.Source2);
        l.Source1->SetOnDataChange(TDataChangeEvent([&](TObject*, TField*) {
            if (c.FromSource1 && pending)
                std::exchange(pending, nullptr)();
        }));
        ds->First();
        heard.clear();
        pending = [&] { c.Action(l); };
        ds->Next();
        EXPECT_EQ(heard, c.FirstScroll);
        heard.clear();
        ds->Next();
        EXPECT_EQ(heard, c.SecondScroll);
        for (auto& [name, link] : l.Links)
            if (link)
                link->Free();
        for (TDataSource* source : {l.Source1, l.Source2})
            if (source)
                source->Free();
    }
}

TEST_F(DataLinkTest, FreeingTheDataSetDeactivatesSourceAndLinks)
{
    RecordingLink* link = Attach();
    log.clear();
    ds->Free();
    EXPECT_EQ(source->GetDataSet(), nullptr);
    EXPECT_EQ(source->GetState(), dsInactive);
    EXPECT_FALSE(link->GetActive());
    // The dataset closes first (the source lives on and reports it), then
    // lets go of the source.
    EXPECT_EQ(log, (Log{"ActiveChanged(off)", "OnStateChange"}));
}

TEST_F(DataLinkTest, AFixedDataSourceCannotBeChanged)
{
    RecordingLink* link = Attach();
    link->SetDataSourceFixed(true);
    ExpectError<EDatabaseError>([&] { link->SetDataSource(nullptr); }, "Source1: DataSource cannot be changed");
    EXPECT_EQ(link->GetDataSource(), source);
}

TEST_F(DataLinkTest, SourceEditNeedsAutoEditAndBrowseState)
{
    RecordingLink* link = Attach();
    source->SetAutoEdit(false);
    EXPECT_FALSE(link->Edit());
    EXPECT_EQ(ds->GetState(), dsBrowse);
    source->SetAutoEdit(true);
    link->SetReadOnly(true);
    EXPECT_FALSE(link->Edit());
    link->SetReadOnly(false);
    EXPECT_TRUE(link->Edit());
    EXPECT_EQ(ds->GetState(), dsEdit);
}

// ---------------------------------------------------------------- buffered links

class BufferedLinkTest : public DataLinkTest {
protected:
    void SetUp() override
    {
        DataLinkTest::SetUp();
        for (const char* name : {"d", "e", "f", "g", "h"})
            ds->AppendRecord({name, 0});
        ds->First();
        link = Attach();
        link->SetBufferCount(3);
    }
    // The names the window holds, the current one in brackets.
    std::string Window()
    {
        std::string shown;
        const int32_t current = link->GetActiveRecord();
        for (int32_t i = 0; i < link->GetRecordCount(); ++i) {
            link->SetActiveRecord(i);
            const std::string name = ds->FieldByName("Name")->GetAsString();
            shown += i == current ? "[" + name + "]" : name;
        }
        link->SetActiveRecord(current);
        return shown;
    }

    RecordingLink* link = nullptr;
};

TEST_F(BufferedLinkTest, TheWindowSlidesWithScrollsAndCentresAJump)
{
    struct Step {
        const char* Name;
        std::function<void(TDataSet*)> Move;
        const char* Shown;
    };
    const Step steps[] = {
        {"Opened", [](TDataSet*) {}, "[a]bc"},
        {"InsideTheWindow", [](TDataSet* d) { d->MoveBy(2); }, "ab[c]"},
        {"PastItsEnd", [](TDataSet* d) { d->Next(); }, "bc[d]"},
        {"First", [](TDataSet* d) { d->First(); }, "[a]bc"},
        {"Jump", [](TDataSet* d) { d->Locate("Name", "g"); }, "f[g]h"},
        {"Back", [](TDataSet* d) { d->Prior(); d->Prior(); }, "[e]fg"},
        {"Last", [](TDataSet* d) { d->Last(); }, "fg[h]"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Move(ds);
        EXPECT_EQ(Window(), step.Shown);
    }
}

TEST_F(BufferedLinkTest, ReadingTheWindowLeavesTheCurrentRecordAndItsEdits)
{
    ds->Locate("Name", "b");
    ds->Edit();
    ds->FieldByName("Name")->SetAsString("B");
    EXPECT_EQ(Window(), "a[B]c");
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "B");
    EXPECT_EQ(ds->GetRecNo(), 2);
    // A change of the records ends a read of another record.
    link->SetActiveRecord(0);
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "b");
    ds->Close();
    EXPECT_EQ(link->GetRecordCount(), 0);
}

// ---------------------------------------------------------------- TFieldDataLink

class FieldDataLinkTest : public DataLinkTest {
protected:
    TFieldDataLink* MakeFieldLink(const char* fieldName, TComponent* control = nullptr)
    {
        flink.reset(new TFieldDataLink());
        flink->SetControl(control);
        flink->SetOnDataChange(TNotifyEvent([this](TObject*) { log.push_back("DataChange"); }));
        flink->SetOnEditingChange(TNotifyEvent([this](TObject*) {
            log.push_back(flink->GetEditing() ? "EditingChange(on)" : "EditingChange(off)");
        }));
        flink->SetOnActiveChange(TNotifyEvent([this](TObject*) { log.push_back("ActiveChange"); }));
        flink->SetOnUpdateData(TNotifyEvent([this](TObject*) {
            log.push_back("UpdateData");
            if (updateFails)
                throw EDatabaseError("rejected");
            flink->GetField()->SetAsString(typed);
        }));
        flink->SetFieldName(fieldName);
        flink->SetDataSource(source);
        return flink.get();
    }

    Owned<TFieldDataLink> flink;
    String typed = "typed";
    bool updateFails = false;
};

TEST_F(FieldDataLinkTest, BindingShowsTheFieldBeforeReportingActive)
{
    ds->Close();
    MakeFieldLink("Name");
    EXPECT_EQ(flink->GetField(), nullptr);
    log.clear();
    ds->Open();
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange", "OnStateChange", "OnDataChange(nil)"}));
    EXPECT_EQ(flink->GetField(), ds->FieldByName("Name"));
    log.clear();
    ds->Close();
    EXPECT_EQ(flink->GetField(), nullptr);
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange", "OnStateChange"}));
}

TEST_F(FieldDataLinkTest, EditPutsTheDataSetIntoEditModeAndShowsTheValueAgain)
{
    MakeFieldLink("Name");
    log.clear();
    EXPECT_TRUE(flink->Edit());
    EXPECT_EQ(log, (Log{"EditingChange(on)", "OnStateChange", "DataChange", "OnDataChange(nil)"}));
    log.clear();
    EXPECT_TRUE(flink->Edit());  // already editing: nothing happens
    EXPECT_TRUE(log.empty());
}

TEST_F(FieldDataLinkTest, EditReturnsFalseWithoutRaisingWhenTheFieldCannotChange)
{
    MakeFieldLink("Name");
    const struct {
        const char* Name;
        std::function<void(bool)> Set;
    } blockers[] = {
        {"AutoEditOff", [this](bool on) { source->SetAutoEdit(!on); }},
        {"LinkReadOnly", [this](bool on) { flink->SetReadOnly(on); }},
        {"FieldReadOnly", [this](bool on) { ds->FieldByName("Name")->SetReadOnly(on); }},
        {"DataSetReadOnly", [this](bool on) { ds->SetReadOnly(on); }},
    };
    for (const auto& b : blockers) {
        SCOPED_TRACE(b.Name);
        b.Set(true);
        EXPECT_FALSE(flink->Edit());
        EXPECT_EQ(ds->GetState(), dsBrowse);
        b.Set(false);
    }
    EXPECT_TRUE(flink->GetCanModify());
}

TEST_F(FieldDataLinkTest, UpdateRecordWritesOnlyWhenModified)
{
    MakeFieldLink("Name");
    flink->Edit();
    log.clear();
    flink->UpdateRecord();
    EXPECT_TRUE(log.empty());

    flink->Modified();
    EXPECT_TRUE(flink->GetModified());
    flink->UpdateRecord();
    // The link's own write does not come back to it as a data change.
    EXPECT_EQ(log, (Log{"UpdateData", "OnDataChange(Name)"}));
    EXPECT_FALSE(flink->GetModified());
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "typed");
}

TEST_F(FieldDataLinkTest, AFailedUpdateKeepsTheModifiedFlagForARetry)
{
    MakeFieldLink("Qty");
    flink->Edit();
    flink->Modified();
    updateFails = true;
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "rejected");
    EXPECT_TRUE(flink->GetModified());
    EXPECT_EQ(ds->GetState(), dsEdit);
    updateFails = false;
    typed = "42";
    ds->Post();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 42);
    EXPECT_FALSE(flink->GetModified());
}

TEST_F(FieldDataLinkTest, UpdateRecordInBrowseModeRaisesAndKeepsModified)
{
    MakeFieldLink("Name");
    flink->Modified();
    ExpectError<EDatabaseError>([&] { flink->UpdateRecord(); }, "Table1: Dataset not in edit or insert mode");
    EXPECT_TRUE(flink->GetModified());
}

TEST_F(FieldDataLinkTest, ResetShowsTheValueAgainAndForgetsTheChange)
{
    MakeFieldLink("Name");
    flink->Edit();
    flink->Modified();
    log.clear();
    flink->Reset();
    EXPECT_EQ(log, (Log{"DataChange"}));
    EXPECT_FALSE(flink->GetModified());
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "a");
}

TEST_F(FieldDataLinkTest, ModifiedIsClearedWhereTheVclClearsIt)
{
    MakeFieldLink("Name");
    const struct {
        const char* Name;
        std::function<void()> Action;
        bool Cleared;
    } cases[] = {
        {"Scroll", [this] { ds->Next(); }, true},
        {"DirectWriteOfTheField", [this] { ds->FieldByName("Name")->SetAsString("x"); }, true},
        {"WriteOfAnotherField", [this] { ds->FieldByName("Qty")->SetAsInteger(3); }, false},
        {"EditWhenAlreadyEditing", [this] { flink->Edit(); }, false},
        {"ReadOnlyChange", [this] { flink->SetReadOnly(true); }, false},
        {"Cancel", [this] { ds->Cancel(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        source->SetAutoEdit(true);
        flink->SetReadOnly(false);
        ds->Edit();
        flink->Modified();
        c.Action();
        EXPECT_EQ(flink->GetModified(), !c.Cleared);
        ds->Cancel();
    }
}

TEST_F(FieldDataLinkTest, ReadOnlyDoesNotReevaluateEditing)
{
    MakeFieldLink("Name");
    flink->Edit();
    flink->SetReadOnly(true);
    EXPECT_TRUE(flink->GetEditing());  // until the next state change
    EXPECT_FALSE(flink->GetCanModify());
    ds->Post();
    ds->Edit();
    EXPECT_FALSE(flink->GetEditing());
}

TEST_F(FieldDataLinkTest, AMissingFieldIsReportedWithTheControlsName)
{
    auto* control = new TComponent(root.get());
    control->SetName("DBEdit1");
    ExpectError<EDatabaseError>([&] { MakeFieldLink("NOPE", control); }, "DBEdit1: Field 'NOPE' not found");
    ExpectError<EDatabaseError>([&] { MakeFieldLink("NOPE"); }, "Table1: Field 'NOPE' not found");
}

TEST_F(FieldDataLinkTest, RebindingNotifiesOnceAndALayoutChangeRebinds)
{
    MakeFieldLink("Name");
    log.clear();
    flink->SetFieldName("Qty");
    EXPECT_EQ(log, (Log{"DataChange"}));
    EXPECT_EQ(flink->GetField()->GetFieldName(), "Qty");
    log.clear();
    flink->SetFieldName("Qty");
    EXPECT_TRUE(log.empty());
    // A display-label change is a layout change: the link binds again.
    ds->FieldByName("Qty")->SetDisplayLabel("Quantity");
    EXPECT_EQ(log, (Log{"DataChange", "OnDataChange(nil)"}));
}

TEST_F(FieldDataLinkTest, FieldChangesOfOtherFieldsAreIgnored)
{
    MakeFieldLink("Name");
    ds->Edit();
    log.clear();
    ds->FieldByName("Qty")->SetAsInteger(5);
    ds->FieldByName("Name")->SetAsString("z");
    EXPECT_EQ(log, (Log{"OnDataChange(Qty)", "DataChange", "OnDataChange(Name)"}));
}

// ---------------------------------------------------------------- focus

class FieldFocusTest : public vcl::testing::FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ds = datatest::MakeMemTable(&GetForm(), {{"Code", ftString, 5}, {"Name", ftString, 10, true}}, {});
        source = new TDataSource(&GetForm());
        source->SetDataSet(ds);
    }

    TEdit* MakeBoundEdit(const char* field, int32_t top)
    {
        auto* edit = new TEdit(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetBounds(10, top, 100, 21);
        links.emplace_back(new TFieldDataLink());
        links.back()->SetControl(edit);
        links.back()->SetFieldName(field);
        links.back()->SetDataSource(source);
        return edit;
    }

    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
    std::vector<Owned<TFieldDataLink>> links;
};

TEST_F(FieldFocusTest, TheRequiredCheckFocusesTheBoundControlBeforeRaising)
{
    TEdit* code = MakeBoundEdit("Code", 10);
    TEdit* name = MakeBoundEdit("Name", 40);
    vcl::testing::Focus(*code);
    ds->Append();
    ds->FieldByName("Code")->SetAsString("x");
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Field 'Name' must have a value");
    EXPECT_TRUE(name->Focused());
    EXPECT_EQ(ds->GetState(), dsInsert);

    // A control that cannot take the focus leaves it where it is.
    vcl::testing::Focus(*code);
    name->SetEnabled(false);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Field 'Name' must have a value");
    EXPECT_TRUE(code->Focused());
}

TEST(DBUseRightToLeftAlignmentTest, MirrorsTextFieldsInMiddleEastLocalesOnly)
{
    Owned<TComponent> root(new TComponent(nullptr));
    TMemDataSet* ds = datatest::MakeMemTable(root.get(), {{"Name", ftString, 5}, {"Qty", ftInteger},
                                                          {"Day", ftDate}, {"Flag", ftBoolean}, {"Notes", ftMemo}});
    EXPECT_FALSE(DBUseRightToLeftAlignment(nullptr, ds->FieldByName("Name")));
    const TSysLocale saved = SysLocale;
    SysLocale.MiddleEast = true;
    const struct {
        const char* Field;
        bool Mirrored;
    } cases[] = {{"Name", true}, {"Qty", false}, {"Day", false}, {"Flag", true}, {"Notes", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(DBUseRightToLeftAlignment(nullptr, ds->FieldByName(c.Field)), c.Mirrored);
    }
    EXPECT_TRUE(DBUseRightToLeftAlignment(nullptr, nullptr));
    EXPECT_FALSE(OkToChangeFieldAlignment(nullptr, taCenter));
    SysLocale = saved;
}

// An action that takes targets of one class and logs what it is asked.
template <class Target>
class LoggingAction : public TBasicAction {
public:
    using inherited = TBasicAction;
    explicit LoggingAction(TComponent* AOwner) : TBasicAction(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<LoggingAction>&) {}
    bool HandlesTarget(TObject* T) override { return dynamic_cast<Target*>(T) != nullptr; }
    void ExecuteTarget(TObject* T) override { Calls.push_back({"execute", T}); }
    void UpdateTarget(TObject* T) override { Calls.push_back({"update", T}); }
    std::vector<std::pair<std::string, TObject*>> Calls;

protected:
    ~LoggingAction() override = default;
};

TEST(ActionTargetTest, ComponentsAndDataLinksOfferThemselvesAsTargets)
{
    Owned<TComponent> owner(new TComponent(nullptr));
    auto* source = new TDataSource(owner.get());
    Owned<TFieldDataLink> link(new TFieldDataLink());
    link->SetDataSource(source);
    auto* forSources = new LoggingAction<TDataSource>(owner.get());
    auto* forLinks = new LoggingAction<TEdit>(owner.get());

    EXPECT_TRUE(link->ExecuteAction(forSources));
    EXPECT_TRUE(link->UpdateAction(forSources));
    EXPECT_TRUE(source->ExecuteAction(forSources));
    using Calls = std::vector<std::pair<std::string, TObject*>>;
    EXPECT_EQ(forSources->Calls, (Calls{{"execute", source}, {"update", source}, {"execute", source}}));
    // An action that does not handle the target is not run.
    EXPECT_FALSE(link->ExecuteAction(forLinks));
    EXPECT_FALSE(owner->UpdateAction(forLinks));
    EXPECT_TRUE(forLinks->Calls.empty());
}

}  // namespace
