// The suite's label base: the platform's label, the class its data-aware
// labels derive from. It publishes only Version; the labels built on it
// choose what else they show.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/controls/StdCtrls.h"

namespace moxlyr {

class TMoxCustomLabel : public vcl::TCustomLabel {
public:
    using inherited = vcl::TCustomLabel;
    explicit TMoxCustomLabel(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomLabel>& c);

protected:
    ~TMoxCustomLabel() override = default;
};

}  // namespace moxlyr
