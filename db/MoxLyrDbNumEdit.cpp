#include "db/MoxLyrDbNumEdit.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbPosEdit>();
    RegisterClass<TMoxDbIntEdit>();
    RegisterClass<TMoxDbPosFloatEdit>();
    RegisterClass<TMoxDbFloatEdit>();
    RegisterClass<TMoxDbPercentEdit>();
    RegisterClass<TMoxDbSciFloatEdit>();
    RegisterClass<TMoxDbIPEdit>();
    RegisterClass<TMoxDbHexEdit>();
    return true;
}();

// The field-type messages are read when raised: resource strings are
// globals of another unit.
const String& IntOnly() { return rsIntOnly; }
const String& FloatOnly() { return rsFloatOnly; }

// An address or hexadecimal number in an integer field: the bit pattern
// of a 32-bit field (a high address reads back from its negative integer),
// the unsigned number in a 64-bit one.
Cardinal ReadLongWord(const TField& Field) { return static_cast<Cardinal>(Field.GetAsVariant().AsInt64()); }

void WriteLongWord(TField& Field, Cardinal Value)
{
    if (Field.GetDataType() == ftLargeint)
        Field.SetAsVariant(Variant(static_cast<Int64>(Value)));
    else
        Field.SetAsInteger(static_cast<Integer>(Value));
}

}  // namespace

// ---------------------------------------------------------------- TMoxDbBaseNumericEdit

void TMoxDbBaseNumericEdit::KeyPress(char& Key) { FNumeric.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }

void TMoxDbBaseNumericEdit::KeyUp(Word& Key, TShiftState Shift)
{
    FNumeric.KeyUp(Key, [&] { inherited::KeyUp(Key, Shift); });
}

// ---------------------------------------------------------------- integer edits

TMoxDbPosEdit::TMoxDbPosEdit(TComponent* AOwner) : TMoxDbBaseNumericEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', {'0', '9'}, ThousandSeparator};
    DisplayText();
}

void TMoxDbPosEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbPosEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbPosEdit::DataChange(TObject*)
{
    // Through the variant, which holds an ftLargeint field's whole value.
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(),
              [this](const TField* field) { FNumeric.IntValue = field ? field->GetAsVariant().AsInt64() : 0; });
}

void TMoxDbPosEdit::UpdateData(TObject*)
{
    // A null flag means the field was cleared when the null was asked for;
    // writing the zero the value holds would replace that null. The whole
    // value goes to the field, which refuses what its type cannot hold.
    TField* field = GetField();
    if (field && !FCore.IsNull)
        field->SetAsVariant(Variant(FNumeric.IntValue));
}

void TMoxDbPosEdit::Convert2Value()
{
    // A typed number the bound field cannot hold is a conversion error, not
    // a value to cut to the field's size.
    FInteger.Convert([this](Int64 Value) {
        if (auto* field = dynamic_cast<const TIntegerField*>(GetField())) {
            try {
                field->CheckRange(Value);
            } catch (const EDatabaseError& e) {
                throw EConvertError(e.Message());
            }
        }
    });
}

TMoxDbIntEdit::TMoxDbIntEdit(TComponent* AOwner) : TMoxDbPosEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', '-', {'0', '9'}, ThousandSeparator};
}

// ---------------------------------------------------------------- float edits

TMoxDbPosFloatEdit::TMoxDbPosFloatEdit(TComponent* AOwner) : TMoxDbBaseNumericEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', {'0', '9'}, ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxDbPosFloatEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsFloatField, FloatOnly());
}

void TMoxDbPosFloatEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsFloatField, FloatOnly()); }

void TMoxDbPosFloatEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsFloatField, FloatOnly(),
              [this](const TField* field) { FNumeric.FloatValue = field ? field->GetAsFloat() : 0; });
}

void TMoxDbPosFloatEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FCore.IsNull)
        field->SetAsFloat(static_cast<double>(FNumeric.FloatValue));
}

TMoxDbFloatEdit::TMoxDbFloatEdit(TComponent* AOwner) : TMoxDbPosFloatEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', '-', {'0', '9'}, ThousandSeparator, DecimalSeparator};
}

// ---------------------------------------------------------------- TMoxDbPercentEdit

TMoxDbPercentEdit::TMoxDbPercentEdit(TComponent* AOwner) : TMoxDbBaseNumericEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'%', '+', '-', {'0', '9'}, ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxDbPercentEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsFloatField, FloatOnly());
}

void TMoxDbPercentEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsFloatField, FloatOnly()); }

void TMoxDbPercentEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsFloatField, FloatOnly(), [this](const TField* field) {
        FNumeric.FloatValue = field ? field->GetAsFloat() * FPercent.Factor() : 0;
    });
}

void TMoxDbPercentEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FCore.IsNull)
        field->SetAsFloat(static_cast<double>(FNumeric.FloatValue / FPercent.Factor()));
}

// ---------------------------------------------------------------- TMoxDbSciFloatEdit

TMoxDbSciFloatEdit::TMoxDbSciFloatEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', '-', {'0', '9'}, 'E', 'e', ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxDbSciFloatEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsFloatField, FloatOnly());
}

void TMoxDbSciFloatEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsFloatField, FloatOnly()); }

void TMoxDbSciFloatEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsFloatField, FloatOnly(),
              [this](const TField* field) { FSci.FloatValue = field ? field->GetAsFloat() : 0; });
}

void TMoxDbSciFloatEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FCore.IsNull)
        field->SetAsFloat(static_cast<double>(FSci.FloatValue));
}

// ---------------------------------------------------------------- TMoxDbIPEdit

TMoxDbIPEdit::TMoxDbIPEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'.', {'0', '9'}};
    DisplayText();
}

void TMoxDbIPEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbIPEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbIPEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(),
              [this](const TField* field) { FIP.Value = field ? ReadLongWord(*field) : 0; });
}

void TMoxDbIPEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FCore.IsNull)
        WriteLongWord(*field, FIP.Value);
}

// ---------------------------------------------------------------- TMoxDbHexEdit

TMoxDbHexEdit::TMoxDbHexEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{{'0', '9'}, {'A', 'F'}, {'a', 'f'}};
    FTyped.SetMaxLength(TMoxHexEngine::DefaultMaxLength);
    DisplayText();
}

void TMoxDbHexEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbHexEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbHexEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(),
              [this](const TField* field) { FHex.Value = field ? ReadLongWord(*field) : 0; });
}

void TMoxDbHexEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FCore.IsNull)
        WriteLongWord(*field, FHex.Value);
}

}  // namespace moxlyr
