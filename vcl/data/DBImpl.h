// Private to the DB unit's sources (DB.cpp, DBFields.cpp, DBDataSet.cpp,
// DBDataSource.cpp): helpers more than one of them uses.
#pragma once

#include "vcl/data/DB.h"

namespace vcl::dbimpl {

// Field names compare ignoring case, without allocating: FieldByName runs
// once per record in a typical walk.
bool SameName(const String& a, const String& b);

// The field type a field class stands for: the types one class serves
// count as one when persistent fields are tied to their definitions.
TFieldType ClassDataType(TFieldType Type);

// The characters an integer field accepts.
extern const TSysCharSet IntegerChars;

}  // namespace vcl::dbimpl

namespace vcl {

// Inline here because the field classes read through them on every access.
inline TRecordView TDataSet::ActiveRecord() const
{
    switch (FState) {
    case dsInactive:
        return {};
    case dsEdit:
    case dsInsert:
    case dsSetKey:
        return FReadIndex >= 0 ? InternalRecord(FReadIndex) : TRecordView(FEditBuffer);
    case dsFilter:
        return FFilterRecord;
    default: {
        const int32_t index = FReadIndex >= 0 ? FReadIndex : FCurrent;
        return index >= 0 ? InternalRecord(index) : TRecordView();
    }
    }
}

inline const TFieldData* TDataSet::GetFieldData(const TField* Field) const
{
    const TRecordView record = ActiveRecord();
    const int32_t no = Field->GetFieldNo();
    if (no <= 0 || static_cast<size_t>(no) > record.size())
        return nullptr;
    return &record[static_cast<size_t>(no - 1)];
}

// The path of a notification from a dataset to its controls, inline so
// that a scroll's two notifications cost one call each, not four.
inline void TDataLink::UpdateWindow()
{
    TDataSet* dataSet = FDataSource ? FDataSource->FDataSet : nullptr;
    if (FBufferCount == 1 && FWindow.size() == 1 && dataSet && FDataSource->FState != dsInactive
        && dataSet->FCurrent >= 0) {
        FWindow[0] = dataSet->FCurrent;
        FCurrentSlot = FActiveRecord = 0;
        return;
    }
    RebuildWindow();
}

inline void TDataLink::DataEvent(TDataEvent Event, intptr_t Info)
{
    if (Event != deUpdateState)
        UpdateWindow();
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (!FActive)
        return;
    switch (Event) {
    case deFieldChange:
    case deRecordChange:
        // A link does not hear of the field writes of its own UpdateData.
        if (!FUpdating)
            RecordChanged(reinterpret_cast<TField*>(Info));
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled(static_cast<int32_t>(Info));
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case deFocusControl:
        FocusControl(reinterpret_cast<TFieldRef>(Info));
        break;
    default:
        break;
    }
}

inline bool TDataSource::NotifyDataLinks(TDataEvent Event, intptr_t Info)
{
    return FDataLinks.ForEach([Event, Info](TDataLink* link) { link->DataEvent(Event, Info); });
}

inline void TDataSource::DataEvent(TDataEvent Event, intptr_t Info)
{
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == dsInactive)
        return;
    if (!NotifyDataLinks(Event, Info))
        return;  // a link's handler freed this source
    switch (Event) {
    case deFieldChange:
        if (FOnDataChange)
            FOnDataChange(this, reinterpret_cast<TField*>(Info));
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (FOnDataChange)
            FOnDataChange(this, nullptr);
        break;
    case deUpdateRecord:
        if (FOnUpdateData)
            FOnUpdateData(this);
        break;
    default:
        break;
    }
}

}  // namespace vcl
