#include "sibling/MoxNumEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxPosEdit>();
    RegisterClass<TMoxIntEdit>();
    RegisterClass<TMoxPosFloatEdit>();
    RegisterClass<TMoxFloatEdit>();
    RegisterClass<TMoxPercentEdit>();
    RegisterClass<TMoxSciFloatEdit>();
    RegisterClass<TMoxIPEdit>();
    RegisterClass<TMoxHexEdit>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TMoxBaseNumericEdit

void TMoxBaseNumericEdit::KeyPress(char& Key) { FNumeric.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }

void TMoxBaseNumericEdit::KeyUp(Word& Key, TShiftState Shift)
{
    FNumeric.KeyUp(Key, [&] { inherited::KeyUp(Key, Shift); });
}

// ---------------------------------------------------------------- integer edits

TMoxPosEdit::TMoxPosEdit(TComponent* AOwner) : TMoxBaseNumericEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', {'0', '9'}, ThousandSeparator};
    DisplayText();
}

void TMoxPosEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxPosEdit>& c)
{
    PublishIntegerEngine(c);
    c.Property("Value", &TMoxPosEdit::GetValue, &TMoxPosEdit::SetValue, Int64(0));
}

TMoxIntEdit::TMoxIntEdit(TComponent* AOwner) : TMoxPosEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', '-', {'0', '9'}, ThousandSeparator};
}

// ---------------------------------------------------------------- float edits

TMoxPosFloatEdit::TMoxPosFloatEdit(TComponent* AOwner) : TMoxBaseNumericEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', {'0', '9'}, ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxPosFloatEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxPosFloatEdit>& c)
{
    PublishFloatEngine(c);
    c.Property("Value", &TMoxPosFloatEdit::GetValue, &TMoxPosFloatEdit::SetValue, Extended(0));
}

TMoxFloatEdit::TMoxFloatEdit(TComponent* AOwner) : TMoxPosFloatEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', '-', {'0', '9'}, ThousandSeparator, DecimalSeparator};
}

// ---------------------------------------------------------------- TMoxPercentEdit

TMoxPercentEdit::TMoxPercentEdit(TComponent* AOwner) : TMoxBaseNumericEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'%', '+', '-', {'0', '9'}, ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxPercentEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxPercentEdit>& c)
{
    PublishPercentEngine(c);
    c.Property("Value", &TMoxPercentEdit::GetValue, &TMoxPercentEdit::SetValue, Extended(0));
}

// ---------------------------------------------------------------- TMoxSciFloatEdit

TMoxSciFloatEdit::TMoxSciFloatEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'+', '-', {'0', '9'}, 'E', 'e', ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxSciFloatEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxSciFloatEdit>& c)
{
    PublishSciFloatEngine(c);
    c.Property("Value", &TMoxSciFloatEdit::GetValue, &TMoxSciFloatEdit::SetValue, Extended(0));
}

// ---------------------------------------------------------------- TMoxIPEdit

TMoxIPEdit::TMoxIPEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{'.', {'0', '9'}};
    DisplayText();
}

void TMoxIPEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxIPEdit>& c)
{
    PublishIPEngine(c);
    c.Property("Value", &TMoxIPEdit::GetValue, &TMoxIPEdit::SetValue, Cardinal(0));
}

// ---------------------------------------------------------------- TMoxHexEdit

TMoxHexEdit::TMoxHexEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner)
{
    FCore.ValidChars = TSysCharSet{{'0', '9'}, {'A', 'F'}, {'a', 'f'}};
    FTyped.SetMaxLength(TMoxHexEngine::DefaultMaxLength);
    DisplayText();
}

}  // namespace moxlyr
