#include "DemoNavigator.h"

#include "vcl/rtl/SysUtils.h"

namespace moxlyr::demo {

using namespace vcl;

// Tells the navigator about every change of the dataset's state or record.
class TDemoNavigator::TNavLink : public TDataLink {
public:
    explicit TNavLink(TDemoNavigator* Navigator) : FNavigator(Navigator) {}

protected:
    ~TNavLink() override = default;
    void ActiveChanged() override { FNavigator->UpdateButtons(); }
    void DataSetChanged() override { FNavigator->UpdateButtons(); }
    void EditingChanged() override { FNavigator->UpdateButtons(); }

private:
    TDemoNavigator* FNavigator;
};

namespace {

const char* const Captions[TDemoNavigator::ButtonCount] = {"First", "Prior", "Next", "Last", "Post", "Cancel"};
constexpr int32_t ButtonWidth = 52;
constexpr int32_t ButtonGap = 3;

}  // namespace

TDemoNavigator::TDemoNavigator(TComponent* AOwner)
    : TCustomPanel(AOwner)
    , FLink(new TNavLink(this))
{
    SetBevelOuter(bvNone);
    SetBounds(0, 0, ButtonCount * (ButtonWidth + ButtonGap), 52);
    for (int32_t i = 0; i < ButtonCount; ++i) {
        auto* button = new TButton(this);
        button->SetParent(this);
        button->SetCaption(Captions[i]);
        button->SetBounds(i * (ButtonWidth + ButtonGap), 0, ButtonWidth, 25);
        button->SetTag(i);
        button->SetOnClick(TNotifyEvent(this, &TDemoNavigator::ButtonClick));
        FButtons[static_cast<size_t>(i)] = button;
    }
    FStatus = new TLabel(this);
    FStatus->SetParent(this);
    FStatus->SetBounds(2, 32, 300, 16);
    UpdateButtons();
}

TDemoNavigator::~TDemoNavigator() { FLink->Free(); }

TDataSource* TDemoNavigator::GetDataSource() const { return FLink->GetDataSource(); }

void TDemoNavigator::SetDataSource(TDataSource* Value)
{
    FLink->SetDataSource(Value);
    if (Value)
        Value->FreeNotification(this);
    UpdateButtons();
}

void TDemoNavigator::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && FLink && AComponent == FLink->GetDataSource())
        SetDataSource(nullptr);
}

void TDemoNavigator::UpdateButtons()
{
    TDataSet* data = FLink->GetActive() ? FLink->GetDataSet() : nullptr;
    const bool editing = data && (data->GetState() == dsEdit || data->GetState() == dsInsert);
    const bool browsing = data && !editing && !data->IsEmpty();
    FButtons[nbFirst]->SetEnabled(browsing && !data->GetBof());
    FButtons[nbPrior]->SetEnabled(browsing && !data->GetBof());
    FButtons[nbNext]->SetEnabled(browsing && !data->GetEof());
    FButtons[nbLast]->SetEnabled(browsing && !data->GetEof());
    FButtons[nbPost]->SetEnabled(editing);
    FButtons[nbCancel]->SetEnabled(editing);

    String status = "No records";
    if (data && !data->IsEmpty())
        status = String(editing ? "Editing record " : "Record ") + IntToStr(data->GetRecNo()) + " of "
                 + IntToStr(data->GetRecordCount());
    FStatus->SetCaption(status);
}

void TDemoNavigator::ButtonClick(TObject* Sender)
{
    TDataSet* data = FLink->GetDataSet();
    if (!data)
        return;
    switch (static_cast<TNavButton>(static_cast<TComponent*>(Sender)->GetTag())) {
    case nbFirst: data->First(); break;
    case nbPrior: data->Prior(); break;
    case nbNext: data->Next(); break;
    case nbLast: data->Last(); break;
    case nbPost: data->Post(); break;
    case nbCancel: data->Cancel(); break;
    }
}

}  // namespace moxlyr::demo
