// In-memory datasets: the record storage shared by every dataset that keeps
// its records in memory, and TMemDataSet, a client-dataset-like table built
// from field definitions.
#pragma once

#include "vcl/data/DB.h"

#include <memory>
#include <vector>

namespace vcl {

// What a database dataset keeps of the row a stored record was read from:
// where the row is (a physical address such as SQLite's rowid, where the
// dataset finds rows that way), and per column a digest of the value exactly
// as the database returned it, to tell whether someone changed the row since.
struct TRowOrigin {
    int64_t Locator = 0;
    std::vector<uint64_t> Digests;
};

// Keeps the records in memory. Navigation moves an index only, so walking
// the records reads them where they are stored. Descendants fill the store
// when they open and can veto or complete each write (WriteRecord,
// EraseRecord) before the store changes.
class TCustomMemDataSet : public TDataSet {
public:
    using inherited = TDataSet;
    static void RegisterProperties(TypInfo::ClassBuilder<TCustomMemDataSet>& c);
    explicit TCustomMemDataSet(TComponent* AOwner);

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool GetCanModify() const override { return !FReadOnly; }

protected:
    ~TCustomMemDataSet() override = default;

    int32_t InternalRecordCount() const override { return static_cast<int32_t>(FRecords.size()); }
    const TRecordData& InternalRecord(int32_t Index) const override
    {
        return FRecords[static_cast<size_t>(Index)].Values;
    }
    int32_t InternalPost(TRecordData& Buffer, int32_t Index, bool Inserting) override;
    void InternalDelete(int32_t Index) override;
    int64_t InternalRecordId(int32_t Index) const override { return FRecords[static_cast<size_t>(Index)].Id; }
    int32_t InternalIndexOfId(int64_t Id) const override;

    // Called before a record is stored: Stored is the record as it is now
    // (nullptr for a new one), Origin its row's origin (empty for a new one).
    // A descendant may complete Values, choose the new record's Id and
    // replace Origin with what the written row reads as; throwing leaves the
    // store unchanged. The default numbers null auto-increment fields.
    virtual void WriteRecord(const TRecordData* Stored, TRecordData& Values, int64_t& Id, TRowOrigin& Origin);
    // Called before a record is removed; throwing keeps it.
    virtual void EraseRecord(const TRecordData& /*Stored*/, int64_t /*Id*/, const TRowOrigin& /*Origin*/) {}

    // Adds a record to the store while opening (no events, no checks).
    void AddStoredRecord(TRecordData Values, int64_t Id, TRowOrigin Origin = {});
    const TRowOrigin& StoredOrigin(int32_t Index) const { return FRecords[static_cast<size_t>(Index)].Origin; }
    void ClearStore();

private:
    struct TStoredRecord {
        int64_t Id;
        TRecordData Values;
        TRowOrigin Origin;
    };
    std::vector<TStoredRecord> FRecords;
    // Per column: the next auto-increment value, 0 while not yet known.
    std::vector<int64_t> FNextAutoInc;
    int64_t FNextId = 1;
    bool FReadOnly = false;
};

// A table in memory: define FieldDefs (or persistent fields), call
// CreateDataSet, and use it as any dataset. Closing keeps the records;
// CreateDataSet starts empty again.
class TMemDataSet : public TCustomMemDataSet {
public:
    using inherited = TCustomMemDataSet;
    static void RegisterProperties(TypInfo::ClassBuilder<TMemDataSet>& c);
    explicit TMemDataSet(TComponent* AOwner);

    // Builds the empty table from FieldDefs (or, when there are none, from
    // the persistent fields) and opens it.
    void CreateDataSet();
    // Removes every record of the open table.
    void EmptyDataSet();

protected:
    ~TMemDataSet() override = default;

    void InternalOpen() override;
    void InternalClose() override {}

private:
    bool FCreated = false;
    int32_t FCreatedWidth = 0;
};

}  // namespace vcl
