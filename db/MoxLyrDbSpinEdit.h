// The data-aware numeric spin edits: an integer edit (TMoxDbIntEdit) or a
// float edit (TMoxDbFloatEdit) with two stacked arrow buttons that step the
// field's value. The stepping, the bounds and the composite's forwarding
// are the spin edits' of the sibling package (sibling/MoxSpinEdit.h); these
// classes choose the data-aware edit and publish its binding. A step
// reaches the field only through the edit's value setter, which marks the
// record modified; the field is written when the record is updated.
#pragma once

#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxSpinEdit.h"

namespace moxlyr {

// Integers between Min and Max, around a TMoxDbIntEdit.
class TMoxDBBaseSpinEdit : public TMoxCustomIntSpinEdit {
public:
    using inherited = TMoxCustomIntSpinEdit;

    explicit TMoxDBBaseSpinEdit(vcl::TComponent* AOwner);

    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBBaseSpinEdit>& c) { PublishIntSpinEdit(c); }

protected:
    ~TMoxDBBaseSpinEdit() override = default;
};

// The integer spin edit with its value and number format published.
class TMoxDBIntSpinEdit : public TMoxDBBaseSpinEdit {
public:
    using inherited = TMoxDBBaseSpinEdit;

    explicit TMoxDBIntSpinEdit(vcl::TComponent* AOwner) : TMoxDBBaseSpinEdit(AOwner) {}

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBIntSpinEdit>& c);

protected:
    ~TMoxDBIntSpinEdit() override = default;
};

// Years, 1900 to 2100 unless told otherwise, with two-digit years expanded
// when the focus leaves.
class TMoxDBYearSpinEdit : public TMoxDBBaseSpinEdit {
public:
    using inherited = TMoxDBBaseSpinEdit;

    explicit TMoxDBYearSpinEdit(vcl::TComponent* AOwner);

    using TMoxCustomIntSpinEdit::AdjustYear;
    using TMoxCustomIntSpinEdit::GetYear;
    using TMoxCustomIntSpinEdit::GetYearCutoff;
    using TMoxCustomIntSpinEdit::GetYearDigitType;
    using TMoxCustomIntSpinEdit::IsYearStored;
    using TMoxCustomIntSpinEdit::SetYear;
    using TMoxCustomIntSpinEdit::SetYearCutoff;
    using TMoxCustomIntSpinEdit::SetYearDigitType;
    void Today() { TodayYear(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBYearSpinEdit>& c)
    {
        PublishYearBounds(c);
        PublishYearValue(c);
    }

protected:
    ~TMoxDBYearSpinEdit() override = default;

    void EditExit(vcl::TObject* Sender) override;
};

// Extended-precision numbers between Min and Max, around a TMoxDbFloatEdit.
class TMoxDBFloatSpinEdit : public TMoxCustomFloatSpinEdit {
public:
    using inherited = TMoxCustomFloatSpinEdit;

    explicit TMoxDBFloatSpinEdit(vcl::TComponent* AOwner);

    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBFloatSpinEdit>& c) { PublishFloatSpinEdit(c); }

protected:
    ~TMoxDBFloatSpinEdit() override = default;
};

}  // namespace moxlyr
