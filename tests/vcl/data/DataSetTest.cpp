// The behaviour every dataset shares (navigation, editing, checks and their
// errors, bookmarks, filtering, searching, events), run against each
// concrete dataset; and what the SQL datasets share on top (writing only
// rows that still hold what was read, refreshing, the caller's
// transactions), run against SQLite and PostgreSQL.
#include "SQLStorage.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using datatest::ExpectError;
using datatest::FieldSpec;
using datatest::Log;
using datatest::Row;
using datatest::StorageKind;

namespace {

class DataSetTest : public ::testing::TestWithParam<StorageKind> {
protected:
    void SetUp() override
    {
        if (const std::string why = GetParam().Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        storage = GetParam().Start();
        ds = Make({{"Name", ftString, 10, true}, {"Qty", ftInteger}, {"Amount", ftFloat}},
                  {Row{"a", 1, 1.5}, Row{"b", 2, 2.5}, Row{"c", 3, 3.5}, Row{"d", 4, 4.5}});
    }

    TCustomMemDataSet* Make(const std::vector<FieldSpec>& fields, const std::vector<Row>& rows)
    {
        return storage->Make(root.get(), fields, rows);
    }

    String Name() const { return ds->FieldByName("Name")->GetAsString(); }

    // The names in visiting order of First / while not Eof / Next.
    String Walk()
    {
        String names;
        for (ds->First(); !ds->GetEof(); ds->Next())
            names += Name();
        return names;
    }

    void LogEvents()
    {
        auto add = [this](const char* name) {
            return TDataSetNotifyEvent([this, name](TDataSet*) { log.push_back(name); });
        };
        ds->SetBeforeEdit(add("BeforeEdit"));
        ds->SetAfterEdit(add("AfterEdit"));
        ds->SetBeforeInsert(add("BeforeInsert"));
        ds->SetAfterInsert(add("AfterInsert"));
        ds->SetBeforePost(add("BeforePost"));
        ds->SetAfterPost(add("AfterPost"));
        ds->SetBeforeCancel(add("BeforeCancel"));
        ds->SetAfterCancel(add("AfterCancel"));
        ds->SetBeforeDelete(add("BeforeDelete"));
        ds->SetAfterDelete(add("AfterDelete"));
        ds->SetBeforeScroll(add("BeforeScroll"));
        ds->SetAfterScroll(add("AfterScroll"));
        ds->SetOnNewRecord(add("OnNewRecord"));
    }

    std::unique_ptr<datatest::Storage> storage;  // outlives the datasets
    Owned<TComponent> root{new TComponent(nullptr)};
    TCustomMemDataSet* ds = nullptr;
    Log log;
};

TEST_P(DataSetTest, OpeningPositionsOnTheFirstRecord)
{
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_TRUE(ds->GetBof());
    EXPECT_FALSE(ds->GetEof());
    EXPECT_EQ(ds->GetRecordCount(), 4);
    EXPECT_EQ(ds->GetRecNo(), 1);
    EXPECT_EQ(Name(), "a");
    ds->Close();
    EXPECT_TRUE(ds->GetBof() && ds->GetEof());
    EXPECT_EQ(ds->GetRecNo(), -1);
    ds->Open();
    EXPECT_EQ(ds->GetRecordCount(), 4);  // the records survive a close
}

TEST_P(DataSetTest, NavigationSetsBofAndEofAsTheVclDoes)
{
    const struct {
        const char* Step;
        std::function<int32_t()> Move;
        int32_t Moved;
        const char* Current;
        bool Bof, Eof;
    } steps[] = {
        {"Next", [this] { return ds->MoveBy(1); }, 1, "b", false, false},
        {"Last", [this] { ds->Last(); return 0; }, 0, "d", false, true},
        {"NextOnLast", [this] { return ds->MoveBy(1); }, 0, "d", false, true},
        {"PriorFromEof", [this] { return ds->MoveBy(-1); }, -1, "c", false, false},
        {"MoveByPastTheStart", [this] { return ds->MoveBy(-5); }, -2, "a", true, false},
        {"PriorOnFirst", [this] { return ds->MoveBy(-1); }, 0, "a", true, false},
        {"MoveByTwo", [this] { return ds->MoveBy(2); }, 2, "c", false, false},
        {"RecNoFour", [this] { ds->SetRecNo(4); return 0; }, 0, "d", false, false},
        {"First", [this] { ds->First(); return 0; }, 0, "a", true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        EXPECT_EQ(s.Move(), s.Moved);
        EXPECT_EQ(Name(), s.Current);
        EXPECT_EQ(ds->GetBof(), s.Bof);
        EXPECT_EQ(ds->GetEof(), s.Eof);
    }
    EXPECT_EQ(Walk(), "abcd");
}

TEST_P(DataSetTest, AnEmptyDataSetIsAtBothEndsAndEditInserts)
{
    FreeAndNil(ds);
    TCustomMemDataSet* empty = Make({{"Name", ftString, 10}}, {});
    EXPECT_TRUE(empty->GetBof() && empty->GetEof() && empty->IsEmpty());
    EXPECT_EQ(empty->GetRecordCount(), 0);
    ExpectError<EDatabaseError>([&] { empty->Delete(); }, "Table1: Cannot perform this operation on an empty dataset");
    empty->Edit();
    EXPECT_EQ(empty->GetState(), dsInsert);
    EXPECT_TRUE(empty->FieldByName("Name")->GetIsNull());
    // Nobody changed the new record: browsing cancels it.
    empty->CheckBrowseMode();
    EXPECT_EQ(empty->GetState(), dsBrowse);
    EXPECT_EQ(empty->GetRecordCount(), 0);
}

TEST_P(DataSetTest, PostKeepsTheChangesAndCancelDropsThem)
{
    ds->Next();
    ds->Edit();
    EXPECT_FALSE(ds->GetModified());
    ds->FieldByName("Qty")->SetAsInteger(20);
    EXPECT_TRUE(ds->GetModified());
    ds->Post();
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 20);

    ds->Edit();
    ds->FieldByName("Qty")->SetAsInteger(99);
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 20);
    EXPECT_EQ(Name(), "b");
    // A scroll posts a modified record.
    ds->Edit();
    ds->FieldByName("Qty")->SetAsInteger(21);
    ds->Next();
    ds->Prior();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 21);
}

TEST_P(DataSetTest, InsertGoesBeforeTheCurrentRecordAndAppendAfterTheLast)
{
    ds->Next();
    ds->Insert();
    EXPECT_TRUE(ds->FieldByName("Qty")->GetIsNull());
    ds->FieldByName("Name")->SetAsString("x");
    ds->Post();
    EXPECT_EQ(Name(), "x");
    EXPECT_EQ(ds->GetRecNo(), 2);
    ds->First();
    ds->Append();
    ds->FieldByName("Name")->SetAsString("y");
    ds->Post();
    EXPECT_EQ(ds->GetRecNo(), 6);
    EXPECT_EQ(Walk(), "axbcdy");
    // An untouched insert is cancelled by the next move, back where it was.
    ds->First();
    ds->Next();
    ds->Insert();
    ds->Next();
    EXPECT_EQ(ds->GetRecordCount(), 6);
}

TEST_P(DataSetTest, DeleteMovesToTheFollowingRecordOrTheNewLast)
{
    ds->Next();
    ds->Delete();
    EXPECT_EQ(Name(), "c");
    ds->Last();
    ds->Delete();
    EXPECT_EQ(Name(), "c");
    EXPECT_EQ(Walk(), "ac");
    ds->Delete();
    ds->Delete();
    EXPECT_TRUE(ds->GetBof() && ds->GetEof());
    EXPECT_EQ(ds->GetRecordCount(), 0);
    // Delete in insert state just cancels.
    ds->Insert();
    ds->Delete();
    EXPECT_EQ(ds->GetState(), dsBrowse);
}

TEST_P(DataSetTest, FailingPostsLeaveTheStoredRecordAndTheEditingState)
{
    // A required field without a value; the message names its label.
    ds->FieldByName("Name")->SetDisplayLabel("Customer");
    ds->Append();
    ds->FieldByName("Qty")->SetAsInteger(5);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Field 'Customer' must have a value");
    EXPECT_EQ(ds->GetState(), dsInsert);
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 5);  // the typed values stay
    ds->Cancel();
    EXPECT_EQ(ds->GetRecordCount(), 4);

    // A BeforePost handler that refuses.
    ds->SetBeforePost(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("not now"); }));
    ds->Edit();
    ds->FieldByName("Qty")->SetAsInteger(77);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "not now");
    EXPECT_EQ(ds->GetState(), dsEdit);
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 1);

    // A field validation that refuses keeps the old value in the buffer.
    ds->SetBeforePost(nullptr);
    ds->FieldByName("Qty")->SetOnValidate(TFieldNotifyEvent([](TField* f) {
        if (f->GetAsInteger() > 100)
            throw EDatabaseError("too big");
    }));
    ds->Edit();
    ExpectError<EDatabaseError>([&] { ds->FieldByName("Qty")->SetAsInteger(101); }, "too big");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 1);
}

TEST_P(DataSetTest, ABeforePostHandlerCanStillFillARequiredField)
{
    ds->SetBeforePost(TDataSetNotifyEvent([](TDataSet* d) {
        if (d->FieldByName("Name")->GetIsNull())
            d->FieldByName("Name")->SetAsString("auto");
    }));
    ds->AppendRecord({Variant::Null(), 9, 9.5});
    EXPECT_EQ(Name(), "auto");
    EXPECT_EQ(ds->GetRecordCount(), 5);
}

TEST_P(DataSetTest, ClosedAndReadOnlyDataSetsRaiseWithTheDataSetsName)
{
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: Dataset not in edit or insert mode");
    ds->SetReadOnly(true);
    EXPECT_FALSE(ds->GetCanModify());
    const std::pair<const char*, std::function<void()>> readOnly[] = {
        {"Edit", [this] { ds->Edit(); }},
        {"Insert", [this] { ds->Insert(); }},
        {"Append", [this] { ds->Append(); }},
        {"Delete", [this] { ds->Delete(); }},
    };
    for (const auto& [name, action] : readOnly) {
        SCOPED_TRACE(name);
        ExpectError<EDatabaseError>(action, "Table1: Cannot modify a read-only dataset");
    }
    EXPECT_EQ(ds->GetRecordCount(), 4);
    ds->Close();
    const std::pair<const char*, std::function<void()>> closed[] = {
        {"Edit", [this] { ds->Edit(); }},       {"Insert", [this] { ds->Insert(); }},
        {"Next", [this] { ds->Next(); }},       {"First", [this] { ds->First(); }},
        {"Delete", [this] { ds->Delete(); }},   {"RecordCount", [this] { ds->GetRecordCount(); }},
        {"FindFirst", [this] { ds->FindFirst(); }},
    };
    for (const auto& [name, action] : closed) {
        SCOPED_TRACE(name);
        ExpectError<EDatabaseError>(action, "Table1: Cannot perform this operation on a closed dataset");
    }
}

TEST_P(DataSetTest, BookmarksSurviveNavigationInsertsAndOtherDeletes)
{
    ds->Next();
    TBookmark b = ds->GetBookmark();
    const TBookmarkStr s = ds->GetBookmarkStr();
    ds->Last();
    ds->First();
    ds->InsertRecord({"first", 0, 0.0});
    ds->Last();
    ds->Delete();
    EXPECT_TRUE(ds->BookmarkValid(b));
    ds->GotoBookmark(b);
    EXPECT_EQ(Name(), "b");
    ds->First();
    ds->SetBookmarkStr(s);
    EXPECT_EQ(Name(), "b");

    ds->First();
    TBookmark first = ds->GetBookmark();
    EXPECT_EQ(ds->CompareBookmarks(first, b), -1);
    EXPECT_EQ(ds->CompareBookmarks(b, first), 1);
    EXPECT_EQ(ds->CompareBookmarks(nullptr, nullptr), 0);

    ds->GotoBookmark(b);
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b));
    ExpectError<EDatabaseError>([&] { ds->GotoBookmark(b); }, "Table1: Record not found");
    ds->GotoBookmark(nullptr);  // nothing happens
    ds->FreeBookmark(b);
    ds->FreeBookmark(first);
    ds->FreeBookmark(nullptr);

    ds->Append();
    EXPECT_EQ(ds->GetBookmark(), nullptr);  // no bookmark for an unposted record
    EXPECT_EQ(ds->GetBookmarkStr(), "");
    ds->Cancel();
}

TEST_P(DataSetTest, FindRoutinesHonourTheFilterEventWhileFilteredIsOff)
{
    ds->SetOnFilterRecord(TFilterRecordEvent([](TDataSet* d, bool& accept) {
        EXPECT_EQ(d->GetState(), dsFilter);
        accept = d->FieldByName("Qty")->GetAsInteger() % 2 == 0;
    }));
    EXPECT_FALSE(ds->GetFiltered());
    EXPECT_EQ(ds->GetRecordCount(), 4);
    EXPECT_FALSE(ds->GetFound());
    EXPECT_TRUE(ds->FindFirst());
    EXPECT_EQ(Name(), "b");
    EXPECT_TRUE(ds->FindNext());
    EXPECT_EQ(Name(), "d");
    EXPECT_FALSE(ds->FindNext());
    EXPECT_FALSE(ds->GetFound());
    EXPECT_EQ(Name(), "d");  // the cursor stays
    EXPECT_TRUE(ds->FindPrior());
    EXPECT_EQ(Name(), "b");
    EXPECT_TRUE(ds->FindLast());
    EXPECT_EQ(Name(), "d");
    EXPECT_EQ(ds->GetState(), dsBrowse);

    // Find posts a pending edit first.
    ds->First();
    ds->Edit();
    ds->FieldByName("Qty")->SetAsInteger(6);
    EXPECT_TRUE(ds->FindFirst());
    EXPECT_EQ(Name(), "a");
}

TEST_P(DataSetTest, AFilteredDataSetShowsOnlyAcceptedRecords)
{
    ds->SetOnFilterRecord(TFilterRecordEvent(
        [](TDataSet* d, bool& accept) { accept = d->FieldByName("Qty")->GetAsInteger() != 2; }));
    ds->Last();
    ds->SetFiltered(true);
    EXPECT_EQ(Name(), "a");
    EXPECT_EQ(ds->GetRecordCount(), 3);
    EXPECT_EQ(Walk(), "acd");
    ds->Last();
    EXPECT_EQ(ds->GetRecNo(), 3);
    ds->SetFiltered(false);
    EXPECT_EQ(Walk(), "abcd");
}

TEST_P(DataSetTest, LocateFindsByValueWithTheTextOptions)
{
    EXPECT_TRUE(ds->Locate("Qty", Variant(3)));
    EXPECT_EQ(Name(), "c");
    EXPECT_FALSE(ds->Locate("Name", Variant("B")));
    EXPECT_EQ(Name(), "c");
    EXPECT_TRUE(ds->Locate("Name", Variant("B"), {loCaseInsensitive}));
    EXPECT_EQ(Name(), "b");
    EXPECT_TRUE(ds->Locate("Name;Amount", {Variant("d"), Variant(4.5)}));
    EXPECT_EQ(ds->GetRecNo(), 4);
    ds->AppendRecord({"delta", 5, Variant::Null()});
    ds->First();
    EXPECT_TRUE(ds->Locate("Name", Variant("del"), {loPartialKey}));
    EXPECT_EQ(Name(), "delta");
    EXPECT_TRUE(ds->Locate("Amount", Variant::Null()));
    EXPECT_EQ(Name(), "delta");
    ExpectError<EDatabaseError>([&] { ds->Locate("Nope", Variant(1)); }, "Table1: Field 'Nope' not found");
}

TEST_P(DataSetTest, EventsRunInTheVclOrder)
{
    LogEvents();
    ds->Edit();
    ds->FieldByName("Qty")->SetAsInteger(8);
    ds->Post();
    EXPECT_EQ(log, (Log{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}));

    log.clear();
    ds->Next();
    ds->Append();
    EXPECT_EQ(log, (Log{"BeforeScroll", "AfterScroll", "BeforeInsert", "BeforeScroll", "OnNewRecord",
                        "AfterInsert", "AfterScroll"}));
    log.clear();
    ds->Cancel();
    EXPECT_EQ(log, (Log{"BeforeCancel", "BeforeScroll", "AfterCancel", "AfterScroll"}));
    log.clear();
    ds->Delete();
    EXPECT_EQ(log, (Log{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
}

TEST_P(DataSetTest, ValuesSetByOnNewRecordAreNotModifications)
{
    ds->SetOnNewRecord(TDataSetNotifyEvent([](TDataSet* d) { d->FieldByName("Qty")->SetAsInteger(10); }));
    ds->Append();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 10);
    EXPECT_FALSE(ds->GetModified());
    ds->First();  // cancelled, not posted
    EXPECT_EQ(ds->GetRecordCount(), 4);

    ds->SetOnNewRecord(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("no new records"); }));
    ds->Next();
    ExpectError<EDatabaseError>([&] { ds->Insert(); }, "no new records");
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(Name(), "b");
}

TEST_P(DataSetTest, ThePostErrorEventCanRetry)
{
    int32_t attempts = 0;
    ds->SetOnPostError(TDataSetErrorEvent([&](TDataSet* d, EDatabaseError&, TDataAction& action) {
        ++attempts;
        d->FieldByName("Name")->SetAsString("fixed");
        action = daRetry;
    }));
    ds->Append();
    ds->Post();
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(Name(), "fixed");
}

INSTANTIATE_TEST_SUITE_P(Datasets, DataSetTest,
                         ::testing::Values(datatest::kMemoryStorage, datatest::kSQLiteStorage, datatest::kPgStorage),
                         datatest::StorageName);

// ---------------------------------------------------------------- SQL datasets

class SQLDataSetTest : public ::testing::TestWithParam<StorageKind> {
protected:
    void SetUp() override
    {
        if (const std::string why = GetParam().Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        auto started = GetParam().Start();
        storage.reset(static_cast<datatest::SQLStorage*>(started.release()));
    }

    // The table t: id, name, qty, with these rows.
    void MakeTable(const std::string& rows)
    {
        ASSERT_EQ(Query("CREATE TABLE t (id " + storage->NumberedKey() + ", name VARCHAR(10), qty INTEGER);"
                        "INSERT INTO t (name, qty) VALUES " + rows),
                  "");
    }
    TCustomSQLDataSet* Open(const char* name = "Table1")
    {
        TCustomSQLDataSet* opened = storage->DataSet(root.get(), "t", name);
        opened->Open();
        return opened;
    }
    std::string Query(const std::string& sql) const { return storage->Query(sql); }

    std::unique_ptr<datatest::SQLStorage> storage;  // outlives the datasets
    Owned<TComponent> root{new TComponent(nullptr)};
};

TEST_P(SQLDataSetTest, AnUpdateOfARecordChangedSinceItWasReadRaisesAndKeepsTheEdit)
{
    MakeTable("('nut', 1)");
    TCustomSQLDataSet* ds = Open();
    TCustomSQLDataSet* other = Open("Other");
    ds->Edit();
    ds->FieldByName("qty")->SetAsInteger(5);
    other->Edit();
    other->FieldByName("qty")->SetAsInteger(7);
    other->Post();
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: The record was changed or deleted by another user");
    EXPECT_EQ(ds->GetState(), dsEdit);
    EXPECT_EQ(ds->FieldByName("qty")->GetAsInteger(), 5);
    EXPECT_EQ(Query("SELECT qty FROM t"), "7\n");

    // Refresh shows the other change; an edit of it is written.
    ds->Cancel();
    ds->Refresh();
    EXPECT_EQ(ds->FieldByName("qty")->GetAsInteger(), 7);
    ds->Edit();
    ds->FieldByName("qty")->SetAsInteger(9);
    ds->Post();
    EXPECT_EQ(Query("SELECT qty FROM t"), "9\n");

    // A change of another field is no conflict: both changes stay.
    other->Edit();
    other->FieldByName("name")->SetAsString("bolt");
    ds->Edit();
    ds->FieldByName("qty")->SetAsInteger(11);
    ds->Post();
    other->Post();
    EXPECT_EQ(Query("SELECT name, qty FROM t"), "bolt|11\n");

    // A row deleted meanwhile is not written again.
    Query("DELETE FROM t");
    ds->Edit();
    ds->FieldByName("qty")->SetAsInteger(12);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: The record was changed or deleted by another user");
    EXPECT_EQ(Query("SELECT count(*) FROM t"), "0\n");
}

TEST_P(SQLDataSetTest, ADeleteOfARecordChangedSinceItWasReadRaisesAndKeepsTheRecord)
{
    MakeTable("('nut', 1), ('bolt', 2)");
    TCustomSQLDataSet* ds = Open();
    ds->GetSQL()->SetText("SELECT id, name, qty FROM t ORDER BY id");
    ds->Close();
    ds->Open();
    Query("UPDATE t SET name = 'washer' WHERE id = 1");
    ExpectError<EDatabaseError>([&] { ds->Delete(); }, "Table1: The record was changed or deleted by another user");
    EXPECT_EQ(ds->GetRecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("name")->GetAsString(), "nut");
    EXPECT_EQ(Query("SELECT name FROM t ORDER BY id"), "washer\nbolt\n");
    ds->Refresh();
    ds->Delete();
    EXPECT_EQ(Query("SELECT name FROM t ORDER BY id"), "bolt\n");
}

TEST_P(SQLDataSetTest, RefreshReadsChangesMadeBehindTheDataSetAndKeepsThePosition)
{
    MakeTable("('a', 1), ('b', 2), ('c', 3)");
    TCustomSQLDataSet* ds = storage->DataSet(root.get(), "");
    ds->GetSQL()->SetText("SELECT id, name FROM t ORDER BY id");
    ds->Open();
    ds->Next();
    TField* name = ds->FieldByName("name");
    Query("UPDATE t SET name = 'B' WHERE name = 'b'; DELETE FROM t WHERE name = 'a'; INSERT INTO t (name) VALUES ('d')");
    ds->Refresh();
    EXPECT_EQ(name->GetAsString(), "B");  // the same field objects, the same record
    EXPECT_EQ(ds->GetRecordCount(), 3);
    // The current record gone: the one that followed it becomes current.
    Query("DELETE FROM t WHERE name = 'B'");
    ds->Refresh();
    EXPECT_EQ(name->GetAsString(), "c");
    // A query whose columns changed refuses the refresh; the records stay.
    Query("ALTER TABLE t ADD COLUMN extra INTEGER");
    ds->Close();
    ds->GetSQL()->SetText("SELECT * FROM t ORDER BY id");
    ds->Open();
    Query("ALTER TABLE t DROP COLUMN extra");
    ExpectError<EDatabaseError>([&] { ds->Refresh(); },
                                "Table1: The columns of the query changed; close and open the dataset");
    EXPECT_EQ(ds->GetRecordCount(), 2);
}

TEST_P(SQLDataSetTest, InsideTheCallersTransactionPostsBelongToIt)
{
    ASSERT_EQ(Query("CREATE TABLE t (id " + storage->NumberedKey() + ", qty INTEGER CHECK (qty >= 0));"
                    "INSERT INTO t (qty) VALUES (1)"),
              "");
    TCustomSQLDataSet* ds = Open();
    ds->ExecSQL("BEGIN");
    ds->AppendRecord({Variant::Null(), 2});
    // A refused post undoes only itself; the transaction and its work stay.
    ds->Append();
    ds->FieldByName("qty")->SetAsInteger(-1);
    EXPECT_THROW(ds->Post(), EDatabaseError);
    ds->Cancel();
    EXPECT_EQ(ds->ExecSQL("UPDATE t SET qty = qty + 10"), 2);
    ds->ExecSQL("ROLLBACK");
    EXPECT_EQ(Query("SELECT qty FROM t"), "1\n");

    ds->ExecSQL("BEGIN");
    ds->AppendRecord({Variant::Null(), 3});
    ds->ExecSQL("COMMIT");
    EXPECT_EQ(Query("SELECT qty FROM t ORDER BY id"), "1\n3\n");
}

TEST_P(SQLDataSetTest, NamesAndValuesAreQuotedNotSpliced)
{
    ASSERT_EQ(Query("CREATE TABLE \"we\"\"ird\" (\"col\"\"1\" VARCHAR(30))"), "");
    TCustomSQLDataSet* ds = storage->DataSet(root.get(), "we\"ird");
    ds->Open();
    ds->AppendRecord({"O'Brien\"; DROP TABLE x; --"});
    ds->Edit();
    ds->GetFields()->GetFields(0)->SetAsString("it's \"quoted\"");
    ds->Post();
    EXPECT_EQ(Query("SELECT \"col\"\"1\" FROM \"we\"\"ird\""), "it's \"quoted\"\n");
}

INSTANTIATE_TEST_SUITE_P(SQLDatasets, SQLDataSetTest,
                         ::testing::Values(datatest::kSQLiteStorage, datatest::kPgStorage), datatest::StorageName);

}  // namespace
