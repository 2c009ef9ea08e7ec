// Hypothesis tests on the population a numeric field's values are drawn
// from: Student's t test of a mean and the chi-square test of a variance,
// each with a confidence interval and a text report.
#pragma once

#include "db/MoxLyrDbDescStats.h"
#include "sibling/MoxTypes.h"

namespace moxlyr {

// Reads one field of every record when asked (RefreshStats) and tests the
// hypothesis that the population mean is MeanPop against AltHypType, at the
// level Confidence (percent).
//
// When all values are equal the statistic and its P value are undefined;
// when Confidence is not strictly between 0 and 100 the critical value, the
// confidence interval and the decision are. Undefined figures read as 0,
// Rejected as false, and the report says in words which figure is undefined.
class TMoxDBHypMean : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    static constexpr uint8_t DefaultDecimalPlaces = 4;
    static constexpr TMoxAltHypType DefaultAltHypType = ahtNotEqual;
    static constexpr vcl::Extended DefaultMeanPop = 0;
    static constexpr vcl::Extended DefaultConfidence = 95;

    explicit TMoxDBHypMean(vcl::TComponent* AOwner);

    // Published. The test parameters are stored only; they take effect at
    // the next UpdateStats, while the report prints their current values.
    const vcl::String& GetDataField() const { return FLink.GetDataField(); }
    virtual void SetDataField(const vcl::String& Value);
    vcl::TDataSource* GetDataSource() const { return FLink.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FLink.SetDataSource(Value); }
    uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(uint8_t Value) { FDecimalPlaces = Value; }
    TMoxAltHypType GetAltHypType() const { return FAltHypType; }
    void SetAltHypType(TMoxAltHypType Value) { FAltHypType = Value; }
    vcl::Extended GetMeanPop() const { return FMeanPop; }
    void SetMeanPop(vcl::Extended Value) { FMeanPop = Value; }
    vcl::Extended GetConfidence() const { return FConfidence; }
    void SetConfidence(vcl::Extended Value) { FConfidence = Value; }

    // Public, read-only.
    vcl::TField* GetField() const { return FLink.GetField(); }
    vcl::Integer GetNoOfValues() const { return static_cast<vcl::Integer>(FValues.size()); }
    vcl::Extended GetMean() const { return FMean; }
    vcl::Extended GetStdDev() const { return FStdDev; }
    vcl::Extended GetTestStatistic() const { return FTestStatistic; }
    vcl::Extended GetPValue() const { return FPValue; }
    vcl::Extended GetCriticalValue() const { return FCriticalValue; }
    vcl::Extended GetConfIntervalLow() const { return FConfIntervalLow; }
    vcl::Extended GetConfIntervalHigh() const { return FConfIntervalHigh; }
    bool GetRejected() const { return FRejected; }

    void ConvertItems();
    void UpdateStats();
    void RefreshStats();
    // No nesting count: one EndUpdate ends any number of BeginUpdate calls.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    // The report as a new list that the caller frees; ends an update first.
    vcl::TStringList* AnalysisDetails();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBHypMean>& c);

protected:
    ~TMoxDBHypMean() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    bool FUpdating = false;
    bool FRejected = false;
    uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    vcl::Extended FMeanPop = DefaultMeanPop;
    vcl::Extended FMean = 0;
    vcl::Extended FStdDev = 0;
    vcl::Extended FPValue = 0;
    vcl::Extended FTestStatistic = 0;
    vcl::Extended FCriticalValue = 0;
    vcl::Extended FConfIntervalLow = 0;
    vcl::Extended FConfIntervalHigh = 0;
    TMoxAltHypType FAltHypType = DefaultAltHypType;
    TMoxFloatVector FValues;
    vcl::Extended FConfidence = DefaultConfidence;
    // Of the last computation: the reason the statistic (or the rejection
    // region) is undefined, empty when it is defined.
    vcl::String FStatisticUndefined;
    vcl::String FRegionUndefined;
    TMoxStatsLink FLink{this};
};

// The same for the hypothesis that the population variance is VarPop
// (chi-square test). A VarPop that is not positive leaves the statistic and
// its P value undefined; a Confidence outside 0 to 100 the critical values,
// the confidence interval and the decision.
class TMoxDBHypVar : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    static constexpr uint8_t DefaultDecimalPlaces = 4;
    static constexpr TMoxAltHypType DefaultAltHypType = ahtNotEqual;
    static constexpr vcl::Extended DefaultVarPop = 1;
    static constexpr vcl::Extended DefaultConfidence = 95;

    explicit TMoxDBHypVar(vcl::TComponent* AOwner);

    // Published; the test parameters as in TMoxDBHypMean.
    const vcl::String& GetDataField() const { return FLink.GetDataField(); }
    virtual void SetDataField(const vcl::String& Value);
    vcl::TDataSource* GetDataSource() const { return FLink.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FLink.SetDataSource(Value); }
    uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(uint8_t Value) { FDecimalPlaces = Value; }
    TMoxAltHypType GetAltHypType() const { return FAltHypType; }
    void SetAltHypType(TMoxAltHypType Value) { FAltHypType = Value; }
    vcl::Extended GetVarPop() const { return FVarPop; }
    void SetVarPop(vcl::Extended Value) { FVarPop = Value; }
    vcl::Extended GetConfidence() const { return FConfidence; }
    void SetConfidence(vcl::Extended Value) { FConfidence = Value; }

    // Public, read-only.
    vcl::TField* GetField() const { return FLink.GetField(); }
    vcl::Integer GetNoOfValues() const { return static_cast<vcl::Integer>(FValues.size()); }
    vcl::Extended GetVariance() const { return FVariance; }
    vcl::Extended GetTestStatistic() const { return FTestStatistic; }
    vcl::Extended GetPValue() const { return FPValue; }
    vcl::Extended GetCriticalValue() const { return FCriticalValue; }
    // The second bound of a two-sided test, else 0.
    vcl::Extended GetCriticalValue2() const { return FCriticalValue2; }
    vcl::Extended GetConfIntervalLow() const { return FConfIntervalLow; }
    vcl::Extended GetConfIntervalHigh() const { return FConfIntervalHigh; }
    bool GetRejected() const { return FRejected; }

    void ConvertItems();
    void UpdateStats();
    void RefreshStats();
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    vcl::TStringList* AnalysisDetails();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBHypVar>& c);

protected:
    ~TMoxDBHypVar() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    bool FUpdating = false;
    bool FRejected = false;
    uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    vcl::Extended FVarPop = DefaultVarPop;
    vcl::Extended FVariance = 0;
    vcl::Extended FPValue = 0;
    vcl::Extended FTestStatistic = 0;
    vcl::Extended FCriticalValue = 0;
    vcl::Extended FCriticalValue2 = 0;
    vcl::Extended FConfIntervalLow = 0;
    vcl::Extended FConfIntervalHigh = 0;
    TMoxAltHypType FAltHypType = DefaultAltHypType;
    TMoxFloatVector FValues;
    vcl::Extended FConfidence = DefaultConfidence;
    vcl::String FStatisticUndefined;
    vcl::String FRegionUndefined;
    TMoxStatsLink FLink{this};
};

}  // namespace moxlyr
