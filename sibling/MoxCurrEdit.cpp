#include "sibling/MoxCurrEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxBaseCurrEdit>();
    RegisterClass<TMoxCurrEdit>();
    RegisterClass<TMoxLongCurrEdit>();
    RegisterClass<TMoxCurrencyEdit>();
    return true;
}();

// Value comes after the settings that shape its display.
template <class T, class V>
void PublishCurrencyValue(TypInfo::ClassBuilder<T>& c)
{
    PublishCurrencyDecimals(c);
    c.Property("Value", &T::GetValue, &T::SetValue, V());
}

}  // namespace

TMoxBaseCurrEdit::TMoxBaseCurrEdit(TComponent* AOwner, TFixedKind Kind, Byte MaxDecimals)
    : TMoxBaseEdit(AOwner), FCurrency(*this, *this, FCore, FTyped, Kind, MaxDecimals)
{
    DisplayText();
}

void TMoxBaseCurrEdit::KeyPress(char& Key) { FCurrency.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }

void TMoxBaseCurrEdit::KeyUp(Word& Key, TShiftState Shift)
{
    FCurrency.KeyUp(Key, [&] { inherited::KeyUp(Key, Shift); });
}

void TMoxCurrEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCurrEdit>& c)
{
    PublishCurrencyValue<TMoxCurrEdit, TMoxCurrency>(c);
}

void TMoxLongCurrEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxLongCurrEdit>& c)
{
    PublishCurrencyValue<TMoxLongCurrEdit, TMoxLongCurrency>(c);
}

void TMoxCurrencyEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCurrencyEdit>& c)
{
    PublishCurrencyValue<TMoxCurrencyEdit, Currency>(c);
}

}  // namespace moxlyr
