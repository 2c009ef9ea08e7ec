// The linear regression component: the least-squares line of one numeric
// field on another over every record of a dataset.
#pragma once

#include "db/MoxLyrDbDescStats.h"

namespace moxlyr {

// Reads the fields X and Y of every record when asked (RefreshStats) and
// fits Y = a + b·X, with the means, standard deviations and covariance of
// both, the sum of squared errors and the coefficients of correlation and
// determination, as properties and as a text report.
//
// When all X values are equal the line, its errors and both coefficients
// are undefined; when all Y values are equal (and X vary) the line is flat
// and the coefficients are undefined. Undefined figures read as 0, and the
// report says in words which figure is undefined and why.
class TMoxDbLinReg : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    static constexpr uint8_t DefaultDecimalPlaces = 4;

    explicit TMoxDbLinReg(vcl::TComponent* AOwner);

    // Published. The field names are not given to the data link, which only
    // carries the data source; the fields are looked up on every record.
    const vcl::String& GetDataFieldX() const { return FDataFieldX; }
    virtual void SetXDataField(const vcl::String& Value);
    const vcl::String& GetDataFieldY() const { return FDataFieldY; }
    virtual void SetYDataField(const vcl::String& Value);
    // The setters under the properties' own names, as for every other
    // property; they reach the virtual setters that descendants override.
    void SetDataFieldX(const vcl::String& Value) { SetXDataField(Value); }
    void SetDataFieldY(const vcl::String& Value) { SetYDataField(Value); }
    vcl::TDataSource* GetDataSource() const { return FLink.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FLink.SetDataSource(Value); }
    uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(uint8_t Value) { FDecimalPlaces = Value; }

    // Public, read-only.
    vcl::Integer GetNoOfValues() const { return static_cast<vcl::Integer>(FXValues.size()); }
    vcl::Extended GetIntercept() const { return FIntercept; }
    vcl::Extended GetSlope() const { return FSlope; }
    vcl::Extended GetSSE() const { return FSSE; }
    vcl::Extended GetCoeffDet() const { return FCoeffDet; }
    vcl::Extended GetCoeffCor() const { return FCoeffCor; }
    vcl::Extended GetMeanX() const { return FMeanX; }
    vcl::Extended GetStdDevX() const { return FStdDevX; }
    vcl::Extended GetMeanY() const { return FMeanY; }
    vcl::Extended GetStdDevY() const { return FStdDevY; }
    vcl::Extended GetCovariance() const { return FCovariance; }

    // Reads both fields over the dataset into the value vectors.
    void ConvertItems();
    // Recomputes every result from the values; nothing while updating.
    void UpdateStats();
    void RefreshStats();
    // No nesting count: one EndUpdate ends any number of BeginUpdate calls.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    // The report as a new list that the caller frees; ends an update first.
    vcl::TStringList* AnalysisDetails();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbLinReg>& c);

protected:
    ~TMoxDbLinReg() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    void ClearResults();
    void ReportFigure(TMoxStatsReport& Report, const vcl::String& Caption, vcl::Extended Value,
                      bool NeedsYSpread) const;

    bool FUpdating = false;
    uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    TMoxFloatVector FXValues;
    TMoxFloatVector FYValues;
    vcl::Extended FIntercept = 0;
    vcl::Extended FSlope = 0;
    vcl::Extended FSSE = 0;
    vcl::Extended FCoeffDet = 0;
    vcl::Extended FCoeffCor = 0;
    vcl::Extended FMeanX = 0;
    vcl::Extended FStdDevX = 0;
    vcl::Extended FMeanY = 0;
    vcl::Extended FStdDevY = 0;
    vcl::Extended FCovariance = 0;
    // Of the last computation: all X (all Y) values equal, n ≥ 2.
    bool FXConstant = false;
    bool FYConstant = false;
    TMoxStatsLink FLink{this};
    vcl::String FDataFieldX;
    vcl::String FDataFieldY;
};

}  // namespace moxlyr
