#include "vcl/design/DsgnIntf.h"

namespace vcl::ide5 {

void RegisterPropertyEditor(const TypInfo::TTypeInfo* PropertyType, const TypInfo::TClassInfo* ComponentClass,
                            const String& PropertyName, TPropertyEditorClass EditorClass)
{
    design::AddPropertyEditor(PropertyType, ComponentClass, PropertyName, EditorClass);
}

void RegisterComponentEditor(const TypInfo::TClassInfo* ComponentClass, TComponentEditorClass EditorClass)
{
    design::AddComponentEditor(ComponentClass, EditorClass);
}

void TDefaultEditor::Edit()
{
    design::TDefaultEventSearch search;
    const ScopedValue current(FSearch, &search);
    search.Run(GetComponent(), GetFormDesigner(), [this](design::TPropertyEditorBase& Prop, bool& Continue) {
        bool freeEditor = true;
        if (auto* editor = dynamic_cast<TPropertyEditor*>(&Prop))
            EditProperty(editor, Continue, freeEditor);
    });
}

void TDefaultEditor::EditProperty(TPropertyEditor* PropertyEditor, bool& Continue, bool& FreeEditor)
{
    if (FSearch) {
        FSearch->Consider(*PropertyEditor, Continue);
        FreeEditor = false;
    }
}

namespace {

const bool kRegistered = [] {
    design::TStandardEditorClasses classes;
    classes.Base = PropertyEditorClass<TPropertyEditor>();
    classes.Integer = PropertyEditorClass<TIntegerProperty>();
    classes.Char = PropertyEditorClass<TCharProperty>();
    classes.Enum = PropertyEditorClass<TEnumProperty>();
    classes.Set = PropertyEditorClass<TSetProperty>();
    classes.Float = PropertyEditorClass<TFloatProperty>();
    classes.String = PropertyEditorClass<TStringProperty>();
    classes.Int64 = PropertyEditorClass<TInt64Property>();
    classes.Class = PropertyEditorClass<TClassProperty>();
    classes.Component = PropertyEditorClass<TComponentProperty>();
    classes.Method = PropertyEditorClass<TMethodProperty>();
    classes.Variant = PropertyEditorClass<TVariantProperty>();
    design::RegisterStandardDesignerVersion(DesignerVersion, classes, ComponentEditorClass<TDefaultEditor>());
    return true;
}();

}  // namespace

}  // namespace vcl::ide5
