// The data-aware button edit: a data-aware text edit (TMoxLyrDbEdit) with a
// button at its right that fires OnBtnClick. The behaviour is the sibling
// package's button edit (sibling/MoxBtnEdit.h); this class chooses the
// data-aware edit and publishes its binding.
#pragma once

#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxBtnEdit.h"

namespace moxlyr {

class TMoxDbBtnEdit : public TMoxCustomBtnEdit {
public:
    using inherited = TMoxCustomBtnEdit;

    explicit TMoxDbBtnEdit(vcl::TComponent* AOwner);

    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbBtnEdit>& c) { PublishBtnEdit(c); }

protected:
    ~TMoxDbBtnEdit() override = default;
};

}  // namespace moxlyr
