#include "sibling/MoxComplexEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxComplexEdit>();
    return true;
}();

}  // namespace

TMoxComplexEdit::TMoxComplexEdit(TComponent* AOwner) : TMoxCustomPanel(AOwner), TMoxComplexCore(static_cast<TMoxCustomPanel&>(*this))
{
    AutoInitialize([this]() -> TMoxComplexPart& { return *(FFirstEdit = new TPart(this)); },
                   [this]() -> TMoxComplexPart& { return *(FSecondEdit = new TPart(this)); });
}

void TMoxComplexEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxComplexEdit>& c)
{
    PublishComplexHead(c);
    PublishComplexRest(c);
    // The value is the plain panel's own, so its form file keeps it; last,
    // so that the display form is read first.
    c.Property("RealPortion", &TMoxComplexEdit::GetRealPortion, &TMoxComplexEdit::SetRealPortion, Extended(0));
    c.Property("ImaginaryPortion", &TMoxComplexEdit::GetImaginaryPortion, &TMoxComplexEdit::SetImaginaryPortion,
               Extended(0));
}

void TMoxComplexEdit::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TMoxComplexEdit::BeforeDestruction()
{
    DetachParts();
    inherited::BeforeDestruction();
}

void TMoxComplexEdit::Loaded()
{
    inherited::Loaded();
    Resize();
}

void TMoxComplexEdit::Resize()
{
    Layout();
    inherited::Resize();
}

}  // namespace moxlyr
