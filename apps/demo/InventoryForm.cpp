#include "InventoryForm.h"

#include "vcl/controls/Dialogs.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/SysUtils.h"

namespace moxlyr::demo {

using namespace vcl;

namespace {

constexpr int32_t CaptionLeft = 16;
constexpr int32_t EditLeft = 120;
constexpr int32_t RowHeight = 32;

}  // namespace

template <class T>
T* TInventoryForm::AddEdit(const String& Caption, const String& Field, int32_t Width)
{
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(Caption);
    label->SetLeft(CaptionLeft);
    label->SetTop(FNextTop + 4);
    auto* edit = new T(this);
    edit->SetParent(this);
    edit->SetBounds(EditLeft, FNextTop, Width, 23);
    edit->SetDataSource(FSource);
    edit->SetDataField(Field);
    label->SetFocusControl(edit);
    FNextTop += RowHeight;
    return edit;
}

TInventoryForm::TInventoryForm(TComponent* AOwner)
    : TForm(AOwner)
    , FSource(new TDataSource(this))
{
    SetName("InventoryForm");
    SetCaption("Moxlyr inventory");
    SetBounds(40, 40, 780, 540);
    SetOnCloseQuery(TCloseQueryEvent(this, &TInventoryForm::AskToSaveEdits));

    auto* heading = new TLabel(this);
    heading->SetParent(this);
    heading->SetCaption("Product");
    heading->SetBounds(CaptionLeft, 12, 200, 16);

    FIdEdit = AddEdit<TMoxLyrDbEdit>("ID", "id", 60);
    FIdEdit->SetReadOnly(true);
    FNameEdit = AddEdit<TMoxLyrDbEdit>("Name", "name", 210);
    FCategoryEdit = AddEdit<TMoxLyrDbEdit>("Category", "category", 140);
    FQuantityEdit = AddEdit<TMoxDbIntEdit>("Quantity", "quantity", 80);
    FPriceEdit = AddEdit<TMoxDbFloatEdit>("Unit price", "unit_price", 80);
    FPriceEdit->SetDecimalPlaces(2);
    // The table keeps grams; people think of tools in kilograms.
    FWeightEdit = AddEdit<TMoxDbFloatEdit>("Weight (kg)", "weight_g", 80);
    FWeightEdit->SetScale(1000);
    FWeightEdit->SetDecimalPlaces(3);
    // The table keeps a fraction (0.125); the edit shows 12.5 and refuses
    // more than the shop's largest discount.
    FDiscountEdit = AddEdit<TMoxDbPercentEdit>("Discount (%)", "discount", 80);
    FDiscountEdit->SetDecimalPlaces(1);
    FDiscountEdit->SetBoundLower(0);
    FDiscountEdit->SetBoundUpper(50);
    FDiscountEdit->SetBoundsEnabled(true);

    FNavigator = new TDemoNavigator(this);
    FNavigator->SetParent(this);
    FNavigator->SetLeft(CaptionLeft);
    FNavigator->SetTop(FNextTop + 12);
    FNavigator->SetDataSource(FSource);

    FStatsPanel = new TStatsPanel(this);
    FStatsPanel->SetParent(this);
    FStatsPanel->SetLeft(350);
    FStatsPanel->SetTop(8);
    FStatsPanel->SetDataSource(FSource);
}

void TInventoryForm::AskToSaveEdits(TObject*, bool& CanClose)
{
    if (!FProducts || (FProducts->GetState() != dsEdit && FProducts->GetState() != dsInsert))
        return;
    switch (MessageDlg("Save the changes to this product?", mtConfirmation, mbYesNoCancel, 0)) {
    case mrYes:
        // A refusal (a bound, a constraint) raises and is shown; the window
        // stays open with what was typed.
        FProducts->Post();
        break;
    case mrNo:
        FProducts->Cancel();
        break;
    default:
        CanClose = false;
        break;
    }
}

void TInventoryForm::OpenDatabase(const TInventoryDatabase& Database)
{
    FreeAndNil(FProducts);
    FProducts = Database.CreateDataSet(this);
    FSource->SetDataSet(FProducts);
    FProducts->Open();
    FStatsPanel->FillFieldLists();
}

}  // namespace moxlyr::demo
