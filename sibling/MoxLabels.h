// The suite's label base, the class its labels derive from, and the plain
// label published on it.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/controls/StdCtrls.h"

namespace moxlyr {

// The platform's label with Version. It publishes nothing else; the labels
// built on it choose what they show. OnChange is theirs to fire and
// publish, each when its own value changes.
class TMoxCustomLabel : public vcl::TCustomLabel {
public:
    using inherited = vcl::TCustomLabel;
    explicit TMoxCustomLabel(vcl::TComponent* AOwner);

    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomLabel>& c);

protected:
    ~TMoxCustomLabel() override = default;
    // Fires OnChange.
    virtual void Change();

private:
    vcl::TNotifyEvent FOnChange;
};

// The suite's plain label: Caption is its value, and a new caption fires
// OnChange.
class TMoxLyrLabel : public TMoxCustomLabel {
public:
    using inherited = TMoxCustomLabel;
    explicit TMoxLyrLabel(vcl::TComponent* AOwner) : TMoxCustomLabel(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLyrLabel>& c);

protected:
    ~TMoxLyrLabel() override = default;
    void CMTextChanged(vcl::TMessage& Message) override;
};

}  // namespace moxlyr
