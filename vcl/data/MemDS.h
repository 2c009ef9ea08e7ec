// In-memory datasets: the record storage shared by every dataset that keeps
// its records in memory, and TMemDataSet, a client-dataset-like table built
// from field definitions.
#pragma once

#include "vcl/data/DB.h"

#include <memory>
#include <span>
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

// A row origin where it is stored.
struct TRowOriginView {
    TRowOriginView() = default;
    TRowOriginView(int64_t ALocator, std::span<const uint64_t> ADigests) : Locator(ALocator), Digests(ADigests) {}
    TRowOriginView(const TRowOrigin& Origin) : Locator(Origin.Locator), Digests(Origin.Digests) {}
    TRowOrigin ToOrigin() const { return TRowOrigin{Locator, {Digests.begin(), Digests.end()}}; }

    int64_t Locator = 0;
    std::span<const uint64_t> Digests;
};

// The cells one row is read into: its values and, where origins are kept,
// its digests.
struct TRowCells {
    std::span<TFieldData> Values;
    std::span<uint64_t> Digests;
};

// The records of an in-memory dataset, packed: the values of every record
// in one array, record after record, each record's Id in another, and, for
// a store that keeps origins, the locators and the digests likewise. A
// record costs its values (sixteen bytes each) and its Id; loading a million
// rows makes no allocation per row for values that are numbers.
class TRecordStore {
public:
    TRecordStore() = default;
    TRecordStore(size_t Width, bool KeepsOrigins) : FWidth(Width), FKeepsOrigins(KeepsOrigins) {}

    size_t GetWidth() const { return FWidth; }
    bool KeepsOrigins() const { return FKeepsOrigins; }
    int32_t GetCount() const { return static_cast<int32_t>(FIds.size()); }

    TRecordView Values(int32_t Index) const { return {FValues.data() + Offset(Index), FWidth}; }
    int64_t Id(int32_t Index) const { return FIds[static_cast<size_t>(Index)]; }
    void SetId(int32_t Index, int64_t Id) { FIds[static_cast<size_t>(Index)] = Id; }
    // Empty for a store that keeps no origins.
    TRowOriginView Origin(int32_t Index) const;
    // -1 when no record has that Id.
    int32_t IndexOfId(int64_t Id) const;

    void Reserve(size_t Records);
    // Adds a record of nulls (and zero digests) at the end and returns its
    // cells to fill.
    TRowCells Append(int64_t Id, int64_t Locator = 0);
    void Insert(int32_t Index, TRecordData Values, int64_t Id, const TRowOrigin& Origin);
    void Replace(int32_t Index, TRecordData Values, const TRowOrigin& Origin);
    void Erase(int32_t Index);

private:
    size_t Offset(int32_t Index) const { return static_cast<size_t>(Index) * FWidth; }
    void PutOrigin(int32_t Index, const TRowOrigin& Origin);

    size_t FWidth = 0;
    bool FKeepsOrigins = false;
    std::vector<TFieldData> FValues;
    std::vector<int64_t> FIds;
    std::vector<int64_t> FLocators;
    std::vector<uint64_t> FDigests;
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

    int32_t InternalRecordCount() const override { return FStore.GetCount(); }
    TRecordView InternalRecord(int32_t Index) const override { return FStore.Values(Index); }
    int32_t InternalPost(TRecordData& Buffer, int32_t Index, bool Inserting) override;
    void InternalDelete(int32_t Index) override;
    int64_t InternalRecordId(int32_t Index) const override { return FStore.Id(Index); }
    int32_t InternalIndexOfId(int64_t Id) const override { return FStore.IndexOfId(Id); }

    // Called before a record is stored: Stored is the record as it is now
    // (nullptr for a new one), Origin its row's origin (empty for a new one).
    // A descendant may complete Values, choose the new record's Id and
    // replace Origin with what the written row reads as; throwing leaves the
    // store unchanged. The default numbers null auto-increment fields.
    virtual void WriteRecord(const TRecordView* Stored, TRecordData& Values, int64_t& Id, TRowOrigin& Origin);
    // Called before a record is removed; throwing keeps it.
    virtual void EraseRecord(TRecordView /*Stored*/, int64_t /*Id*/, TRowOriginView /*Origin*/) {}

    // A store of this dataset's width, empty, to fill while opening;
    // KeepsOrigins for rows read from a database.
    TRecordStore NewStore(bool KeepsOrigins) const;
    // Takes Store as the dataset's records (no events, no checks).
    void ReplaceStore(TRecordStore Store);
    const TRecordStore& GetStore() const { return FStore; }
    void ClearStore();

private:
    TRecordStore FStore;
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
