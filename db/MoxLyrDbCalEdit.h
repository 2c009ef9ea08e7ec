// TMoxDbCalEdit: the data-aware calendar edit, around a TMoxDbDateEdit; the
// day confirmed in the calendar goes to the field when the record is next
// written. Its plain twin is sibling's TMoxCalEdit.
#pragma once

#include "db/MoxLyrDbDateTimeEdit.h"
#include "sibling/MoxCalEdit.h"

namespace moxlyr {

class TMoxDbCalEdit : public TMoxCalEditOf<TMoxDbDateEdit> {
public:
    using inherited = TMoxCalEditOf<TMoxDbDateEdit>;
    explicit TMoxDbCalEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCalEdit>& c);

protected:
    ~TMoxDbCalEdit() override = default;
};

}  // namespace moxlyr
