// Descriptive statistics of a vector of values: the engine that computes
// the figures and writes their report, and the component that offers them
// for values an application supplies.
#pragma once

#include "sibling/MoxStats.h"
#include "sibling/MoxTypes.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/TypInfo.h"

#include <cstdint>
#include <span>

namespace moxlyr {

// Count, extremes, range, sum, sum of squares, mean, mode, median,
// variance, standard deviation, kurtosis, skew and quartiles of the values,
// recomputed by UpdateStats, and their report. The plain component and the
// data-aware one take it as their second base beside TComponent, so that
// each offers the same figures under the same names while only filling the
// values differently (from a vector, from a field).
class TMoxDescStatsEngine {
public:
    static constexpr uint8_t DefaultDecimalPlaces = 4;
    static constexpr bool DefaultPopulation = false;

    uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    // Read only when the report is built.
    void SetDecimalPlaces(uint8_t Value) { FDecimalPlaces = Value; }
    bool GetPopulation() const { return FPopulation; }
    // Recomputes at once (unless between BeginUpdate and EndUpdate).
    void SetPopulation(bool Value);

    vcl::Integer GetNoOfValues() const { return static_cast<vcl::Integer>(FValues.size()); }
    vcl::Extended GetMaximum() const { return FMaximum; }
    vcl::Extended GetMean() const { return FMean; }
    vcl::Extended GetMedian() const { return FMedian; }
    vcl::Extended GetMinimum() const { return FMinimum; }
    vcl::Extended GetMode() const { return FMode; }
    // Whether some value occurs more often than the others; Mode is 0 when not.
    bool GetHasMode() const { return FHasMode; }
    vcl::Extended GetStdDev() const { return FStdDev; }
    vcl::Extended GetSum() const { return FSum; }
    vcl::Extended GetSumSq() const { return FSumSq; }
    vcl::Extended GetVariance() const { return FVariance; }
    vcl::Extended GetSkew() const { return FSkew; }
    vcl::Extended GetKurtosis() const { return FKurtosis; }
    vcl::Extended GetQuartile1() const { return FQuartile1; }
    vcl::Extended GetQuartile3() const { return FQuartile3; }
    vcl::Extended GetIQR() const { return FIQR; }

    // Recomputes every result from the values; nothing while updating.
    void UpdateStats();
    // Suppresses recomputation. There is no nesting count: one EndUpdate
    // ends any number of BeginUpdate calls.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    // The report as a new list that the caller frees; ends an update first.
    vcl::TStringList* DescStats();

protected:
    TMoxDescStatsEngine() = default;
    ~TMoxDescStatsEngine() = default;

    // The values in the order they came, for the component to fill.
    TMoxFloatVector& Values() { return FValues; }
    const TMoxFloatVector& Values() const { return FValues; }

private:
    void ClearResults();

    bool FUpdating = false;
    uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    bool FPopulation = DefaultPopulation;
    TMoxFloatVector FValues;
    TMoxFloatVector FSortedValues;
    vcl::Extended FMaximum = 0;
    vcl::Extended FMean = 0;
    vcl::Extended FMedian = 0;
    vcl::Extended FMinimum = 0;
    vcl::Extended FMode = 0;
    bool FHasMode = false;
    vcl::Extended FStdDev = 0;
    vcl::Extended FSum = 0;
    vcl::Extended FSumSq = 0;
    vcl::Extended FVariance = 0;
    vcl::Extended FSkew = 0;
    vcl::Extended FKurtosis = 0;
    vcl::Extended FQuartile1 = 0;
    vcl::Extended FQuartile3 = 0;
    vcl::Extended FIQR = 0;
};

// The descriptive statistics of values the application hands over (a
// column of a grid, a series typed into a dialog): SetValues takes a copy
// and recomputes, unless between BeginUpdate and EndUpdate.
class TMoxDescStats : public vcl::TComponent, public TMoxDescStatsEngine {
public:
    using inherited = vcl::TComponent;

    explicit TMoxDescStats(vcl::TComponent* AOwner);

    const TMoxFloatVector& GetValues() const { return Values(); }
    void SetValues(std::span<const vcl::Extended> Value);
    void SetValues(std::span<const double> Value);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDescStats>& c);

protected:
    ~TMoxDescStats() override = default;
};

// The published properties both statistics components share, in their
// order: DecimalPlaces, then Population (always stored).
template <class T>
void PublishDescStatsSettings(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, T::DefaultDecimalPlaces);
    c.Property("Population", &T::GetPopulation, &T::SetPopulation, T::DefaultPopulation).AlwaysStored();
}

}  // namespace moxlyr
