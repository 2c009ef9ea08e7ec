// The in-memory table: creating and opening, keeping records across Close,
// emptying, and numbering auto-increment fields.
#include "vcl/data/MemDS.h"
#include "vcl/testing/Assertions.h"

#include "DataSetFixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using datatest::Row;
using vcl::testing::ThrowsWithMessage;

namespace {

class MemDSTest : public ::testing::Test {
protected:
    TMemDataSet* MakeEmpty()
    {
        auto* ds = new TMemDataSet(root.get());
        ds->SetName("Mem1");
        return ds;
    }

    Owned<TComponent> root{new TComponent(nullptr)};
};

TEST_F(MemDSTest, ATableNeedsFieldsToBeCreatedOrOpened)
{
    TMemDataSet* ds = MakeEmpty();
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->CreateDataSet(); },
                                                  "Mem1: No fields defined. Cannot create dataset"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->Open(); }, "Mem1: Missing data provider or data packet"));
    EXPECT_FALSE(ds->GetActive());
    // With definitions, Open creates the table as CreateDataSet would.
    ds->GetFieldDefs()->Add("A", ftInteger);
    ds->Open();
    EXPECT_TRUE(ds->GetActive() && ds->IsEmpty());
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->CreateDataSet(); },
                                                  "Mem1: Cannot perform this operation on an open dataset"));
}

TEST_F(MemDSTest, CloseKeepsTheRecordsAndCreateDataSetStartsAfresh)
{
    TMemDataSet* ds = datatest::MakeMemTable(root.get(), {{"A", ftInteger}}, {Row{1}, Row{2}});
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->GetRecordCount(), 2);
    ds->Close();
    ds->GetFieldDefs()->Add("B", ftString, 5);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->Open(); },
                                                  "Table1: The field definitions changed since the dataset was created"));
    ds->CreateDataSet();
    EXPECT_EQ(ds->GetRecordCount(), 0);
    EXPECT_EQ(ds->GetFieldCount(), 2);
}

TEST_F(MemDSTest, EmptyDataSetRemovesEveryRecordAndPostsFirst)
{
    TMemDataSet* ds = datatest::MakeMemTable(root.get(), {{"A", ftInteger}}, {Row{1}, Row{2}});
    int32_t posts = 0;
    ds->SetAfterPost(TDataSetNotifyEvent([&](TDataSet*) { ++posts; }));
    ds->Edit();
    ds->FieldByName("A")->SetAsInteger(5);
    ds->EmptyDataSet();
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_EQ(ds->GetRecordCount(), 0);
}

TEST_F(MemDSTest, AutoIncrementFieldsAreNumberedPastTheHighestValue)
{
    TMemDataSet* ds = datatest::MakeMemTable(root.get(), {{"Id", ftAutoInc}, {"Name", ftString, 5}},
                                             {Row{Variant::Null(), "a"}, Row{10, "b"}, Row{Variant::Null(), "c"}});
    std::vector<int32_t> ids;
    for (ds->First(); !ds->GetEof(); ds->Next())
        ids.push_back(ds->FieldByName("Id")->GetAsInteger());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 10, 11}));
    // A failed post numbers nothing.
    ds->FieldByName("Name")->SetRequired(true);
    ds->Append();
    EXPECT_THROW(ds->Post(), EDatabaseError);
    ds->FieldByName("Name")->SetAsString("d");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("Id")->GetAsInteger(), 12);
}

TEST_F(MemDSTest, ReadOnlyTablesRefuseEveryChange)
{
    TMemDataSet* ds = datatest::MakeMemTable(root.get(), {{"A", ftInteger}}, {Row{1}});
    ds->SetReadOnly(true);
    EXPECT_FALSE(ds->FieldByName("A")->GetCanModify());
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->AppendRecord({2}); },
                                                  "Table1: Cannot modify a read-only dataset"));
    EXPECT_EQ(ds->GetRecordCount(), 1);
}

}  // namespace
