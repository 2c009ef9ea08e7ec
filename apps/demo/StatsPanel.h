// The demo's statistics panel: the descriptive statistics of a chosen
// field, the regression between two fields and the t test of one field's
// mean, computed on request and shown as the components' reports.
#pragma once

#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "vcl/data/DB.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"

namespace moxlyr::demo {

class TStatsPanel : public vcl::TCustomPanel {
public:
    using inherited = vcl::TCustomPanel;

    explicit TStatsPanel(vcl::TComponent* AOwner);

    // The panel reads this source's dataset; FillFieldLists offers its
    // numeric fields once it is open.
    void SetDataSource(vcl::TDataSource* Value);
    void FillFieldLists();

    vcl::TComboBox* GetFieldCombo() const { return FFieldCombo; }
    vcl::TComboBox* GetXCombo() const { return FXCombo; }
    vcl::TComboBox* GetYCombo() const { return FYCombo; }
    vcl::TEdit* GetMeanEdit() const { return FMeanEdit; }
    vcl::TButton* GetComputeButton() const { return FCompute; }
    vcl::TMemo* GetReport() const { return FReport; }

protected:
    ~TStatsPanel() override = default;

private:
    vcl::TComboBox* AddCombo(const vcl::String& Caption, int32_t Left, int32_t Top, int32_t Width);
    void ComputeClick(vcl::TObject* Sender);
    // Reads every record into the three components, leaving the dataset on
    // the record it was on and the bound controls still.
    void Refresh(vcl::TDataSet* Data);
    void AddReport(const vcl::String& Title, vcl::TStringList* Lines);

    vcl::TDataSource* FDataSource = nullptr;
    vcl::TComboBox* FFieldCombo;
    vcl::TComboBox* FXCombo;
    vcl::TComboBox* FYCombo;
    vcl::TEdit* FMeanEdit;
    vcl::TButton* FCompute;
    vcl::TMemo* FReport;
    TMoxDBDescStats* FDescStats;
    TMoxDbLinReg* FLinReg;
    TMoxDBHypMean* FHypMean;
};

}  // namespace moxlyr::demo
