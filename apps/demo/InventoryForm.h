// The demo's form: the products of the inventory database in data-aware
// edits, the navigator, and the statistics panel.
#pragma once

#include "DemoNavigator.h"
#include "InventoryDatabase.h"
#include "StatsPanel.h"

#include "db/MoxLyrDbEdit.h"
#include "db/MoxLyrDbNumEdit.h"
#include "vcl/controls/Forms.h"

namespace moxlyr::demo {

class TInventoryForm : public vcl::TForm {
public:
    using inherited = vcl::TForm;

    explicit TInventoryForm(vcl::TComponent* AOwner);

    // Opens the products table of the database.
    void OpenDatabase(const TInventoryDatabase& Database);

    vcl::TCustomSQLDataSet* GetProducts() const { return FProducts; }
    TMoxLyrDbEdit* GetIdEdit() const { return FIdEdit; }
    TMoxLyrDbEdit* GetNameEdit() const { return FNameEdit; }
    TMoxLyrDbEdit* GetCategoryEdit() const { return FCategoryEdit; }
    TMoxDbIntEdit* GetQuantityEdit() const { return FQuantityEdit; }
    TMoxDbFloatEdit* GetPriceEdit() const { return FPriceEdit; }
    TMoxDbFloatEdit* GetWeightEdit() const { return FWeightEdit; }
    TMoxDbPercentEdit* GetDiscountEdit() const { return FDiscountEdit; }
    TDemoNavigator* GetNavigator() const { return FNavigator; }
    TStatsPanel* GetStatsPanel() const { return FStatsPanel; }

protected:
    ~TInventoryForm() override = default;

private:
    // Closing with an edit not yet posted asks whether to save it: Yes
    // posts (a refused post keeps the window open with the typing), No
    // discards, Cancel keeps the window open.
    void AskToSaveEdits(vcl::TObject* Sender, bool& CanClose);
    // Places a caption and its edit on the next row of the product area.
    template <class T>
    T* AddEdit(const vcl::String& Caption, const vcl::String& Field, int32_t Width);

    vcl::TCustomSQLDataSet* FProducts = nullptr;
    vcl::TDataSource* FSource;
    TMoxLyrDbEdit* FIdEdit;
    TMoxLyrDbEdit* FNameEdit;
    TMoxLyrDbEdit* FCategoryEdit;
    TMoxDbIntEdit* FQuantityEdit;
    TMoxDbFloatEdit* FPriceEdit;
    TMoxDbFloatEdit* FWeightEdit;
    TMoxDbPercentEdit* FDiscountEdit;
    TDemoNavigator* FNavigator;
    TStatsPanel* FStatsPanel;
    int32_t FNextTop = 40;
};

}  // namespace moxlyr::demo
