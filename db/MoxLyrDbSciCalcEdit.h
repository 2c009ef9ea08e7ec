// TMoxDBSciCalcEdit: the data-aware scientific calculator edit, around a
// TMoxDbSciFloatEdit, with the scientific calculator; a linked one gets the
// edit's range unless it keeps its own. Its plain twin is sibling's
// TMoxSciCalcEdit.
#pragma once

#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxCalcEdit.h"

namespace moxlyr {

class TMoxDBSciCalcEdit : public TMoxCalcEditOf<TMoxDbSciFloatEdit, TMoxSciCalculator> {
public:
    using inherited = TMoxCalcEditOf<TMoxDbSciFloatEdit, TMoxSciCalculator>;
    explicit TMoxDBSciCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;
    bool GetSciRange() const { return TypedEdit().GetSciRange(); }
    void SetSciRange(bool Value) { TypedEdit().SetSciRange(Value); }
    vcl::Extended GetSciMax() const { return TypedEdit().GetSciMax(); }
    void SetSciMax(vcl::Extended Value) { TypedEdit().SetSciMax(Value); }
    vcl::Extended GetSciMin() const { return TypedEdit().GetSciMin(); }
    void SetSciMin(vcl::Extended Value) { TypedEdit().SetSciMin(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBSciCalcEdit>& c);

protected:
    ~TMoxDBSciCalcEdit() override = default;
};

}  // namespace moxlyr
