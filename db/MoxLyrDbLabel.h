// The data-aware labels' binding base and the general data-aware label:
// read-only display of one field, following the record.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxLabels.h"

namespace moxlyr {

// A label bound to a field. It never edits: its data link has no editing
// or update handler, and it takes neither focus nor keys. Field data is
// shown as it is, so ShowAccelChar starts off ("Smith & Sons" keeps its
// "&").
class TMoxCustomDBLabel : public TMoxCustomLabel {
public:
    using inherited = TMoxCustomLabel;

    static constexpr bool DefaultShowAccelChar = false;

    explicit TMoxCustomDBLabel(vcl::TComponent* AOwner);

    // Published.
    vcl::String GetDataField() const { return FBinding.GetDataField(); }
    vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }

    // Public.
    vcl::TField* GetField() const { return FBinding.GetField(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomDBLabel>& c);

    // Virtual methods introduced here, in slot order.
    virtual void SetDataField(const vcl::String& Value) { FBinding.SetDataField(Value); }

protected:
    // The caption becomes the field's text; without a field, the label's
    // name while designing, else nothing.
    virtual void DataChange(vcl::TObject* Sender);
    virtual void ActiveChange(vcl::TObject*) {}

    ~TMoxCustomDBLabel() override = default;

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    // What an unbound label shows.
    void ShowUnbound();

    TMoxFieldBinding FBinding{this, {.DataChange = vcl::TNotifyEvent(this, &TMoxCustomDBLabel::DataChange),
                                     .EditingChange = {},
                                     .UpdateData = {},
                                     .ActiveChange = vcl::TNotifyEvent(this, &TMoxCustomDBLabel::ActiveChange)}};
};

// The published data-aware label.
class TMoxDBLabel : public TMoxCustomDBLabel {
public:
    using inherited = TMoxCustomDBLabel;
    explicit TMoxDBLabel(vcl::TComponent* AOwner) : TMoxCustomDBLabel(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBLabel>& c);

protected:
    ~TMoxDBLabel() override = default;
};

}  // namespace moxlyr
