// TDataSet: states, navigation, editing, searching, bookmarks and events.
#include "vcl/data/DB.h"
#include "vcl/data/DBImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vcl {

using dbimpl::ClassDataType;
using dbimpl::IntegerChars;
using dbimpl::SameName;

// ---------------------------------------------------------------- TDataSet

struct TBookmarkData {
    int64_t Id;
};

namespace {

// Sets a temporary internal state (dsFilter) with the record the handler or
// the search looks at, without notifying anyone, and restores both after.
class TempRecordState {
public:
    TempRecordState(TDataSetState& state, TRecordView& record, TRecordView value)
        : FState(state), FRecord(record), FPriorState(state), FPriorRecord(record)
    {
        FState = dsFilter;
        FRecord = value;
    }
    ~TempRecordState()
    {
        FState = FPriorState;
        FRecord = FPriorRecord;
    }
    TempRecordState(const TempRecordState&) = delete;
    TempRecordState& operator=(const TempRecordState&) = delete;

private:
    TDataSetState& FState;
    TRecordView& FRecord;
    TDataSetState FPriorState;
    TRecordView FPriorRecord;
};

// A stream over a blob field's value. Reading works on a copy taken when the
// stream is made; every write reaches the field at once, with the checks and
// notifications of any field write, so that an error surfaces at the call
// that caused it and never from the stream's destruction.
class TBlobStream : public TStringStream {
public:
    TBlobStream(TField* Field, TBlobStreamMode Mode)
        : TStringStream(Mode == bmWrite ? String() : Field->GetAsString()), FField(Field)
    {
        if (Mode == bmWrite && !Field->GetIsNull())
            Field->Clear();
    }

    int32_t Write(const void* Buffer, int32_t Count) override
    {
        const int32_t written = TStringStream::Write(Buffer, Count);
        FField->SetAsString(GetDataString());
        return written;
    }

    void SetSize(int64_t NewSize) override
    {
        TStringStream::SetSize(NewSize);
        FField->SetAsString(GetDataString());
    }

protected:
    ~TBlobStream() override = default;

private:
    TField* FField;
};

std::vector<String> SplitFieldNames(const String& names)
{
    std::vector<String> result;
    size_t start = 0;
    for (;;) {
        const size_t semi = names.find(';', start);
        String name = Trim(names.substr(start, semi == String::npos ? String::npos : semi - start));
        if (!name.empty())
            result.push_back(std::move(name));
        if (semi == String::npos)
            break;
        start = semi + 1;
    }
    return result;
}

}  // namespace

TDataSet::TDataSet(TComponent* AOwner)
    : TComponent(AOwner), FFields(new TFields(this)), FFieldDefs(new TFieldDefs(this))
{
}

TDataSet::~TDataSet()
{
    while (TDataSource* source = FDataSources.Last())
        RemoveDataSource(source);
    FFields->Free();
    FFieldDefs->Free();
}

void TDataSet::BeforeDestruction()
{
    TComponent::BeforeDestruction();
    // Destruction closes without BeforeClose/AfterClose; an exception from
    // a link's handler must not escape a destruction.
    try {
        SetActive(false);
    } catch (...) {
    }
}

void TDataSet::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        TField* field = FFields->GetFields(i);
        if (field->GetOwner() == Root)
            Proc(field);
    }
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (FStreamedActive)
        SetActive(true);
}

void TDataSet::SetActive(bool Value)
{
    if (GetComponentState().Contains(csLoading)) {
        FStreamedActive = Value;
        return;
    }
    if (Value == GetActive())
        return;
    if (Value) {
        DoBeforeOpen();
        OpenCursor();
        SetState(dsBrowse);
        DoAfterOpen();
        if (!IsEmpty())
            DoAfterScroll();
    } else {
        const bool destroying = GetComponentState().Contains(csDestroying);
        if (!destroying)
            DoBeforeClose();
        SetState(dsInactive);
        CloseCursor();
        if (!destroying)
            DoAfterClose();
    }
}

void TDataSet::OpenCursor()
{
    try {
        InternalOpen();
        if (FFields->GetCount() == 0) {
            CreateFields();
            FDefaultFields = true;
        } else {
            BindFields();
        }
        FFound = false;
        MoveToFirstVisible();
    } catch (...) {
        CloseCursor();
        throw;
    }
}

void TDataSet::CloseCursor()
{
    FEditBuffer.clear();
    FCurrent = -1;
    FBof = FEof = true;
    InternalClose();
    DestroyDefaultFields();
}

void TDataSet::DestroyDefaultFields()
{
    if (FDefaultFields)
        FFields->Clear();
    FDefaultFields = false;
}

void TDataSet::CreateFields()
{
    for (int32_t i = 0; i < FFieldDefs->GetCount(); ++i) {
        TField* field = FFieldDefs->GetItems(i)->CreateField(this);
        field->SetFieldNo(i + 1);
    }
}

void TDataSet::BindFields()
{
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        TField* field = FFields->GetFields(i);
        const int32_t index = FFieldDefs->IndexOf(field->GetFieldName());
        if (index < 0)
            DatabaseErrorFmt(SFieldNotFound, {field->GetFieldName()}, this);
        const TFieldType defType = FFieldDefs->GetItems(index)->GetDataType();
        if (ClassDataType(defType) != ClassDataType(field->GetDataType()))
            DatabaseErrorFmt(SFieldTypeMismatch, {field->GetFieldName(), FieldTypeName(field->GetDataType()),
                                                  FieldTypeName(defType)});
        field->SetFieldNo(index + 1);
    }
}

void TDataSet::InitFieldDefsFromFields()
{
    FFieldDefs->Clear();
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        const TField* field = FFields->GetFields(i);
        const bool sized = field->GetDataType() == ftString || field->GetDataType() == ftFixedChar
                           || field->GetDataType() == ftWideString || field->GetDataType() == ftBCD;
        FFieldDefs->Add(field->GetFieldName(), field->GetDataType(), sized ? field->GetSize() : 0,
                        field->GetRequired());
    }
}

void TDataSet::SetState(TDataSetState Value)
{
    if (FState == Value)
        return;
    FState = Value;
    FModified = false;
    DataEvent(deUpdateState, 0);
}

void TDataSet::CheckActive() const
{
    if (!GetActive())
        DatabaseError(SDataSetClosed, this);
}

void TDataSet::CheckInactive() const
{
    if (GetActive())
        DatabaseError(SDataSetOpen, this);
}

void TDataSet::DataEvent(TDataEvent Event, intptr_t Info)
{
    // Whatever changed, the records of a link's window are read afresh.
    FReadIndex = -1;
    if (Event == deFieldChange) {
        const auto* field = reinterpret_cast<const TField*>(Info);
        if (field->GetFieldKind() == fkData || field->GetFieldKind() == fkInternalCalc)
            FModified = true;
    }
    if (FDisableCount == 0) {
        if (!FDataSources.Empty())
            NotifyDataSources(Event, Info);
    } else if ((Event == deUpdateState && FState == dsInactive) || Event == deLayoutChange) {
        FEnableEvent = deLayoutChange;
    }
}

void TDataSet::NotifyDataSources(TDataEvent Event, intptr_t Info)
{
    FDataSources.ForEach([Event, Info](TDataSource* source) { source->DataEvent(Event, Info); });
}

void TDataSet::DisableControls()
{
    if (FDisableCount == 0) {
        FDisableState = FState;
        FEnableEvent = deDataSetChange;
    }
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount > 0)
        return;
    if (FDisableState != FState)
        DataEvent(deUpdateState, 0);
    if (FDisableState != dsInactive && FState != dsInactive)
        DataEvent(FEnableEvent, 0);
}

// ---- records and fields

TRecordData* TDataSet::WritableRecord()
{
    return FState == dsEdit || FState == dsInsert || FState == dsSetKey ? &FEditBuffer : nullptr;
}

void TDataSet::SetFieldData(TField* Field, TFieldData Value)
{
    if (!dsWriteModes.Contains(FState))
        DatabaseError(SNotEditing, this);
    TRecordData* record = WritableRecord();
    const int32_t no = Field->GetFieldNo();
    if ((Field->GetReadOnly() && FState != dsSetKey && FState != dsFilter) || !record || no <= 0
        || static_cast<size_t>(no) > record->size())
        DatabaseErrorFmt(SFieldReadOnly, {Field->GetDisplayName()});
    TFieldData& cell = (*record)[static_cast<size_t>(no - 1)];
    // OnValidate sees the new value through the field; when it raises, the
    // old value comes back.
    TFieldData old = std::exchange(cell, std::move(Value));
    try {
        Field->Validate();
    } catch (...) {
        cell = std::move(old);
        throw;
    }
    if (FState != dsCalcFields && FState != dsFilter && FState != dsNewValue)
        DataEvent(deFieldChange, reinterpret_cast<intptr_t>(Field));
}

// ---- filtering and positions

inline bool TDataSet::RecordAccepted(int32_t Index, bool ForceFilter) const
{
    if (!(ForceFilter ? FOnFilterRecord.Assigned() : FilterActive()))
        return true;
    // The filter handler reads fields in dsFilter; the state is internal
    // and reaches no link, as in the VCL.
    auto* self = const_cast<TDataSet*>(this);
    TempRecordState temp(self->FState, FFilterRecord, InternalRecord(Index));
    bool accept = true;
    FOnFilterRecord(self, accept);
    return accept;
}

inline int32_t TDataSet::NextVisible(int32_t From, int32_t Direction, bool ForceFilter) const
{
    const int32_t count = InternalRecordCount();
    for (int32_t i = From + Direction; i >= 0 && i < count; i += Direction)
        if (RecordAccepted(i, ForceFilter))
            return i;
    return -1;
}

void TDataSet::MoveToFirstVisible()
{
    FCurrent = NextVisible(-1, 1, false);
    FBof = true;
    FEof = FCurrent < 0;
}

void TDataSet::Resync()
{
    if (FCurrent >= InternalRecordCount())
        FCurrent = NextVisible(InternalRecordCount(), -1, false);
    if (FCurrent < 0)
        FCurrent = NextVisible(-1, 1, false);
    FBof = FEof = FCurrent < 0;
    DataEvent(deDataSetChange, 0);
}

void TDataSet::GoToRecord(int32_t Index)
{
    DoBeforeScroll();
    FCurrent = Index;
    FBof = FEof = false;
    DataEvent(deDataSetChange, 0);
    DoAfterScroll();
}

int32_t TDataSet::GetRecordCount() const
{
    CheckActive();
    if (!FilterActive())
        return InternalRecordCount();
    int32_t count = 0;
    for (int32_t i = NextVisible(-1, 1, false); i >= 0; i = NextVisible(i, 1, false))
        ++count;
    return count;
}

int32_t TDataSet::GetRecNo() const
{
    if (!GetActive() || FCurrent < 0 || FState == dsInsert)
        return -1;
    if (!FilterActive())
        return FCurrent + 1;
    int32_t no = 0;
    for (int32_t i = 0; i <= FCurrent; ++i)
        if (RecordAccepted(i, false))
            ++no;
    return no;
}

void TDataSet::SetRecNo(int32_t Value)
{
    CheckBrowseMode();
    if (Value < 1)
        return;
    int32_t index = NextVisible(-1, 1, false);
    for (int32_t n = 1; index >= 0 && n < Value; ++n)
        index = NextVisible(index, 1, false);
    if (index >= 0 && index != FCurrent)
        GoToRecord(index);
}

void TDataSet::SetFiltered(bool Value)
{
    if (FFiltered == Value)
        return;
    if (GetActive()) {
        CheckBrowseMode();
        FFiltered = Value;
        MoveToFirstVisible();
        DataEvent(deDataSetChange, 0);
    } else {
        FFiltered = Value;
    }
}

void TDataSet::SetOnFilterRecord(const TFilterRecordEvent& Value)
{
    if (GetActive() && FFiltered) {
        CheckBrowseMode();
        FOnFilterRecord = Value;
        MoveToFirstVisible();
        DataEvent(deDataSetChange, 0);
    } else {
        FOnFilterRecord = Value;
    }
}

void TDataSet::MoveLinkWindow(int32_t& First, int32_t Size, std::vector<int32_t>& Window) const
{
    Window.clear();
    if (!GetActive() || FCurrent < 0 || Size < 1) {
        First = -1;
        return;
    }
    const int32_t current = FCurrent;
    // `steps` visible records before `from`, or as many as there are.
    auto back = [this](int32_t from, int32_t steps) {
        for (; steps > 0; --steps) {
            const int32_t prior = NextVisible(from, -1, false);
            if (prior < 0)
                break;
            from = prior;
        }
        return from;
    };
    const int32_t centred = back(current, (Size - 1) / 2);
    int32_t first = First;
    if (first < 0 || first >= InternalRecordCount() || !RecordAccepted(first, false)) {
        first = centred;
    } else if (current >= first) {
        int32_t at = first, distance = 0;
        while (at >= 0 && at < current && distance < 2 * Size) {
            at = NextVisible(at, 1, false);
            ++distance;
        }
        if (at != current || distance >= 2 * Size)
            first = centred;
        else if (distance >= Size)
            first = back(current, Size - 1);
    } else {
        int32_t at = first, distance = 0;
        while (at > current && distance < Size) {
            at = NextVisible(at, -1, false);
            ++distance;
        }
        first = at == current ? current : centred;
    }
    for (int32_t at = first; at >= 0 && static_cast<int32_t>(Window.size()) < Size; at = NextVisible(at, 1, false))
        Window.push_back(at);
    for (int32_t at = NextVisible(first, -1, false); at >= 0 && static_cast<int32_t>(Window.size()) < Size;
         at = NextVisible(at, -1, false))
        Window.insert(Window.begin(), at);
    First = Window.front();
}

// ---- navigation

void TDataSet::First()
{
    CheckBrowseMode();
    DoBeforeScroll();
    MoveToFirstVisible();
    DataEvent(deDataSetChange, 0);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    FCurrent = NextVisible(InternalRecordCount(), -1, false);
    FEof = true;
    FBof = FCurrent < 0;
    DataEvent(deDataSetChange, 0);
    DoAfterScroll();
}

int32_t TDataSet::MoveBy(int32_t Distance)
{
    CheckBrowseMode();
    int32_t moved = 0;
    DoBeforeScroll();
    if ((Distance > 0 && !FEof) || (Distance < 0 && !FBof)) {
        FBof = FEof = false;
        const int32_t step = Distance > 0 ? 1 : -1;
        while (Distance != 0) {
            const int32_t next = NextVisible(FCurrent, step, false);
            if (next < 0) {
                (step > 0 ? FEof : FBof) = true;
                break;
            }
            FCurrent = next;
            moved += step;
            Distance -= step;
        }
        DataEvent(deDataSetScroll, moved);
        DoAfterScroll();
    }
    return moved;
}

// ---- editing

template <class F>
void TDataSet::CheckOperation(F&& Operation, const TDataSetErrorEvent& ErrorEvent)
{
    for (;;) {
        try {
            Operation();
            return;
        } catch (EDatabaseError& e) {
            if (!ErrorEvent)
                throw;
            TDataAction action = daFail;
            ErrorEvent(this, e, action);
            if (action == daFail)
                throw;
            if (action == daAbort)
                Abort();
        }
    }
}

void TDataSet::Edit()
{
    if (FState == dsEdit || FState == dsInsert)
        return;
    // With no record to edit, the VCL inserts one (and a closed dataset
    // raises its error from there).
    if (FCurrent < 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    if (!GetCanModify())
        DatabaseError(SDataSetReadOnly, this);
    DoBeforeEdit();
    CheckOperation(
        [this] {
            const TRecordView stored = InternalRecord(FCurrent);
            FEditBuffer.assign(stored.begin(), stored.end());
        },
        FOnEditError);
    SetState(dsEdit);
    DataEvent(deRecordChange, 0);
    DoAfterEdit();
}

void TDataSet::BeginInsertAppend()
{
    CheckBrowseMode();
    if (!GetCanModify())
        DatabaseError(SDataSetReadOnly, this);
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend(bool Append)
{
    FPriorCurrent = FCurrent;
    FInsertIndex = Append || FCurrent < 0 ? InternalRecordCount() : FCurrent;
    FEditBuffer.assign(static_cast<size_t>(FFieldDefs->GetCount()), TFieldData());
    SetState(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        FEditBuffer.clear();
        FCurrent = FPriorCurrent;
        SetState(dsBrowse);
        Resync();
        throw;
    }
    // Values set by OnNewRecord are not modifications.
    FModified = false;
    FBof = false;
    FEof = Append;
    DataEvent(deDataSetChange, 0);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    EndInsertAppend(false);
}

void TDataSet::Append()
{
    BeginInsertAppend();
    EndInsertAppend(true);
}

void TDataSet::CheckRequiredFields()
{
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        TField* field = FFields->GetFields(i);
        if (field->GetRequired() && !field->GetReadOnly() && field->GetFieldKind() == fkData
            && field->GetIsNull()) {
            field->FocusControl();
            DatabaseErrorFmt(SFieldRequired, {field->GetDisplayName()});
        }
    }
}

void TDataSet::Post()
{
    UpdateRecord();
    if (FState != dsEdit && FState != dsInsert)
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforePost();
    const bool inserting = FState == dsInsert;
    CheckOperation(
        [&] {
            // The required check is part of the write, after BeforePost, so a
            // BeforePost handler can still fill required fields.
            CheckRequiredFields();
            FCurrent = InternalPost(FEditBuffer, inserting ? FInsertIndex : FCurrent, inserting);
        },
        FOnPostError);
    FEditBuffer.clear();
    SetState(dsBrowse);
    Resync();
    DoAfterPost();
}

void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforeCancel();
    const bool scrolls = FState == dsInsert;
    if (scrolls) {
        DoBeforeScroll();
        FCurrent = FPriorCurrent;
    }
    FEditBuffer.clear();
    SetState(dsBrowse);
    Resync();
    DoAfterCancel();
    if (scrolls)
        DoAfterScroll();
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == dsInsert || FState == dsSetKey) {
        Cancel();
        return;
    }
    if (FCurrent < 0)
        DatabaseError(SDataSetEmpty, this);
    if (!GetCanModify())
        DatabaseError(SDataSetReadOnly, this);
    DataEvent(deCheckBrowseMode, 0);
    DoBeforeDelete();
    DoBeforeScroll();
    const int32_t index = FCurrent;
    CheckOperation([&] { InternalDelete(index); }, FOnDeleteError);
    FEditBuffer.clear();
    // The record that followed takes the deleted one's place; after the
    // last record, the new last one becomes current.
    FCurrent = NextVisible(index - 1, 1, false);
    if (FCurrent < 0)
        FCurrent = NextVisible(InternalRecordCount(), -1, false);
    SetState(dsBrowse);
    Resync();
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(deCheckBrowseMode, 0);
    if (FState == dsEdit || FState == dsInsert) {
        UpdateRecord();
        // An untouched new record is cancelled, not posted.
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::UpdateRecord()
{
    if (!dsEditModes.Contains(FState))
        DatabaseError(SNotEditing, this);
    DataEvent(deUpdateRecord, 0);
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    DoBeforeRefresh();
    const bool hadRecord = FCurrent >= 0;
    const int64_t id = hadRecord ? InternalRecordId(FCurrent) : 0;
    InternalRefresh();
    const int32_t index = hadRecord ? InternalIndexOfId(id) : -1;
    if (index >= 0 && RecordAccepted(index, false))
        FCurrent = index;
    else if (hadRecord)
        FCurrent = NextVisible(std::min(FCurrent, InternalRecordCount()) - 1, 1, false);
    Resync();
    DoAfterRefresh();
}

void TDataSet::SetFields(std::initializer_list<Variant> Values)
{
    if (static_cast<int32_t>(Values.size()) > FFields->GetCount())
        DatabaseErrorFmt(SFieldValueCount,
                         {static_cast<int32_t>(Values.size()), FFields->GetCount()}, this);
    int32_t i = 0;
    for (const Variant& value : Values)
        FFields->GetFields(i++)->SetAsVariant(value);
}

void TDataSet::DoInsertAppendRecord(std::initializer_list<Variant> Values, bool Append)
{
    if (Append)
        this->Append();
    else
        Insert();
    SetFields(Values);
    Post();
}

void TDataSet::AppendRecord(std::initializer_list<Variant> Values) { DoInsertAppendRecord(Values, true); }
void TDataSet::InsertRecord(std::initializer_list<Variant> Values) { DoInsertAppendRecord(Values, false); }

// ---- searching

bool TDataSet::FindRecord(bool Restart, bool GoForward)
{
    CheckBrowseMode();
    DoBeforeScroll();
    const int32_t step = GoForward ? 1 : -1;
    const int32_t from = Restart ? (GoForward ? -1 : InternalRecordCount()) : FCurrent;
    const int32_t index = NextVisible(from, step, true);
    FFound = index >= 0;
    if (FFound) {
        FCurrent = index;
        FBof = FEof = false;
        DataEvent(deDataSetChange, 0);
        DoAfterScroll();
    }
    return FFound;
}

bool TDataSet::FindFirst() { return FindRecord(true, true); }
bool TDataSet::FindLast() { return FindRecord(true, false); }
bool TDataSet::FindNext() { return FindRecord(false, true); }
bool TDataSet::FindPrior() { return FindRecord(false, false); }

bool TDataSet::MatchesKey(const std::vector<TField*>& Fields, const std::vector<Variant>& Values,
                          TLocateOptions Options) const
{
    for (size_t i = 0; i < Fields.size(); ++i) {
        const TField* field = Fields[i];
        const Variant& key = Values[i];
        if (key.IsNull() || key.IsEmpty()) {
            if (!field->GetIsNull())
                return false;
            continue;
        }
        if (field->GetIsNull())
            return false;
        const TFieldType type = field->GetDataType();
        if (ClassDataType(type) == ftString || ClassDataType(type) == ftMemo) {
            String text = field->GetAsString();
            const String wanted = VarToStr(key);
            if (Options.Contains(loPartialKey) && text.size() > wanted.size())
                text.resize(wanted.size());
            const bool same = Options.Contains(loCaseInsensitive) ? AnsiSameText(text, wanted) : text == wanted;
            if (!same)
                return false;
        } else if (!(field->GetAsVariant() == key)) {
            return false;
        }
    }
    return true;
}

void TDataSet::GetFieldList(std::vector<TField*>& List, const String& FieldNames) const
{
    std::vector<TField*> fields;
    for (const String& name : SplitFieldNames(FieldNames))
        fields.push_back(FieldByName(name));
    List = std::move(fields);
}

bool TDataSet::DoLocate(const String& KeyFields, const std::vector<Variant>& KeyValues,
                        TLocateOptions Options, bool FromCurrent)
{
    CheckBrowseMode();
    std::vector<TField*> fields;
    GetFieldList(fields, KeyFields);
    if (fields.size() != KeyValues.size())
        DatabaseErrorFmt(SFieldValueCount,
                         {static_cast<int32_t>(KeyValues.size()), static_cast<int32_t>(fields.size())}, this);
    const int32_t start = FromCurrent && FCurrent >= 0 ? FCurrent : NextVisible(-1, 1, false);
    for (int32_t i = start; i >= 0; i = NextVisible(i, 1, false)) {
        bool match;
        {
            TempRecordState temp(FState, FFilterRecord, InternalRecord(i));
            match = MatchesKey(fields, KeyValues, Options);
        }
        if (match) {
            GoToRecord(i);
            return true;
        }
    }
    return false;
}

bool TDataSet::Locate(const String& KeyFields, const Variant& KeyValue, TLocateOptions Options)
{
    return DoLocate(KeyFields, std::vector<Variant>{KeyValue}, Options, false);
}

bool TDataSet::LocateFromCurrent(const String& KeyFields, const Variant& KeyValue, TLocateOptions Options)
{
    return DoLocate(KeyFields, std::vector<Variant>{KeyValue}, Options, true);
}

bool TDataSet::Locate(const String& KeyFields, std::initializer_list<Variant> KeyValues,
                      TLocateOptions Options)
{
    return DoLocate(KeyFields, std::vector<Variant>(KeyValues), Options, false);
}

// ---- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    if (!GetActive() || FCurrent < 0 || FState == dsInsert)
        return nullptr;
    return new TBookmarkData{InternalRecordId(FCurrent)};
}

void TDataSet::GotoBookmark(TBookmark Bookmark)
{
    if (!Bookmark)
        return;
    CheckBrowseMode();
    const int32_t index = InternalIndexOfId(Bookmark->Id);
    if (index < 0)
        DatabaseError(SRecordNotFound, this);
    GoToRecord(index);
}

void TDataSet::FreeBookmark(TBookmark Bookmark) const { delete Bookmark; }

bool TDataSet::BookmarkValid(TBookmark Bookmark) const
{
    return Bookmark && GetActive() && InternalIndexOfId(Bookmark->Id) >= 0;
}

int32_t TDataSet::CompareBookmarks(TBookmark Bookmark1, TBookmark Bookmark2) const
{
    if (!Bookmark1 || !Bookmark2)
        return Bookmark1 == Bookmark2 ? 0 : (Bookmark1 ? 1 : -1);
    const int32_t a = InternalIndexOfId(Bookmark1->Id);
    const int32_t b = InternalIndexOfId(Bookmark2->Id);
    if (a == b)
        return Bookmark1->Id == Bookmark2->Id ? 0 : (Bookmark1->Id < Bookmark2->Id ? -1 : 1);
    return a < b ? -1 : 1;
}

TBookmarkStr TDataSet::GetBookmarkStr() const
{
    if (!GetActive() || FCurrent < 0 || FState == dsInsert)
        return TBookmarkStr();
    const int64_t id = InternalRecordId(FCurrent);
    return TBookmarkStr(reinterpret_cast<const char*>(&id), sizeof id);
}

void TDataSet::SetBookmarkStr(const TBookmarkStr& Value)
{
    if (Value.empty())
        return;
    if (Value.size() != sizeof(int64_t))
        DatabaseError(SRecordNotFound, this);
    TBookmarkData data{};
    std::memcpy(&data.Id, Value.data(), sizeof data.Id);
    GotoBookmark(&data);
}

// ---- blobs

TStream* TDataSet::CreateBlobStream(TField* Field, TBlobStreamMode Mode)
{
    if (!Field->GetIsBlob())
        DatabaseErrorFmt(SNotBlobField, {Field->GetDisplayName()});
    if (Mode != bmRead && FState != dsEdit && FState != dsInsert)
        DatabaseError(SNotEditing, this);
    return new TBlobStream(Field, Mode);
}

// ---- events

void TDataSet::DoBeforeOpen() { if (FBeforeOpen) FBeforeOpen(this); }
void TDataSet::DoAfterOpen() { if (FAfterOpen) FAfterOpen(this); }
void TDataSet::DoBeforeClose() { if (FBeforeClose) FBeforeClose(this); }
void TDataSet::DoAfterClose() { if (FAfterClose) FAfterClose(this); }
void TDataSet::DoBeforeInsert() { if (FBeforeInsert) FBeforeInsert(this); }
void TDataSet::DoAfterInsert() { if (FAfterInsert) FAfterInsert(this); }
void TDataSet::DoBeforeEdit() { if (FBeforeEdit) FBeforeEdit(this); }
void TDataSet::DoAfterEdit() { if (FAfterEdit) FAfterEdit(this); }
void TDataSet::DoBeforePost() { if (FBeforePost) FBeforePost(this); }
void TDataSet::DoAfterPost() { if (FAfterPost) FAfterPost(this); }
void TDataSet::DoBeforeCancel() { if (FBeforeCancel) FBeforeCancel(this); }
void TDataSet::DoAfterCancel() { if (FAfterCancel) FAfterCancel(this); }
void TDataSet::DoBeforeDelete() { if (FBeforeDelete) FBeforeDelete(this); }
void TDataSet::DoAfterDelete() { if (FAfterDelete) FAfterDelete(this); }
void TDataSet::DoBeforeRefresh() { if (FBeforeRefresh) FBeforeRefresh(this); }
void TDataSet::DoAfterRefresh() { if (FAfterRefresh) FAfterRefresh(this); }
void TDataSet::DoBeforeScroll() { if (FBeforeScroll) FBeforeScroll(this); }
void TDataSet::DoAfterScroll() { if (FAfterScroll) FAfterScroll(this); }
void TDataSet::DoOnNewRecord() { if (FOnNewRecord) FOnNewRecord(this); }

// ---- data sources

void TDataSet::AddDataSource(TDataSource* Source)
{
    FDataSources.Add(Source);
    Source->FDataSet = this;
    Source->DataEvent(deUpdateState, 0);
}

void TDataSet::RemoveDataSource(TDataSource* Source)
{
    Source->FDataSet = nullptr;
    FDataSources.Remove(Source);
    Source->DataEvent(deUpdateState, 0);
}

}  // namespace vcl
