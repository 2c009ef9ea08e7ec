// A downstream program: builds a component tree and reads a locale setting.
#include "vcl/Classes.h"
#include "vcl/SysUtils.h"

#include <cstdio>

int main()
{
    vcl::Owned<vcl::TComponent> root(new vcl::TComponent(nullptr));
    auto* child = new vcl::TComponent(root.get());
    child->SetName("Child");
    std::printf("%s owns %d component(s); decimal separator '%c'\n",
        root->ClassName().c_str(), root->GetComponentCount(), vcl::DecimalSeparator);
    return root->GetComponentCount() == 1 ? 0 : 1;
}
