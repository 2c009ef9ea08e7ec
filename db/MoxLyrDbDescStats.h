// The descriptive statistics component over a dataset field, and the link
// every statistics component of the suite shares: the data link that
// carries its data source and field, and the collection of values on
// request.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxDescStats.h"
#include "sibling/MoxStats.h"
#include "sibling/MoxStatsReport.h"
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

// Reads one numeric field of every record into a vector when asked
// (RefreshStats), and offers count, extremes, range, sum, sum of squares,
// mean, mode, median, variance, standard deviation, kurtosis, skew and
// quartiles as properties and as a text report.
class TMoxDBDescStats : public vcl::TComponent, public TMoxDescStatsEngine {
public:
    using inherited = vcl::TComponent;

    explicit TMoxDBDescStats(vcl::TComponent* AOwner);

    // Published (with DecimalPlaces and Population of the engine).
    const vcl::String& GetDataField() const { return FLink.GetDataField(); }
    virtual void SetDataField(const vcl::String& Value);
    vcl::TDataSource* GetDataSource() const { return FLink.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FLink.SetDataSource(Value); }

    // Public, read-only; the figures are the engine's.
    vcl::TField* GetField() const { return FLink.GetField(); }

    // Reads the field over the dataset into the values.
    void ConvertItems();
    // ConvertItems, then UpdateStats: what an application calls after
    // opening or changing the dataset.
    void RefreshStats();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDescStats>& c);

protected:
    ~TMoxDBDescStats() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    TMoxStatsLink FLink{this};
};

}  // namespace moxlyr
