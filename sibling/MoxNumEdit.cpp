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

}  // namespace moxlyr
