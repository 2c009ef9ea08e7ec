// The data-aware month and weekday spin edits: a month edit
// (TMoxDbMonthEdit) or a weekday edit (TMoxDbDOWEdit) with two stacked
// arrow buttons, stepping 1 to 12 (1 to 7) and wrapping by default. The
// behaviour is the sibling package's (sibling/MoxSpinEdit.h); these
// classes choose the data-aware edit and publish its binding.
#pragma once

#include "db/MoxLyrDbDateTimeEdit.h"
#include "sibling/MoxSpinEdit.h"

namespace moxlyr {

class TMoxDBMonthSpinEdit : public TMoxCustomMonthSpinEdit {
public:
    using inherited = TMoxCustomMonthSpinEdit;

    explicit TMoxDBMonthSpinEdit(vcl::TComponent* AOwner);

    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBMonthSpinEdit>& c) { PublishMonthSpinEdit(c); }

protected:
    ~TMoxDBMonthSpinEdit() override = default;
};

class TMoxDBDOWSpinEdit : public TMoxCustomDOWSpinEdit {
public:
    using inherited = TMoxCustomDOWSpinEdit;

    explicit TMoxDBDOWSpinEdit(vcl::TComponent* AOwner);

    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDOWSpinEdit>& c) { PublishDOWSpinEdit(c); }

protected:
    ~TMoxDBDOWSpinEdit() override = default;
};

}  // namespace moxlyr
