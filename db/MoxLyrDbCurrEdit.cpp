#include "db/MoxLyrDbCurrEdit.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbBaseCurrEdit>();
    RegisterClass<TMoxDbCurrEdit>();
    RegisterClass<TMoxDbCurrencyEdit>();
    return true;
}();

// The field-type messages are read when raised: resource strings are
// globals of another unit.
const String& IntOnly32() { return rs32IntOnly; }
const String& CurrencyOnly() { return rsCurrencyOnly; }

}  // namespace

// ---------------------------------------------------------------- TMoxDbBaseCurrEdit

TMoxDbBaseCurrEdit::TMoxDbBaseCurrEdit(TComponent* AOwner, TFixedKind Kind, Byte MaxDecimals)
    : TMoxDbBaseEdit(AOwner), FCurrency(*this, *this, FCore, FTyped, Kind, MaxDecimals)
{
    DisplayText();
}

void TMoxDbBaseCurrEdit::KeyPress(char& Key) { FCurrency.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }

void TMoxDbBaseCurrEdit::KeyUp(Word& Key, TShiftState Shift)
{
    FCurrency.KeyUp(Key, [&] { inherited::KeyUp(Key, Shift); });
}

// ---------------------------------------------------------------- TMoxDbCurrEdit

TMoxDbCurrEdit::TMoxDbCurrEdit(TComponent* AOwner)
    : TMoxDbBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk32, TMoxCurrencyEngine::DefaultMaxDecimals)
{
}

TMoxCurrency TMoxDbCurrEdit::GetScaledCurrency() const
{
    return TMoxCurrency::FromScaled(static_cast<Integer>(FCurrency.GetScaledFixed()));
}

void TMoxDbCurrEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsMoxCurrencyField, IntOnly32());
}

void TMoxDbCurrEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsMoxCurrencyField, IntOnly32()); }

void TMoxDbCurrEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsMoxCurrencyField, IntOnly32(),
              [this](const TField* field) { FCurrency.LoadFixed(field ? field->GetAsInteger() : 0); });
}

void TMoxDbCurrEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FCore.IsNull)
        field->SetAsInteger(static_cast<Integer>(FCurrency.GetFixed()));
}

// ---------------------------------------------------------------- TMoxDbCurrencyEdit

TMoxDbCurrencyEdit::TMoxDbCurrencyEdit(TComponent* AOwner)
    : TMoxDbBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk64, TMoxCurrencyEngine::MaxFixedDecimals)
{
}

void TMoxDbCurrencyEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsCurrencyField, CurrencyOnly());
}

void TMoxDbCurrencyEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsCurrencyField, CurrencyOnly()); }

void TMoxDbCurrencyEdit::DataChange(TObject*)
{
    // Through the VCL Currency, exact, unless the amount is a float.
    ReadField(&TMoxDbBaseEdit::IsCurrencyField, CurrencyOnly(), [this](const TField* field) {
        if (!field)
            FCurrency.LoadFixed(0);
        else if (FCurrency.GetUseFloat())
            FCurrency.LoadAmount(field->GetAsFloat());
        else
            FCurrency.LoadFixed(field->GetAsCurrency().Scaled());
    });
}

void TMoxDbCurrencyEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (!field || FCore.IsNull)
        return;
    if (FCurrency.GetUseFloat())
        field->SetAsFloat(static_cast<double>(FCurrency.GetAmount()));
    else
        field->SetAsCurrency(Currency::FromScaled(FCurrency.GetFixed()));
}

}  // namespace moxlyr
