#include "db/MoxLyrDbFractionEdit.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbFractEdit>();
    return true;
}();

}  // namespace

TMoxDbFractEdit::TMoxDbFractEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) { DisplayText(); }

void TMoxDbFractEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbFractEdit>& c)
{
    c.Property("DataFieldExpr", &TMoxDbFractEdit::GetDataFieldExpr, &TMoxDbFractEdit::SetDataFieldExpr,
               DefaultDataFieldExpr);
    PublishFractionEngine(c);
}

void TMoxDbFractEdit::SetDataFieldExpr(bool Value)
{
    if (FDataFieldExpr == Value)
        return;
    FDataFieldExpr = Value;
    DataChange(this);
}

TMoxDbBaseEdit::FieldTest TMoxDbFractEdit::AcceptedField() const
{
    return FDataFieldExpr ? &TMoxDbBaseEdit::IsStringField : &TMoxDbBaseEdit::IsFloatField;
}

const String& TMoxDbFractEdit::FieldTypeMessage() const { return FDataFieldExpr ? rsStringOnly : rsFloatOnly; }

void TMoxDbFractEdit::SetDataField(const String& Value) { BindField(Value, AcceptedField(), FieldTypeMessage()); }

void TMoxDbFractEdit::ActiveChange(TObject*) { CheckBoundField(AcceptedField(), FieldTypeMessage()); }

void TMoxDbFractEdit::DataChange(TObject*)
{
    ReadField(AcceptedField(), FieldTypeMessage(), [this](const TField* field) {
        if (!field)
            FFraction.LoadNull();
        else if (FDataFieldExpr)
            FFraction.LoadExpression(field->GetAsString());
        else
            FFraction.LoadFloat(field->GetAsFloat());
    });
}

void TMoxDbFractEdit::UpdateData(TObject*)
{
    // A null flag means the field was cleared when the null was asked for;
    // writing the zero the value holds would replace that null.
    TField* field = GetField();
    if (!field || FCore.IsNull)
        return;
    const TMoxFractionForms& value = FFraction.Held();
    if (FDataFieldExpr)
        field->SetAsString(value.Expression);
    else
        field->SetAsFloat(static_cast<double>(value.Float));
}

}  // namespace moxlyr
