// A downstream program: builds a component tree, reads a locale setting,
// streams a component class of its own through a form text, and uses one
// header of each platform layer (Win32, controls, data access).
#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/data/MemDS.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/win32/WinApi.h"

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
    if (!gauge || gauge->GetLevel() != 7 || text.find("Level = 7") == vcl::String::npos)
        return 1;

    // A field of an in-memory dataset shown in an edit on a form.
    vcl::Owned<vcl::TMemDataSet> data(new vcl::TMemDataSet(nullptr));
    data->GetFieldDefs()->Add("Name", vcl::ftString, 20);
    data->Open();
    data->Append();
    data->FieldByName("Name")->SetAsString("Ann");
    data->Post();
    vcl::Owned<vcl::TForm> window(new vcl::TForm(nullptr));
    auto* edit = new vcl::TEdit(window.get());
    edit->SetParent(window.get());
    edit->SetText(data->FieldByName("Name")->GetAsString());
    std::printf("edit shows \"%s\" in window %s\n", edit->GetText().c_str(),
        vcl::IsWindow(edit->GetHandle()) ? "made" : "missing");
    return edit->GetText() == "Ann" && vcl::IsWindow(edit->GetHandle()) ? 0 : 1;
}
