#include "vcl/data/MemDS.h"

#include <algorithm>

namespace vcl {

namespace {

const String SMissingDataPacket = "Missing data provider or data packet";
const String SNoFieldsDefined = "No fields defined. Cannot create dataset";
const String SFieldDefsChanged = "The field definitions changed since the dataset was created";

}  // namespace

// ---------------------------------------------------------------- TCustomMemDataSet

TCustomMemDataSet::TCustomMemDataSet(TComponent* AOwner)
    : TDataSet(AOwner)
{
}

int32_t TCustomMemDataSet::InternalPost(TRecordData& Buffer, int32_t Index, bool Inserting)
{
    TStoredRecord* stored = Inserting ? nullptr : &FRecords[static_cast<size_t>(Index)];
    int64_t id = stored ? stored->Id : FNextId;
    TRowOrigin origin = stored ? stored->Origin : TRowOrigin{};
    WriteRecord(stored ? &stored->Values : nullptr, Buffer, id, origin);
    if (stored) {
        stored->Values = Buffer;
        stored->Origin = std::move(origin);
        return Index;
    }
    FRecords.insert(FRecords.begin() + Index, TStoredRecord{id, Buffer, std::move(origin)});
    FNextId = std::max(FNextId, id + 1);
    return Index;
}

void TCustomMemDataSet::InternalDelete(int32_t Index)
{
    const TStoredRecord& record = FRecords[static_cast<size_t>(Index)];
    EraseRecord(record.Values, record.Id, record.Origin);
    FRecords.erase(FRecords.begin() + Index);
}

int32_t TCustomMemDataSet::InternalIndexOfId(int64_t Id) const
{
    for (size_t i = 0; i < FRecords.size(); ++i)
        if (FRecords[i].Id == Id)
            return static_cast<int32_t>(i);
    return -1;
}

void TCustomMemDataSet::WriteRecord(const TRecordData* /*Stored*/, TRecordData& Values, int64_t& /*Id*/,
                                    TRowOrigin& /*Origin*/)
{
    TFieldDefs* defs = GetFieldDefs();
    FNextAutoInc.resize(static_cast<size_t>(defs->GetCount()), 0);
    for (int32_t c = 0; c < defs->GetCount(); ++c) {
        if (defs->GetItems(c)->GetDataType() != ftAutoInc)
            continue;
        int64_t& next = FNextAutoInc[static_cast<size_t>(c)];
        if (next == 0) {
            next = 1;
            for (const TStoredRecord& record : FRecords)
                if (!record.Values[static_cast<size_t>(c)].IsNull)
                    next = std::max(next, record.Values[static_cast<size_t>(c)].Int + 1);
        }
        TFieldData& cell = Values[static_cast<size_t>(c)];
        if (cell.IsNull)
            cell = TFieldData::OfInt(next);
        next = std::max(next, cell.Int + 1);
    }
}

void TCustomMemDataSet::AddStoredRecord(TRecordData Values, int64_t Id, TRowOrigin Origin)
{
    FRecords.push_back(TStoredRecord{Id, std::move(Values), std::move(Origin)});
    FNextId = std::max(FNextId, Id + 1);
}

void TCustomMemDataSet::ClearStore()
{
    FRecords.clear();
    FNextAutoInc.clear();
    FNextId = 1;
}

// ---------------------------------------------------------------- TMemDataSet

TMemDataSet::TMemDataSet(TComponent* AOwner)
    : TCustomMemDataSet(AOwner)
{
}

void TMemDataSet::CreateDataSet()
{
    CheckInactive();
    if (GetFieldDefs()->GetCount() == 0) {
        if (GetFields()->GetCount() == 0)
            DatabaseError(SNoFieldsDefined, this);
        InitFieldDefsFromFields();
    }
    ClearStore();
    FCreated = true;
    FCreatedWidth = GetFieldDefs()->GetCount();
    Open();
}

void TMemDataSet::EmptyDataSet()
{
    CheckBrowseMode();
    ClearStore();
    First();
}

void TMemDataSet::InternalOpen()
{
    // Opening a table that was never created creates it from its
    // definitions, so that a table streamed with Active = True opens.
    if (!FCreated) {
        if (GetFieldDefs()->GetCount() == 0 && GetFields()->GetCount() == 0)
            DatabaseError(SMissingDataPacket, this);
        if (GetFieldDefs()->GetCount() == 0)
            InitFieldDefsFromFields();
        ClearStore();
        FCreated = true;
        FCreatedWidth = GetFieldDefs()->GetCount();
        return;
    }
    if (GetFieldDefs()->GetCount() != FCreatedWidth)
        DatabaseError(SFieldDefsChanged, this);
}

// ---------------------------------------------------------------- published properties

void TCustomMemDataSet::RegisterProperties(TypInfo::ClassBuilder<TCustomMemDataSet>& c)
{
    c.Property("ReadOnly", &TCustomMemDataSet::GetReadOnly, &TCustomMemDataSet::SetReadOnly, false);
}

void TMemDataSet::RegisterProperties(TypInfo::ClassBuilder<TMemDataSet>&) {}

namespace {

const bool kMemDSRegistered = [] {
    RegisterClass<TMemDataSet>();
    return true;
}();

}  // namespace

}  // namespace vcl
