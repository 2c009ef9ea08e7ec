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
    while (TDataLink* link = FDataLinks.Last()) {
        try {
            RemoveDataLink(link);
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
    if (!NotifyDataLinks(deUpdateState, 0) || GetComponentState().Contains(csDestroying))
        return;
    if (FOnStateChange)
        FOnStateChange(this);
    if (prior == dsInactive && FOnDataChange)
        FOnDataChange(this, nullptr);
}

void TDataSource::AddDataLink(TDataLink* Link)
{
    FDataLinks.Add(Link);
    Link->FDataSource = this;
    Link->UpdateState();
}

void TDataSource::RemoveDataLink(TDataLink* Link)
{
    Link->FDataSource = nullptr;
    FDataLinks.Remove(Link);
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

void TDataLink::RebuildWindow()
{
    TDataSet* dataSet = GetDataSet();
    const bool showing = dataSet && FDataSource->GetState() != dsInactive && dataSet->FCurrent >= 0;
    if (!showing) {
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

}  // namespace vcl
