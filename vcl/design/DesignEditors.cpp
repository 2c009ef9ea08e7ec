#include "vcl/design/DesignEditors.h"

namespace vcl::ide6 {

void TDefaultEditor::Edit()
{
    design::TDefaultEventSearch search;
    const ScopedValue current(FSearch, &search);
    search.Run(GetComponent(), GetFormDesigner(),
               [this](design::TPropertyEditorBase& Prop, bool& Continue) { EditProperty(Prop, Continue); });
}

void TDefaultEditor::EditProperty(IProperty& Prop, bool& Continue)
{
    if (FSearch)
        FSearch->Consider(Prop, Continue);
}

namespace {

const bool kRegistered = [] {
    design::TStandardEditorClasses classes;
    classes.Base = PropertyEditorClass<TPropertyEditor>();
    classes.Integer = PropertyEditorClass<TIntegerProperty>();
    classes.Char = PropertyEditorClass<TCharProperty>();
    classes.Enum = PropertyEditorClass<TEnumProperty>();
    classes.Bool = PropertyEditorClass<TBoolProperty>();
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

}  // namespace vcl::ide6
