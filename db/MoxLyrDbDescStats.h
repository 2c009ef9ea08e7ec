// The descriptive statistics component, and the pieces that every statistics
// component of the suite shares: the data link that carries its data source
// and field, the collection of values on request, and the report builder.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxStats.h"
#include "vcl/rtl/Classes.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <cstdint>

namespace moxlyr {

// The field binding of a statistics component, with the collection of
// values on request. Its link carries DataSource and DataField only: its
// notifications are not handled, so the component never recomputes because
// the dataset changed, and values are read only when the application asks.
class TMoxStatsLink : public TMoxFieldBinding {
public:
    explicit TMoxStatsLink(vcl::TComponent* Component) : TMoxFieldBinding(Component), FComponent(Component) {}

    // Reads the linked field of RecordCount records from First on into
    // Values: exactly that many times Next, with no end-of-data test, no
    // bookmark and no null skipping, so the cursor ends at the end of the
    // data. A missing source, dataset or field raises EDatabaseError before
    // anything changes.
    void Collect(TMoxFloatVector& Values) const;
    // The same over two fields looked up by name on every record.
    void Collect(const vcl::String& FieldX, const vcl::String& FieldY, TMoxFloatVector& X,
                 TMoxFloatVector& Y) const;

private:
    vcl::TField* ResolvedField(vcl::TDataSet* DataSet) const;

    vcl::TComponent* FComponent;
};

// Builds a statistics report: each line a caption, a tab and the value
// (floats by Float2EStr with the component's decimals, counts by Int2EStr),
// or a caption alone. The finished list belongs to whoever takes it.
class TMoxStatsReport {
public:
    explicit TMoxStatsReport(uint8_t DecimalPlaces);

    void Add(const vcl::String& Caption);
    void Add(const vcl::String& Caption, const vcl::String& Value);
    void AddFloat(const vcl::String& Caption, vcl::Extended Value);
    void AddCount(const vcl::String& Caption, vcl::Integer Value);
    // The caption alone, saying why the figure is undefined (rsDSUndefined).
    void AddUndefined(const vcl::String& Caption, const vcl::String& Reason);
    // A float as the report writes it, for values made of several parts.
    vcl::String Num(vcl::Extended Value) const;

    vcl::TStringList* Release() { return FLines.release(); }

private:
    vcl::Owned<vcl::TStringList> FLines;
    uint8_t FDecimalPlaces;
};

// True when the vector holds at least one value and every value equals the
// first: the data have no spread at all, whatever rounding the mean took.
bool AllValuesEqual(const TMoxFloatVector& Values);

// Reads one numeric field of every record into a vector when asked
// (RefreshStats), and offers count, extremes, range, sum, sum of squares,
// mean, mode, median, variance, standard deviation, kurtosis, skew and
// quartiles as properties and as a text report.
class TMoxDBDescStats : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    static constexpr uint8_t DefaultDecimalPlaces = 4;
    static constexpr bool DefaultPopulation = false;

    explicit TMoxDBDescStats(vcl::TComponent* AOwner);

    // Published.
    const vcl::String& GetDataField() const { return FLink.GetDataField(); }
    virtual void SetDataField(const vcl::String& Value);
    vcl::TDataSource* GetDataSource() const { return FLink.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FLink.SetDataSource(Value); }
    uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(uint8_t Value) { FDecimalPlaces = Value; }
    bool GetPopulation() const { return FPopulation; }
    // Recomputes at once (unless between BeginUpdate and EndUpdate).
    void SetPopulation(bool Value);

    // Public, read-only.
    vcl::TField* GetField() const { return FLink.GetField(); }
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

    // Reads the field over the dataset into the values.
    void ConvertItems();
    // Recomputes every result from the values; nothing while updating.
    void UpdateStats();
    // ConvertItems, then UpdateStats: what an application calls after
    // opening or changing the dataset.
    void RefreshStats();
    // Suppresses recomputation. There is no nesting count: one EndUpdate
    // ends any number of BeginUpdate calls.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    // The report as a new list that the caller frees; ends an update first.
    vcl::TStringList* DescStats();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDescStats>& c);

protected:
    ~TMoxDBDescStats() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    void ClearResults();

    bool FUpdating = false;
    uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    vcl::Extended FMaximum = 0;
    vcl::Extended FMean = 0;
    vcl::Extended FMedian = 0;
    vcl::Extended FMinimum = 0;
    vcl::Extended FMode = 0;
    bool FHasMode = false;
    bool FPopulation = DefaultPopulation;
    TMoxFloatVector FSortedValues;
    vcl::Extended FStdDev = 0;
    vcl::Extended FSum = 0;
    vcl::Extended FSumSq = 0;
    TMoxFloatVector FValues;
    vcl::Extended FVariance = 0;
    vcl::Extended FSkew = 0;
    vcl::Extended FKurtosis = 0;
    vcl::Extended FQuartile1 = 0;
    vcl::Extended FQuartile3 = 0;
    vcl::Extended FIQR = 0;
    TMoxStatsLink FLink{this};
};

}  // namespace moxlyr
