#include "StatsPanel.h"

#include "apps/common/ReportColumns.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/SysUtils.h"

namespace moxlyr::demo {

using namespace vcl;

namespace {

// A measured number: a generated key (ftAutoInc) is no measurement.
bool IsNumericField(const TField* Field)
{
    return IsIntegerFieldType(Field->GetDataType()) || IsFloatFieldType(Field->GetDataType());
}

// The statistics components walk the whole dataset; the user should stay on
// the record they were looking at, and the bound edits should not follow
// the walk.
class TKeepPlace {
public:
    explicit TKeepPlace(TDataSet* Data) : FData(Data), FPlace(Data->GetBookmark()) { FData->DisableControls(); }
    ~TKeepPlace()
    {
        FData->GotoBookmark(FPlace);
        FData->FreeBookmark(FPlace);
        FData->EnableControls();
    }
    TKeepPlace(const TKeepPlace&) = delete;
    TKeepPlace& operator=(const TKeepPlace&) = delete;

private:
    TDataSet* FData;
    TBookmark FPlace;
};

TLabel* AddLabel(TWinControl* Parent, const String& Caption, int32_t Left, int32_t Top)
{
    auto* label = new TLabel(Parent);
    label->SetParent(Parent);
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

}  // namespace

TStatsPanel::TStatsPanel(TComponent* AOwner)
    : TCustomPanel(AOwner)
{
    SetBevelOuter(bvLowered);
    SetBounds(0, 0, 420, 470);
    SetCaption("");
    AddLabel(this, "Statistics", 8, 6);
    FFieldCombo = AddCombo("Field", 8, 28, 150);
    FXCombo = AddCombo("Regression X", 8, 56, 150);
    FYCombo = AddCombo("Regression Y", 8, 84, 150);
    AddLabel(this, "Test mean", 8, 116);
    FMeanEdit = new TEdit(this);
    FMeanEdit->SetParent(this);
    FMeanEdit->SetBounds(96, 112, 80, 23);
    FMeanEdit->SetText("20");
    FCompute = new TButton(this);
    FCompute->SetParent(this);
    FCompute->SetCaption("Compute");
    FCompute->SetBounds(322, 110, 76, 25);
    FCompute->SetOnClick(TNotifyEvent(this, &TStatsPanel::ComputeClick));
    FReport = new TMemo(this);
    FReport->SetParent(this);
    FReport->SetBounds(8, 144, 404, 318);
    // Monospaced, so that the report's two columns line up.
    FReport->GetFont()->SetName("Courier New");
    FReport->GetFont()->SetSize(8);
    FReport->SetReadOnly(true);
    FReport->SetScrollBars(ssVertical);
    FDescStats = new TMoxDBDescStats(this);
    FLinReg = new TMoxDbLinReg(this);
    FHypMean = new TMoxDBHypMean(this);
}

TComboBox* TStatsPanel::AddCombo(const String& Caption, int32_t Left, int32_t Top, int32_t Width)
{
    TLabel* label = AddLabel(this, Caption, Left, Top + 4);
    auto* combo = new TComboBox(this);
    combo->SetParent(this);
    combo->SetStyle(csDropDownList);
    combo->SetLeft(Left + 88);
    combo->SetTop(Top);
    combo->SetWidth(Width);
    label->SetFocusControl(combo);
    return combo;
}

void TStatsPanel::SetDataSource(TDataSource* Value)
{
    FDataSource = Value;
    FDescStats->SetDataSource(Value);
    FLinReg->SetDataSource(Value);
    FHypMean->SetDataSource(Value);
}

void TStatsPanel::FillFieldLists()
{
    TDataSet* data = FDataSource ? FDataSource->GetDataSet() : nullptr;
    for (TComboBox* combo : {FFieldCombo, FXCombo, FYCombo}) {
        combo->GetItems()->Clear();
        if (!data || !data->GetActive())
            continue;
        for (int32_t i = 0; i < data->GetFieldCount(); ++i)
            if (IsNumericField(data->GetFields()->GetFields(i)))
                combo->GetItems()->Add(data->GetFields()->GetFields(i)->GetFieldName());
        combo->SetItemIndex(0);
    }
    if (FYCombo->GetItems()->GetCount() > 1)
        FYCombo->SetItemIndex(1);
}

void TStatsPanel::ComputeClick(TObject*)
{
    TDataSet* data = FDataSource ? FDataSource->GetDataSet() : nullptr;
    if (!data || !data->GetActive())
        return;
    if (data->GetState() != dsBrowse) {
        ShowMessage("Post or cancel the changes to the record before computing the statistics.");
        return;
    }
    const String meanText = Trim(FMeanEdit->GetText());
    Extended mean = 0;
    if (!TryStrToFloat(meanText, mean)) {
        ShowMessage("\"" + meanText + "\" is not a number; type the mean to test against.");
        return;
    }
    const int32_t field = FFieldCombo->GetItemIndex();
    const int32_t x = FXCombo->GetItemIndex();
    const int32_t y = FYCombo->GetItemIndex();
    if (field < 0 || x < 0 || y < 0)
        return;
    FDescStats->SetDataField(FFieldCombo->GetItems()->GetStrings(field));
    FLinReg->SetXDataField(FXCombo->GetItems()->GetStrings(x));
    FLinReg->SetYDataField(FYCombo->GetItems()->GetStrings(y));
    FHypMean->SetDataField(FFieldCombo->GetItems()->GetStrings(field));
    FHypMean->SetMeanPop(mean);
    Refresh(data);

    FReport->GetLines()->Clear();
    AddReport("Descriptive statistics of " + FDescStats->GetDataField(), FDescStats->DescStats());
    AddReport("Regression of " + FLinReg->GetDataFieldY() + " on " + FLinReg->GetDataFieldX(),
              FLinReg->AnalysisDetails());
    AddReport("Test of the mean of " + FHypMean->GetDataField(), FHypMean->AnalysisDetails());
    // Show the reports from their start.
    FReport->SetSelStart(0);
    FReport->Perform(EM_SCROLLCARET);
}

void TStatsPanel::Refresh(TDataSet* Data)
{
    TKeepPlace keep(Data);
    FDescStats->RefreshStats();
    FLinReg->RefreshStats();
    FHypMean->RefreshStats();
}

void TStatsPanel::AddReport(const String& Title, TStringList* Lines)
{
    Owned<TStringList> lines(Lines);
    TStrings* report = FReport->GetLines();
    if (report->GetCount() > 0)
        report->Add("");
    report->Add(Title);
    for (const String& line : apps::AlignReportColumns(*lines))
        report->Add(line);
}

}  // namespace moxlyr::demo
