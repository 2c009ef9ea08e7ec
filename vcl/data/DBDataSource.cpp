// TDataSource and TDataLink: the path from a dataset to its controls.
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

// ---------------------------------------------------------------- TDataSource

TDataSource::TDataSource(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TDataSource::~TDataSource()
{
    // Handlers of the links may raise while they turn inactive; a
    // destruction must not.
    FOnStateChange = nullptr;
    try {
        SetDataSet(nullptr);
    } catch (...) {
    }
    while (!FDataLinks.empty()) {
        try {
            RemoveDataLink(FDataLinks.back());
        } catch (...) {
        }
    }
}

void TDataSource::SetDataSet(TDataSet* Value)
{
    if (Value == FDataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    if (Value)
        Value->AddDataSource(this);
}

void TDataSource::SetEnabled(bool Value)
{
    FEnabled = Value;
    UpdateState();
}

void TDataSource::Edit()
{
    if (FAutoEdit && FState == dsBrowse)
        FDataSet->Edit();
}

void TDataSource::UpdateState() { SetState(FEnabled && FDataSet ? FDataSet->GetState() : dsInactive); }

void TDataSource::SetState(TDataSetState Value)
{
    if (FState == Value)
        return;
    const TDataSetState prior = FState;
    FState = Value;
    NotifyDataLinks(deUpdateState, 0);
    if (GetComponentState().Contains(csDestroying))
        return;
    if (FOnStateChange)
        FOnStateChange(this);
    if (prior == dsInactive && FOnDataChange)
        FOnDataChange(this, nullptr);
}

void TDataSource::DataEvent(TDataEvent Event, intptr_t Info)
{
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == dsInactive)
        return;
    NotifyDataLinks(Event, Info);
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

void TDataSource::NotifyDataLinks(TDataEvent Event, intptr_t Info)
{
    // Links are served in attachment order; one that a handler detached
    // in the meantime is skipped.
    const std::vector<TDataLink*> links = FDataLinks;
    for (TDataLink* link : links)
        if (std::find(FDataLinks.begin(), FDataLinks.end(), link) != FDataLinks.end())
            link->DataEvent(Event, Info);
}

void TDataSource::AddDataLink(TDataLink* Link)
{
    FDataLinks.push_back(Link);
    Link->FDataSource = this;
    Link->UpdateState();
}

void TDataSource::RemoveDataLink(TDataLink* Link)
{
    Link->FDataSource = nullptr;
    FDataLinks.erase(std::remove(FDataLinks.begin(), FDataLinks.end(), Link), FDataLinks.end());
    Link->UpdateState();
}

// ---------------------------------------------------------------- TDataLink

TDataLink::~TDataLink()
{
    // Cleared first so that detaching calls no virtual of a dying object.
    FActive = false;
    FEditing = false;
    FDataSourceFixed = false;
    SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* Value)
{
    if (Value == FDataSource)
        return;
    if (FDataSourceFixed)
        DatabaseError(SDataSourceChange, FDataSource);
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
    if (Value)
        Value->AddDataLink(this);
}

void TDataLink::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    UpdateState();
}

bool TDataLink::Edit()
{
    const LifetimeWatch alive = Watch();
    if (!FReadOnly && FDataSource)
        FDataSource->Edit();
    return alive && FEditing;
}

bool TDataLink::ExecuteAction(TBasicAction* Action)
{
    if (!Action->HandlesTarget(FDataSource))
        return false;
    Action->ExecuteTarget(FDataSource);
    return true;
}

bool TDataLink::UpdateAction(TBasicAction* Action)
{
    if (!Action->HandlesTarget(FDataSource))
        return false;
    Action->UpdateTarget(FDataSource);
    return true;
}

void TDataLink::UpdateRecord()
{
    const ScopedValue updating(FUpdating, true, Watch());
    UpdateData();
}

void TDataLink::UpdateState()
{
    const TDataSetState state = FDataSource ? FDataSource->GetState() : dsInactive;
    const LifetimeWatch alive = Watch();
    UpdateWindow();
    SetActive(state != dsInactive);
    if (alive)
        SetEditing(dsEditModes.Contains(state));
}

void TDataLink::SetBufferCount(int32_t Value)
{
    Value = std::max(Value, 1);
    if (FBufferCount == Value)
        return;
    FBufferCount = Value;
    FWindow.clear();
    UpdateWindow();
}

void TDataLink::UpdateWindow()
{
    TDataSet* dataSet = GetDataSet();
    if (!dataSet || FDataSource->GetState() == dsInactive || dataSet->FCurrent < 0) {
        FWindow.clear();
    } else if (FBufferCount == 1) {
        FWindow.assign(1, dataSet->FCurrent);
    } else {
        int32_t first = FWindow.empty() ? -1 : FWindow.front();
        dataSet->MoveLinkWindow(first, FBufferCount, FWindow);
    }
    const auto current = dataSet ? std::find(FWindow.begin(), FWindow.end(), dataSet->FCurrent) : FWindow.end();
    FCurrentSlot = current == FWindow.end() ? 0 : static_cast<int32_t>(current - FWindow.begin());
    FActiveRecord = FCurrentSlot;
}

void TDataLink::SetActiveRecord(int32_t Value)
{
    TDataSet* dataSet = GetDataSet();
    if (!dataSet || FWindow.empty())
        return;
    FActiveRecord = std::clamp(Value, 0, GetRecordCount() - 1);
    const int32_t index = FWindow[static_cast<size_t>(FActiveRecord)];
    // A window left stale by changes made while controls were disabled
    // reads nothing that is gone.
    const bool other = FActiveRecord != FCurrentSlot && index < dataSet->InternalRecordCount();
    dataSet->FReadIndex = other ? index : -1;
}

void TDataLink::SetActive(bool Value)
{
    if (FActive == Value)
        return;
    FActive = Value;
    ActiveChanged();
}

void TDataLink::SetEditing(bool Value)
{
    if (FEditing == Value)
        return;
    FEditing = Value;
    EditingChanged();
}

void TDataLink::DataEvent(TDataEvent Event, intptr_t Info)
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

}  // namespace vcl
