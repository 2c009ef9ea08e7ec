// TMoxDBCalcEdit: the data-aware float calculator edit, around a
// TMoxDbFloatEdit; the calculator's confirmed result goes to the field when
// the record is next written. Its plain twin is sibling's TMoxCalcEdit.
#pragma once

#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxCalcEdit.h"

namespace moxlyr {

class TMoxDBCalcEdit : public TMoxCalcEditOf<TMoxDbFloatEdit, TMoxCalculator> {
public:
    using inherited = TMoxCalcEditOf<TMoxDbFloatEdit, TMoxCalculator>;
    explicit TMoxDBCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBCalcEdit>& c);

protected:
    ~TMoxDBCalcEdit() override = default;
};

}  // namespace moxlyr
