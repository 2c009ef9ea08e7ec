#include "vcl/data/MemDS.h"

#include <algorithm>

namespace vcl {

namespace {

const String SMissingDataPacket = "Missing data provider or data packet";
const String SNoFieldsDefined = "No fields defined. Cannot create dataset";
const String SFieldDefsChanged = "The field definitions changed since the dataset was created";

}  // namespace

// ---------------------------------------------------------------- TRecordStore

TRowOriginView TRecordStore::Origin(int32_t Index) const
{
    if (!FKeepsOrigins)
        return {};
    return {FLocators[static_cast<size_t>(Index)], {FDigests.data() + Offset(Index), FWidth}};
}

int32_t TRecordStore::IndexOfId(int64_t Id) const
{
    const auto found = std::find(FIds.begin(), FIds.end(), Id);
    return found == FIds.end() ? -1 : static_cast<int32_t>(found - FIds.begin());
}

void TRecordStore::Reserve(size_t Records)
{
    FValues.reserve(Records * FWidth);
    FIds.reserve(Records);
    if (FKeepsOrigins) {
        FLocators.reserve(Records);
        FDigests.reserve(Records * FWidth);
    }
}

TRowCells TRecordStore::Append(int64_t Id, int64_t Locator)
{
    const int32_t index = GetCount();
    FValues.resize(FValues.size() + FWidth);
    FIds.push_back(Id);
    TRowCells cells{{FValues.data() + Offset(index), FWidth}, {}};
    if (FKeepsOrigins) {
        FLocators.push_back(Locator);
        FDigests.resize(FDigests.size() + FWidth);
        cells.Digests = {FDigests.data() + Offset(index), FWidth};
    }
    return cells;
}

void TRecordStore::Insert(int32_t Index, TRecordData Values, int64_t Id, const TRowOrigin& Origin)
{
    Values.resize(FWidth);
    const auto at = static_cast<std::ptrdiff_t>(Offset(Index));
    FValues.insert(FValues.begin() + at, std::make_move_iterator(Values.begin()), std::make_move_iterator(Values.end()));
    FIds.insert(FIds.begin() + Index, Id);
    if (FKeepsOrigins) {
        FLocators.insert(FLocators.begin() + Index, 0);
        FDigests.insert(FDigests.begin() + at, FWidth, 0);
        PutOrigin(Index, Origin);
    }
}

void TRecordStore::Replace(int32_t Index, TRecordData Values, const TRowOrigin& Origin)
{
    Values.resize(FWidth);
    std::move(Values.begin(), Values.end(), FValues.begin() + static_cast<std::ptrdiff_t>(Offset(Index)));
    if (FKeepsOrigins)
        PutOrigin(Index, Origin);
}

void TRecordStore::PutOrigin(int32_t Index, const TRowOrigin& Origin)
{
    FLocators[static_cast<size_t>(Index)] = Origin.Locator;
    const auto at = FDigests.begin() + static_cast<std::ptrdiff_t>(Offset(Index));
    std::fill(at, at + static_cast<std::ptrdiff_t>(FWidth), 0);
    std::copy_n(Origin.Digests.begin(), std::min(Origin.Digests.size(), FWidth), at);
}

void TRecordStore::Erase(int32_t Index)
{
    const auto at = static_cast<std::ptrdiff_t>(Offset(Index));
    const auto width = static_cast<std::ptrdiff_t>(FWidth);
    FValues.erase(FValues.begin() + at, FValues.begin() + at + width);
    FIds.erase(FIds.begin() + Index);
    if (FKeepsOrigins) {
        FLocators.erase(FLocators.begin() + Index);
        FDigests.erase(FDigests.begin() + at, FDigests.begin() + at + width);
    }
}

// ---------------------------------------------------------------- TCustomMemDataSet

TCustomMemDataSet::TCustomMemDataSet(TComponent* AOwner)
    : TDataSet(AOwner)
{
}

int32_t TCustomMemDataSet::InternalPost(TRecordData& Buffer, int32_t Index, bool Inserting)
{
    int64_t id = Inserting ? FNextId : FStore.Id(Index);
    TRowOrigin origin = Inserting ? TRowOrigin{} : FStore.Origin(Index).ToOrigin();
    const TRecordView stored = Inserting ? TRecordView() : FStore.Values(Index);
    WriteRecord(Inserting ? nullptr : &stored, Buffer, id, origin);
    if (Inserting) {
        FStore.Insert(Index, Buffer, id, origin);
        FNextId = std::max(FNextId, id + 1);
    } else {
        FStore.Replace(Index, Buffer, origin);
    }
    return Index;
}

void TCustomMemDataSet::InternalDelete(int32_t Index)
{
    EraseRecord(FStore.Values(Index), FStore.Id(Index), FStore.Origin(Index));
    FStore.Erase(Index);
}

void TCustomMemDataSet::WriteRecord(const TRecordView* /*Stored*/, TRecordData& Values, int64_t& /*Id*/,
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
            for (int32_t r = 0; r < FStore.GetCount(); ++r)
                next = std::max(next, FStore.Values(r)[static_cast<size_t>(c)].Int() + 1);
        }
        TFieldData& cell = Values[static_cast<size_t>(c)];
        if (cell.IsNull())
            cell = TFieldData::OfInt(next);
        next = std::max(next, cell.Int() + 1);
    }
}

TRecordStore TCustomMemDataSet::NewStore(bool KeepsOrigins) const
{
    return TRecordStore(static_cast<size_t>(GetFieldDefs()->GetCount()), KeepsOrigins);
}

void TCustomMemDataSet::ReplaceStore(TRecordStore Store)
{
    FStore = std::move(Store);
    FNextAutoInc.clear();
    FNextId = 1;
    for (int32_t r = 0; r < FStore.GetCount(); ++r)
        FNextId = std::max(FNextId, FStore.Id(r) + 1);
}

void TCustomMemDataSet::ClearStore() { ReplaceStore(NewStore(false)); }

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
