#include "sibling/MoxFractEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxFractEdit>();
    RegisterClass<TMoxFractionEdit>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TMoxFractEdit

TMoxFractEdit::TMoxFractEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner) { DisplayText(); }

void TMoxFractEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxFractEdit>& c)
{
    PublishFractionEngine(c);
    // Last, so that a form file sets it once the settings that shape it are
    // read.
    c.Property("Value", &TMoxFractEdit::GetValue, &TMoxFractEdit::SetValue, Extended(0));
}

// ---------------------------------------------------------------- TMoxFractionEdit

TMoxFractionEdit::TMoxFractionEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner)
{
    // A typed decimal is taken as the fraction it is: never the value it
    // only rounds, and within an extended's digits.
    FFraction.SetFullAccuracy(false);
    FFraction.SetDecimalsFract(DefaultDecimalsFract);
    DisplayText();
}

void TMoxFractionEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxFractionEdit>& c)
{
    c.Property("BlankWhenZero", &TMoxFractionEdit::GetBlankWhenZero, &TMoxFractionEdit::SetBlankWhenZero,
               TMoxFractionEngine::DefaultBlankWhenZero);
    PublishFractionBounds(c);
    PublishFractionColors(c);
    c.Property("Expression", &TMoxFractionEdit::GetExpression, &TMoxFractionEdit::SetExpression, String("0"));
}

}  // namespace moxlyr
