// The IDE 6 designer interfaces (unit DesignIntf of package designide60):
// the property attributes, the designer interface editors are given, the
// class references of editor classes, and the registration routines.
// The editor classes themselves are in DesignEditors.h.
//
// IDE 5 declares the same routines in DsgnIntf.h; the two differ where the
// IDE versions do: IDE 6 hands editors an IDesigner with the design's Root
// (a form, data module or frame), and its attribute set has twelve members.
#pragma once

#include "vcl/design/Designer.h"

namespace vcl::ide6 {

constexpr int32_t DesignerVersion = 6;

using design::TGetStrProc;
using design::TPropertyAttribute;
using design::TPropertyAttributes;
using design::paAutoUpdate;
using design::paDialog;
using design::paFullWidthName;
using design::paMultiSelect;
using design::paNotNestable;
using design::paReadOnly;
using design::paRevertable;
using design::paSortList;
using design::paSubProperties;
using design::paValueList;
using design::paVCL;
using design::paVolatileSubProperties;

// The designer of the form being edited, as IDE 6 hands it to editors.
class IDesigner : public design::TDesignerInterface {
public:
    using TDesignerInterface::TDesignerInterface;
    // The component being designed: a form, a data module or a frame.
    TComponent* GetRoot() const { return GetFormDesigner().GetRoot(); }
};

// IDE 6 reaches a property editor through the IProperty interface (and
// counts references to it); here the inspector holds each editor for one
// inspection and frees it, which the package cannot tell apart.
using IProperty = design::TPropertyEditorBase;
using TBasePropertyEditor = design::TPropertyEditorBase;

using TPropertyEditorClass = const design::TPropertyEditorClassRef*;
using TComponentEditorClass = const design::TComponentEditorClassRef*;

// The class reference of an editor class: PropertyEditorClass<TMyProperty>()
// where Delphi code names the class itself.
template <class E>
TPropertyEditorClass PropertyEditorClass()
{
    return design::PropertyEditorClassOf<E, IDesigner>(DesignerVersion);
}

template <class E>
TComponentEditorClass ComponentEditorClass()
{
    return design::ComponentEditorClassOf<E, IDesigner>(DesignerVersion);
}

// PropertyType nullptr is ignored; ComponentClass nullptr means any
// component, an empty PropertyName any property of the type. The IDE's rule
// picks among the registrations (design::FindPropertyEditor).
void RegisterPropertyEditor(const TypInfo::TTypeInfo* PropertyType, const TypInfo::TClassInfo* ComponentClass,
                            const String& PropertyName, TPropertyEditorClass EditorClass);
// Serves ComponentClass and its descendants that have no closer
// registration.
void RegisterComponentEditor(const TypInfo::TClassInfo* ComponentClass, TComponentEditorClass EditorClass);

}  // namespace vcl::ide6
