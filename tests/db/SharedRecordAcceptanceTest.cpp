// Two people on one record: each has a form with an edit bound to the same
// table through a connection of their own, on an SQLite file and on the
// PostgreSQL test server. The second one's post wins; the first one's post
// or delete is refused and keeps what they typed.
#include "db/MoxLyrDbEdit.h"

#include "tests/vcl/data/SQLStorage.h"
#include "vcl/controls/Forms.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;
using datatest::StorageKind;
using moxlyr::TMoxLyrDbEdit;

namespace {

const String SChanged = "People: The record was changed or deleted by another user";

class SharedRecordTest : public FormFixture, public ::testing::WithParamInterface<StorageKind> {
protected:
    void SetUp() override
    {
        if (const std::string why = GetParam().Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        FormFixture::SetUp();
        storage.reset(static_cast<datatest::SQLStorage*>(GetParam().Start().release()));
        ASSERT_EQ(storage->Query("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(20), city VARCHAR(20));"
                                 "INSERT INTO people VALUES (1, 'Alice', 'Paris'), (2, 'Bob', 'Rome')"),
                  "");
        // The first person's form.
        mine = storage->DataSet(&GetForm(), "people", "People");
        mine->GetSQL()->SetText("SELECT id, name, city FROM people ORDER BY id");
        mine->Open();
        auto* source = new TDataSource(&GetForm());
        source->SetDataSet(mine);
        edit = new TMoxLyrDbEdit(&GetForm());
        edit->SetName("NameEdit");
        edit->SetParent(&GetForm());
        edit->SetDataSource(source);
        edit->SetDataField("name");
        auto* next = new TEdit(&GetForm());
        next->SetParent(&GetForm());
        next->SetTop(40);
        // The second person's dataset.
        theirs.reset(storage->DataSet(nullptr, "people", "Theirs"));
        theirs->Open();
    }
    void TearDown() override
    {
        if (!storage)
            return;
        theirs.reset();
        FormFixture::TearDown();
        storage.reset();
    }

    // The second person changes Alice's record and posts.
    void TheyChangeAlice(const char* field, const char* value)
    {
        theirs->First();
        theirs->Edit();
        theirs->FieldByName(field)->SetAsString(value);
        theirs->Post();
    }
    std::string Stored() const { return storage->Query("SELECT id, name, city FROM people ORDER BY id"); }

    std::unique_ptr<datatest::SQLStorage> storage;
    TCustomSQLDataSet* mine = nullptr;
    TMoxLyrDbEdit* edit = nullptr;
    Owned<TCustomSQLDataSet> theirs;
};

TEST_P(SharedRecordTest, TheLaterPostOfAChangedRecordIsRefusedAndKeepsWhatWasTyped)
{
    EXPECT_EQ(edit->GetText(), "Alice");
    Type(*edit, "Alicia");
    Tab();
    TheyChangeAlice("name", "Ally");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { mine->Post(); }, SChanged));
    EXPECT_EQ(Stored(), "1|Ally|Paris\n2|Bob|Rome\n");
    EXPECT_EQ(mine->GetState(), dsEdit);
    EXPECT_EQ(edit->GetText(), "Alicia");
    EXPECT_EQ(mine->FieldByName("name")->GetAsString(), "Alicia");

    // Cancel and Refresh show their change; typed again, it is written.
    mine->Cancel();
    mine->Refresh();
    EXPECT_EQ(edit->GetText(), "Ally");
    Focus(*edit);
    Type(*edit, "Alicia");
    Tab();
    mine->Post();
    EXPECT_EQ(Stored(), "1|Alicia|Paris\n2|Bob|Rome\n");
}

TEST_P(SharedRecordTest, ADeleteOfAChangedRecordIsRefusedAndTheRecordStays)
{
    TheyChangeAlice("city", "Lyon");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { mine->Delete(); }, SChanged));
    EXPECT_EQ(Stored(), "1|Alice|Lyon\n2|Bob|Rome\n");
    EXPECT_EQ(mine->GetRecordCount(), 2);
    EXPECT_EQ(edit->GetText(), "Alice");
}

INSTANTIATE_TEST_SUITE_P(Databases, SharedRecordTest,
                         ::testing::Values(datatest::kSQLiteStorage, datatest::kPgStorage), datatest::StorageName);

}  // namespace
