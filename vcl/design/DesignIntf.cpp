#include "vcl/design/DesignIntf.h"

namespace vcl::ide6 {

void RegisterPropertyEditor(const TypInfo::TTypeInfo* PropertyType, const TypInfo::TClassInfo* ComponentClass,
                            const String& PropertyName, TPropertyEditorClass EditorClass)
{
    design::AddPropertyEditor(PropertyType, ComponentClass, PropertyName, EditorClass);
}

void RegisterComponentEditor(const TypInfo::TClassInfo* ComponentClass, TComponentEditorClass EditorClass)
{
    design::AddComponentEditor(ComponentClass, EditorClass);
}

}  // namespace vcl::ide6
