// The data-aware URL label: a field holding an address, shown as a link and
// opened with the launcher of its URLType when clicked.
#pragma once

#include "db/MoxLyrDbLabel.h"
#include "sibling/MoxUrlLabel.h"

namespace moxlyr {

// Opens the caption, which is the field's text.
class TMoxDbUrlLabel : public TMoxDBLabel, public TMoxUrlLink {
public:
    using inherited = TMoxDBLabel;

    explicit TMoxDbUrlLabel(vcl::TComponent* AOwner);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbUrlLabel>& c);

protected:
    ~TMoxDbUrlLabel() override = default;
    vcl::String GetAddress() const override { return GetCaption(); }
    void Click() override;
    void DblClick() override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
};

}  // namespace moxlyr
