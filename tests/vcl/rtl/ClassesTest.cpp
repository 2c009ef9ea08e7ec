#include "vcl/rtl/Classes.h"

#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace vcl;
using vcl::testing::ThrowsWithMessage;

namespace {

using Log = std::vector<std::string>;

// A component that records every notification it receives and can hold a
// reference to another component, cleared on opRemove as the VCL pattern
// requires.
class TProbe : public TComponent {
public:
    TProbe(TComponent* owner, const String& name, Log* log = nullptr)
        : TComponent(owner), FLog(log)
    {
        SetName(name);
    }

    TComponent* GetBuddy() const { return FBuddy; }
    void SetBuddy(TComponent* value)
    {
        if (FBuddy)
            FBuddy->RemoveFreeNotification(this);
        FBuddy = value;
        if (FBuddy)
            FBuddy->FreeNotification(this);
    }
    bool* DestroyingFlag = nullptr;

protected:
    ~TProbe() override
    {
        if (DestroyingFlag)
            *DestroyingFlag = GetComponentState().Contains(csDestroying);
        if (FLog)
            FLog->push_back("free " + GetName());
    }

    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (op == opRemove && c == FBuddy)
            FBuddy = nullptr;
        if (FLog && c != this)
            FLog->push_back(GetName() + (op == opInsert ? " +" : " -") + c->GetName());
    }

private:
    Log* FLog;
    TComponent* FBuddy = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- ownership

TEST(ComponentTest, OwnerListsChildrenInCreationOrder)
{
    Owned<TComponent> root(new TComponent(nullptr));
    auto* a = new TProbe(root.get(), "A");
    auto* b = new TProbe(root.get(), "B");
    ASSERT_EQ(root->GetComponentCount(), 2);
    EXPECT_EQ(root->GetComponents(0), a);
    EXPECT_EQ(root->GetComponents(1), b);
    EXPECT_EQ(a->GetOwner(), root.get());
    EXPECT_EQ(b->GetComponentIndex(), 1);
    EXPECT_EQ(root->FindComponent("b"), b);
    EXPECT_EQ(root->FindComponent("C"), nullptr);
    EXPECT_TRUE(ThrowsWithMessage<EListError>([&] { root->GetComponents(2); }, "List index out of bounds (2)"));
}

TEST(ComponentTest, SiblingsSeeInsertAndRemove)
{
    Log log;
    Owned<TComponent> root(new TComponent(nullptr));
    new TProbe(root.get(), "A", &log);
    auto* b = new TProbe(root.get(), "B", &log);
    log.clear();
    auto* c = new TComponent(root.get());
    c->SetName("C");
    EXPECT_EQ(log, (Log{"B +", "A +"}));  // announced before it has a name
    log.clear();
    root->RemoveComponent(b);
    EXPECT_EQ(root->GetComponentCount(), 2);
    EXPECT_EQ(b->GetOwner(), nullptr);
    EXPECT_EQ(log, (Log{"A -B"}));
    b->Free();
}

TEST(ComponentTest, OwnerFreesChildrenLastFirstAndSurvivorsHearOfEachDeath)
{
    Log log;
    auto* root = new TProbe(nullptr, "Root", &log);
    new TProbe(root, "A", &log);
    new TProbe(root, "B", &log);
    new TProbe(root, "C", &log);
    log.clear();
    root->Free();
    // The root's own destructor body runs first; the owned components die
    // after it, from the base destructor, as in the VCL's inherited Destroy.
    EXPECT_EQ(log, (Log{"free Root", "free C", "B -C", "A -C", "free B", "A -B", "free A"}));
}

TEST(ComponentTest, DestroyingIsSetOnEverythingOwnedBeforeAnyDestructorRuns)
{
    bool rootFlag = false, childFlag = false, grandchildFlag = false;
    auto* root = new TProbe(nullptr, "Root");
    auto* child = new TProbe(root, "Child");
    auto* grandchild = new TProbe(child, "Grandchild");
    root->DestroyingFlag = &rootFlag;
    child->DestroyingFlag = &childFlag;
    grandchild->DestroyingFlag = &grandchildFlag;
    root->Free();
    EXPECT_TRUE(rootFlag);
    EXPECT_TRUE(childFlag);
    EXPECT_TRUE(grandchildFlag);
}

TEST(ComponentTest, InsertIntoAnotherOwnerMovesTheComponent)
{
    Owned<TComponent> first(new TComponent(nullptr));
    Owned<TComponent> second(new TComponent(nullptr));
    auto* c = new TProbe(first.get(), "C");
    second->InsertComponent(c);
    EXPECT_EQ(first->GetComponentCount(), 0);
    EXPECT_EQ(second->GetComponentCount(), 1);
    EXPECT_EQ(c->GetOwner(), second.get());
}

// ---------------------------------------------------------------- free notification

TEST(ComponentTest, FreedComponentClearsReferencesHeldAcrossOwners)
{
    // Under ASan a stale reference here would be a use after free.
    Owned<TComponent> formA(new TComponent(nullptr));
    Owned<TComponent> formB(new TComponent(nullptr));
    auto* holder = new TProbe(formA.get(), "Holder");
    auto* target = new TProbe(formB.get(), "Target");
    holder->SetBuddy(target);
    EXPECT_TRUE(target->GetComponentState().Contains(csFreeNotification));
    target->Free();
    EXPECT_EQ(holder->GetBuddy(), nullptr);
    // And the other way: the holder dies first, the target must not call it.
    auto* target2 = new TProbe(formB.get(), "Target2");
    holder->SetBuddy(target2);
    holder->Free();
    target2->Free();
}

TEST(ComponentTest, FreedComponentClearsReferencesHeldBySiblings)
{
    Owned<TComponent> form(new TComponent(nullptr));
    auto* holder = new TProbe(form.get(), "Holder");
    auto* target = new TProbe(form.get(), "Target");
    holder->SetBuddy(target);
    target->Free();
    EXPECT_EQ(holder->GetBuddy(), nullptr);
}

TEST(ComponentTest, OwnerTeardownClearsReferencesToEarlierSiblings)
{
    // Holder is created first, so it outlives Target during teardown and
    // must hear of it; the reverse pair must not touch a freed holder.
    auto* form = new TComponent(nullptr);
    auto* holder = new TProbe(form, "Holder");
    auto* target = new TProbe(form, "Target");
    holder->SetBuddy(target);
    target->SetBuddy(holder);
    form->Free();
}

TEST(ComponentTest, ReferenceStaysSafeWhenTheHolderMovesToAnotherOwner)
{
    Owned<TComponent> formA(new TComponent(nullptr));
    Owned<TComponent> formB(new TComponent(nullptr));
    auto* holder = new TProbe(formA.get(), "Holder");
    auto* target = new TProbe(formA.get(), "Target");
    holder->SetBuddy(target);
    formB->InsertComponent(holder);
    target->Free();
    EXPECT_EQ(holder->GetBuddy(), nullptr);
}

TEST(ComponentTest, RemovedFreeNotificationIsNotDelivered)
{
    Log log;
    Owned<TComponent> formA(new TComponent(nullptr));
    Owned<TComponent> formB(new TComponent(nullptr));
    auto* holder = new TProbe(formA.get(), "Holder", &log);
    auto* target = new TProbe(formB.get(), "Target");
    holder->SetBuddy(target);
    holder->SetBuddy(nullptr);
    log.clear();
    target->Free();
    EXPECT_EQ(log, Log{});
}

// ---------------------------------------------------------------- names

TEST(ComponentTest, NamesMustBeIdentifiers)
{
    struct Case {
        const char* Name;
        bool Valid;
    };
    const Case cases[] = {
        {"Edit1", true}, {"_x", true}, {"", true}, {"1Edit", false},
        {"Edit 1", false}, {"Ed-it", false}, {"\xE9t\xE9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Owned<TComponent> comp(new TComponent(nullptr));
        if (c.Valid) {
            comp->SetName(c.Name);
            EXPECT_EQ(comp->GetName(), c.Name);
        } else {
            EXPECT_TRUE(ThrowsWithMessage<EComponentError>([&] { comp->SetName(c.Name); },
                std::string("'") + c.Name + "' is not a valid component name"));
            EXPECT_EQ(comp->GetName(), "");
        }
    }
}

TEST(ComponentTest, NamesAreUniqueAmongSiblingsIgnoringCase)
{
    Owned<TComponent> root(new TComponent(nullptr));
    auto* a = new TProbe(root.get(), "Edit1");
    auto* b = new TProbe(root.get(), "Edit2");
    EXPECT_TRUE(ThrowsWithMessage<EComponentError>([&] { b->SetName("EDIT1"); },
                                                   "A component named EDIT1 already exists"));
    EXPECT_EQ(b->GetName(), "Edit2");
    a->SetName("EDIT1");  // a case change of one's own name is allowed
    EXPECT_EQ(a->GetName(), "EDIT1");
    EXPECT_TRUE(ThrowsWithMessage<EComponentError>([&] { new TProbe(root.get(), "edit2"); },
        "A component named edit2 already exists"));
    EXPECT_EQ(root->GetComponentCount(), 2);
    // Unnamed components never clash.
    new TComponent(root.get());
    new TComponent(root.get());
    EXPECT_EQ(root->GetComponentCount(), 4);
}

TEST(ComponentTest, InsertingANameTakenByTheNewOwnerFails)
{
    Owned<TComponent> first(new TComponent(nullptr));
    Owned<TComponent> second(new TComponent(nullptr));
    auto* c = new TProbe(first.get(), "Same");
    new TProbe(second.get(), "Same");
    EXPECT_TRUE(ThrowsWithMessage<EComponentError>([&] { second->InsertComponent(c); },
                                                   "A component named Same already exists"));
    EXPECT_EQ(c->GetOwner(), first.get());
}

// ---------------------------------------------------------------- state

TEST(ComponentTest, DesigningSpreadsToOwnedComponents)
{
    Owned<TComponent> root(new TComponent(nullptr));
    auto* before = new TComponent(root.get());
    root->SetDesigning(true);
    auto* after = new TComponent(root.get());
    EXPECT_TRUE(before->GetComponentState().Contains(csDesigning));
    EXPECT_TRUE(after->GetComponentState().Contains(csDesigning));
    root->SetDesigning(false);
    EXPECT_FALSE(after->GetComponentState().Contains(csDesigning));
}

// ---------------------------------------------------------------- TBasicAction

// A component that runs user code from inside one of its methods and
// touches itself afterwards only while it lives: the handler may free it, or
// the owner that frees it with itself.
class TRunner : public TComponent {
public:
    using TComponent::TComponent;
    TNotifyEvent OnRun;
    int Touched = 0;

    // Returns whether the runner survived its handler.
    bool Run()
    {
        const LifetimeWatch alive(this);
        OnRun(this);
        if (!alive)
            return false;
        ++Touched;  // ASan reports this write if the watch is wrong
        return true;
    }

protected:
    ~TRunner() override = default;
};

TEST(LifetimeTest, WatchSeesAHandlerFreeTheOwnerOfTheWatchedComponent)
{
    auto* form = new TProbe(nullptr, "Form");
    auto* runner = new TRunner(form);
    runner->OnRun = TNotifyEvent([&](TObject*) { form->Free(); });
    EXPECT_FALSE(runner->Run());

    Owned<TProbe> keptForm(new TProbe(nullptr, "Kept"));
    auto* kept = new TRunner(keptForm.get());
    kept->OnRun = TNotifyEvent([](TObject*) {});
    EXPECT_TRUE(kept->Run());
    EXPECT_EQ(kept->Touched, 1);
}

TEST(LifetimeTest, WatchEndsAfterBeforeDestructionAndBeforeTheDestructors)
{
    // Seen from a free notification (which runs inside the destructors) the
    // dying component is already gone; seen from BeforeDestruction it is not.
    struct TWitness : TComponent {
        using TComponent::TComponent;
        std::optional<LifetimeWatch> Watched;
        bool AliveAtNotification = true;
        void Notification(TComponent* c, TOperation op) override
        {
            TComponent::Notification(c, op);
            if (op == opRemove && Watched)
                AliveAtNotification = Watched->Alive();
        }
    };
    Owned<TWitness> witness(new TWitness(nullptr));
    auto* dying = new TProbe(nullptr, "Dying");
    witness->Watched.emplace(dying);
    dying->FreeNotification(witness.get());
    EXPECT_TRUE(witness->Watched->Alive());
    dying->Free();
    EXPECT_FALSE(witness->AliveAtNotification);
    EXPECT_FALSE(witness->Watched->Alive());
    EXPECT_FALSE(LifetimeWatch(static_cast<TComponent*>(nullptr)));
}

TEST(LifetimeTest, StandaloneLifetimeEndsWithItsObjectAndWatchesOutliveIt)
{
    std::optional<LifetimeWatch> watch;
    {
        Lifetime life;
        watch.emplace(life);
        const LifetimeWatch copy = *watch;
        EXPECT_TRUE(copy);
    }
    EXPECT_FALSE(*watch);
    Lifetime ended;
    ended.End();
    EXPECT_FALSE(LifetimeWatch(ended));
}

TEST(ScopedValueTest, RestoresTheSavedValueAlsoWhenTheScopeThrows)
{
    bool flag = false;
    String text = "before";
    try {
        const ScopedValue raised(flag, true);
        const ScopedValue changed(text, String("during"));
        EXPECT_TRUE(flag);
        EXPECT_EQ(text, "during");
        throw EConvertError("boom");
    } catch (const EConvertError&) {
    }
    EXPECT_FALSE(flag);
    EXPECT_EQ(text, "before");
    {
        // Nested scopes restore in turn, each to what it found.
        const ScopedValue outer(flag, true);
        {
            const ScopedValue inner(flag, false);
            EXPECT_FALSE(flag);
        }
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
}

TEST(ScopedValueTest, LeavesAFlagAloneWhoseOwnerUserCodeFreed)
{
    // The flag lives in the runner; the handler frees the runner while the
    // scope holds the flag raised. The restore must not write to freed
    // memory (ASan would report it).
    struct TFlagged : TComponent {
        using TComponent::TComponent;
        bool Busy = false;
        bool BusyAfterRun = false;
        TNotifyEvent OnRun;
        void Run()
        {
            const LifetimeWatch alive(this);
            {
                const ScopedValue busy(Busy, true, alive);
                OnRun(this);
            }
            if (alive)
                BusyAfterRun = Busy;
        }
    };
    auto* kept = new TFlagged(nullptr);
    kept->OnRun = TNotifyEvent([](TObject*) {});
    kept->Run();
    EXPECT_FALSE(kept->BusyAfterRun);
    kept->Free();

    auto* freed = new TFlagged(nullptr);
    freed->OnRun = TNotifyEvent([](TObject* sender) { sender->Free(); });
    freed->Run();
}

TEST(BasicActionTest, ExecuteAndUpdateRunTheirHandlersAndSayWhetherOneRan)
{
    Log log;
    Owned<TBasicAction> action(new TBasicAction(nullptr));
    EXPECT_FALSE(action->Execute());
    EXPECT_FALSE(action->Update());
    action->SetOnExecute(TNotifyEvent([&](TObject* sender) {
        EXPECT_EQ(sender, action.get());
        log.push_back("OnExecute");
    }));
    action->SetOnUpdate(TNotifyEvent([&](TObject*) { log.push_back("OnUpdate"); }));
    EXPECT_TRUE(action->Execute());
    EXPECT_TRUE(action->Update());
    EXPECT_EQ(log, (Log{"OnExecute", "OnUpdate"}));
}

// ---------------------------------------------------------------- TPersistent

TEST(PersistentTest, NamePathFollowsTheOwner)
{
    // A sub-object owned by a named component.
    class TSub : public TPersistent {
    public:
        explicit TSub(TPersistent* owner) : FOwner(owner) {}
        TPersistent* GetOwner() const override { return FOwner; }

    private:
        TPersistent* FOwner;
    };
    Owned<TComponent> comp(new TComponent(nullptr));
    comp->SetName("Edit1");
    Owned<TSub> sub(new TSub(comp.get()));
    EXPECT_EQ(sub->GetNamePath(), "Edit1.TSub");
    EXPECT_EQ(Owned<TSub>(new TSub(nullptr))->GetNamePath(), "TSub");
}

TEST(PersistentTest, AssignWithoutAConversionNamesBothClasses)
{
    Owned<TStringList> list(new TStringList);
    Owned<TComponent> comp(new TComponent(nullptr));
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { list->Assign(comp.get()); },
                                                 "Cannot assign a TComponent to a TStringList"));
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { list->Assign(nullptr); },
                                                 "Cannot assign a nil to a TStringList"));
}

// ---------------------------------------------------------------- TStringList

namespace {

Owned<TStringList> MakeList(std::initializer_list<const char*> items)
{
    Owned<TStringList> list(new TStringList);
    for (const char* s : items)
        list->Add(s);
    return list;
}

std::vector<std::string> Items(const TStrings& list)
{
    std::vector<std::string> result;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        result.push_back(list[i]);
    return result;
}

}  // namespace

TEST(StringListTest, TextEndsEveryLineWithCrLf)
{
    auto list = MakeList({"a", "", "b"});
    EXPECT_EQ(list->GetText(), "a\r\n\r\nb\r\n");
    EXPECT_EQ(MakeList({})->GetText(), "");
}

TEST(StringListTest, SetTextSplitsOnAnyLineBreak)
{
    struct Case {
        const char* Name;
        const char* Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb", {"a", "b"}},
        {"trailing break adds no line", "a\r\nb\r\n", {"a", "b"}},
        {"bare lf and cr", "a\nb\rc", {"a", "b", "c"}},
        {"blank lines kept", "a\r\n\r\nb", {"a", "", "b"}},
        {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto list = MakeList({"old"});
        list->SetText(c.Text);
        EXPECT_EQ(Items(*list), c.Lines);
    }
}

TEST(StringListTest, SortedListKeepsOrderAndAppliesDuplicatesRule)
{
    auto list = MakeList({"pear", "Apple", "fig"});
    list->SetSorted(true);
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"Apple", "fig", "pear"}));
    EXPECT_EQ(list->Add("banana"), 1);
    EXPECT_EQ(list->IndexOf("PEAR"), 3);
    EXPECT_EQ(list->IndexOf("kiwi"), -1);

    EXPECT_EQ(list->Add("APPLE"), 0);  // dupIgnore: the existing index
    EXPECT_EQ(list->GetCount(), 4);
    list->SetDuplicates(dupError);
    EXPECT_TRUE(ThrowsWithMessage<EStringListError>([&] { list->Add("Fig"); },
                                                    "String list does not allow duplicates"));
    list->SetDuplicates(dupAccept);
    list->Add("Fig");
    EXPECT_EQ(list->GetCount(), 5);

    EXPECT_TRUE(ThrowsWithMessage<EStringListError>([&] { list->Insert(0, "x"); },
                                                    "Operation not allowed on sorted string list"));
}

TEST(StringListTest, UnsortedListAcceptsDuplicatesAndSearchesIgnoringCase)
{
    auto list = MakeList({"b", "a", "B"});
    EXPECT_EQ(list->IndexOf("b"), 0);
    EXPECT_EQ(list->IndexOf("A"), 1);
    list->SetCaseSensitive(true);
    EXPECT_EQ(list->IndexOf("B"), 2);
}

TEST(StringListTest, CaseInsensitiveSearchFoldsAccentedLetters)
{
    auto list = MakeList({"\xC9t\xE9"});  // Été in Windows-1252
    EXPECT_EQ(list->IndexOf("\xE9T\xC9"), 0);
}

TEST(StringListTest, NamesAndValues)
{
    auto list = MakeList({"Host=example", "port=80", "flag", "Empty="});
    EXPECT_EQ(list->GetNames(0), "Host");
    EXPECT_EQ(list->GetNames(2), "");
    EXPECT_EQ(list->GetValues("PORT"), "80");
    EXPECT_EQ(list->GetValues("flag"), "");
    EXPECT_EQ(list->IndexOfName("empty"), 3);
    list->SetValues("Port", "8080");
    EXPECT_EQ(list->GetStrings(1), "Port=8080");
    list->SetValues("New", "x=y");
    EXPECT_EQ(list->GetValues("new"), "x=y");
    list->SetValues("host", "");
    EXPECT_EQ(list->IndexOfName("Host"), -1);
    EXPECT_EQ(list->GetCount(), 4);
}

TEST(StringListTest, CommaTextQuotesWhatNeedsIt)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Items;
        const char* Text;
    };
    const Case cases[] = {
        {"plain", {"a", "b"}, "a,b"},
        {"blank inside", {"a b", "c"}, "\"a b\",c"},
        {"comma and quote", {"x,y", "say \"hi\""}, "\"x,y\",\"say \"\"hi\"\"\""},
        {"empty item", {"a", "", "b"}, "a,,b"},
        {"one empty item", {""}, "\"\""},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto list = MakeList({});
        for (const auto& s : c.Items)
            list->Add(s);
        EXPECT_EQ(list->GetCommaText(), c.Text);
        auto back = MakeList({"old"});
        back->SetCommaText(c.Text);
        EXPECT_EQ(Items(*back), c.Items);
    }
}

TEST(StringListTest, SetCommaTextSplitsOnBlanksToo)
{
    auto list = MakeList({});
    list->SetCommaText("  one two,  \"three four\" ,five,");
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"one", "two", "three four", "five"}));
    list->SetCommaText("\"unterminated");
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"unterminated"}));
}

TEST(StringListTest, ChangeEventsFireOncePerChangeAndOncePerUpdate)
{
    Log log;
    auto list = MakeList({"a"});
    list->SetOnChanging([&](TObject*) { log.push_back("changing"); });
    list->SetOnChange([&](TObject*) { log.push_back("change"); });
    list->Add("b");
    EXPECT_EQ(log, (Log{"changing", "change"}));
    log.clear();
    list->BeginUpdate();
    list->Add("c");
    list->BeginUpdate();
    list->Delete(0);
    list->EndUpdate();
    EXPECT_EQ(log, Log{"changing"});
    list->EndUpdate();
    EXPECT_EQ(log, (Log{"changing", "change"}));
    log.clear();
    list->SetText("x\r\ny");  // one update for the whole text
    EXPECT_EQ(log, (Log{"changing", "change"}));
}

TEST(StringListTest, BadIndexRaisesListError)
{
    auto list = MakeList({"a"});
    EXPECT_TRUE(ThrowsWithMessage<EStringListError>([&] { list->GetStrings(1); }, "List index out of bounds (1)"));
    EXPECT_TRUE(ThrowsWithMessage<EStringListError>([&] { list->Delete(-1); }, "List index out of bounds (-1)"));
    EXPECT_TRUE(ThrowsWithMessage<EStringListError>([&] { list->Insert(3, "x"); }, "List index out of bounds (3)"));
    EXPECT_TRUE(ThrowsWithMessage<EStringListError>([&] { list->GetObjects(5); }, "List index out of bounds (5)"));
    list->Insert(1, "end");  // inserting at Count appends
    EXPECT_EQ(list->GetStrings(1), "end");
}

TEST(StringListTest, ObjectsTravelWithTheirStrings)
{
    Owned<TComponent> x(new TComponent(nullptr)), y(new TComponent(nullptr));
    auto list = MakeList({});
    list->AddObject("x", x.get());
    list->AddObject("y", y.get());
    list->Exchange(0, 1);
    EXPECT_EQ(list->GetObjects(0), y.get());
    list->SetSorted(true);
    EXPECT_EQ(list->GetObjects(0), x.get());
    EXPECT_EQ(list->IndexOfObject(y.get()), 1);
    auto copy = MakeList({"gone"});
    copy->Assign(list.get());
    EXPECT_EQ(Items(*copy), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(copy->GetObjects(1), y.get());
}

TEST(StringListTest, AddStringsOfItselfDoublesTheList)
{
    auto list = MakeList({"a", "b"});
    list->AddStrings(list.get());
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST(StringListTest, MoveAndCustomSort)
{
    auto list = MakeList({"a", "b", "c", "d"});
    list->Move(0, 2);
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"b", "c", "a", "d"}));
    list->CustomSort([](TStringList* l, int32_t i, int32_t j) {
        return l->GetStrings(j).compare(l->GetStrings(i));  // descending
    });
    EXPECT_EQ(Items(*list), (std::vector<std::string>{"d", "c", "b", "a"}));
}

// ---------------------------------------------------------------- streams

TEST(StreamTest, StringListRoundTripsThroughAMemoryStream)
{
    auto list = MakeList({"first", "", "third"});
    Owned<TMemoryStream> stream(new TMemoryStream);
    list->SaveToStream(stream.get());
    EXPECT_EQ(stream->GetSize(), 16);
    stream->SetPosition(0);
    auto back = MakeList({});
    back->LoadFromStream(stream.get());
    EXPECT_EQ(Items(*back), Items(*list));
}

TEST(StreamTest, MemoryStreamReadsWritesAndSeeks)
{
    Owned<TMemoryStream> s(new TMemoryStream);
    s->WriteBuffer("hello", 5);
    EXPECT_EQ(s->GetPosition(), 5);
    EXPECT_EQ(s->Seek(-2, soEnd), 3);
    char buf[8] = {};
    EXPECT_EQ(s->Read(buf, 8), 2);
    EXPECT_EQ(std::string(buf, 2), "lo");
    s->SetPosition(0);
    EXPECT_TRUE(ThrowsWithMessage<EReadError>([&] { s->ReadBuffer(buf, 6); }, "Stream read error"));
    s->SetPosition(7);  // past the end: writing fills the gap with zeros
    s->WriteBuffer("!", 1);
    EXPECT_EQ(s->GetSize(), 8);
    EXPECT_EQ(static_cast<const char*>(s->GetMemory())[5], '\0');
}

TEST(StreamTest, StringStreamHoldsItsData)
{
    Owned<TStringStream> s(new TStringStream("abc"));
    EXPECT_EQ(s->ReadString(2), "ab");
    s->WriteString("XYZ");
    EXPECT_EQ(s->GetDataString(), "abXYZ");
    EXPECT_EQ(s->ReadString(10), "");
}

TEST(StreamTest, FileStreamCreatesOpensAndReportsFailures)
{
    const auto dir = std::filesystem::temp_directory_path() / ("classes_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const String path = (dir / "list.txt").string();
    auto list = MakeList({"one", "two"});
    list->SaveToFile(path);
    auto back = MakeList({});
    back->LoadFromFile(path);
    EXPECT_EQ(Items(*back), Items(*list));

    const String missing = (dir / "missing.txt").string();
    EXPECT_TRUE(ThrowsWithMessage<EFOpenError>([&] { new TFileStream(missing, fmOpenRead); },
                                               "Cannot open file " + missing));
    const String badDir = (dir / "no" / "such" / "x.txt").string();
    EXPECT_TRUE(ThrowsWithMessage<EFCreateError>([&] { new TFileStream(badDir, fmCreate); },
                                                 "Cannot create file " + badDir));
    std::filesystem::remove_all(dir);
}
