// A downstream program: builds a component tree, reads a locale setting, and
// streams a component class of its own through a form text.
#include "vcl/Classes.h"
#include "vcl/Streaming.h"
#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

#include <cstdio>

namespace {

class TGauge : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    static constexpr int32_t DefaultLevel = 3;

    explicit TGauge(vcl::TComponent* owner) : vcl::TComponent(owner) {}
    int32_t GetLevel() const { return FLevel; }
    void SetLevel(int32_t value) { FLevel = value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TGauge>& c)
    {
        c.Property("Level", &TGauge::GetLevel, &TGauge::SetLevel, DefaultLevel);
    }

private:
    int32_t FLevel = DefaultLevel;
};

}  // namespace

int main()
{
    vcl::Owned<vcl::TComponent> root(new vcl::TComponent(nullptr));
    auto* child = new vcl::TComponent(root.get());
    child->SetName("Child");
    std::printf("%s owns %d component(s); decimal separator '%c'\n",
        root->ClassName().c_str(), root->GetComponentCount(), vcl::DecimalSeparator);
    if (root->GetComponentCount() != 1)
        return 1;

    vcl::RegisterClass<TGauge>();
    vcl::Owned<vcl::TComponent> form(
        vcl::ReadComponentText("object Form: TComponent\n  object Gauge1: TGauge\n    Level = 7\n  end\nend\n", nullptr));
    auto* gauge = static_cast<TGauge*>(form->FindComponent("Gauge1"));
    const vcl::String text = vcl::WriteComponentText(form.get());
    std::printf("%s", text.c_str());
    return gauge && gauge->GetLevel() == 7 && text.find("Level = 7") != vcl::String::npos ? 0 : 1;
}
