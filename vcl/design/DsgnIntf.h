// The IDE 5 designer interfaces (unit DsgnIntf, shipped inside package
// vcl50): the property attributes, the designer interface, the property and
// component editor classes and the registration routines, all in one unit.
//
// IDE 6 split this into DesignIntf.h and DesignEditors.h. The versions
// differ where the IDEs do: IDE 5 hands editors an IFormDesigner whose root
// is a Form (TFormDesigner is kept as its old name), its attribute set has
// eight members, it has no TBoolProperty (Booleans are enumerations), and
// TDefaultEditor.EditProperty also says whether to free the editor.
#pragma once

#include "vcl/controls/Forms.h"
#include "vcl/design/Designer.h"
#include "vcl/design/StandardEditors.h"

namespace vcl::ide5 {

constexpr int32_t DesignerVersion = 5;

using design::TGetStrProc;
using design::TPropertyAttribute;
using design::TPropertyAttributes;
using design::paAutoUpdate;
using design::paDialog;
using design::paMultiSelect;
using design::paReadOnly;
using design::paRevertable;
using design::paSortList;
using design::paSubProperties;
using design::paValueList;

// The designer of the form being edited, as IDE 5 hands it to editors.
class IFormDesigner : public design::TDesignerInterface {
public:
    using TDesignerInterface::TDesignerInterface;
    // The form being designed; nullptr when the root is no form.
    TCustomForm* GetForm() const { return dynamic_cast<TCustomForm*>(GetFormDesigner().GetRoot()); }
};
using TFormDesigner = IFormDesigner;

using TPropertyEditorClass = const design::TPropertyEditorClassRef*;
using TComponentEditorClass = const design::TComponentEditorClassRef*;

template <class E>
TPropertyEditorClass PropertyEditorClass()
{
    return design::PropertyEditorClassOf<E, IFormDesigner>(DesignerVersion);
}

template <class E>
TComponentEditorClass ComponentEditorClass()
{
    return design::ComponentEditorClassOf<E, IFormDesigner>(DesignerVersion);
}

// As in IDE 6 (DesignIntf.h).
void RegisterPropertyEditor(const TypInfo::TTypeInfo* PropertyType, const TypInfo::TClassInfo* ComponentClass,
                            const String& PropertyName, TPropertyEditorClass EditorClass);
void RegisterComponentEditor(const TypInfo::TClassInfo* ComponentClass, TComponentEditorClass EditorClass);

// Not reference counted: the object inspector frees it.
class TPropertyEditor : public design::TPropertyEditorBase {
public:
    TPropertyEditor(const IFormDesigner& ADesigner, int32_t APropCount)
        : TPropertyEditorBase(ADesigner.GetFormDesigner(), APropCount)
    {
    }
    IFormDesigner GetDesigner() const { return IFormDesigner(GetFormDesigner()); }

protected:
    ~TPropertyEditor() override = default;
};

class TOrdinalProperty : public design::OrdinalPropertyOf<TPropertyEditor> {
public:
    using OrdinalPropertyOf::OrdinalPropertyOf;
};

class TIntegerProperty : public design::IntegerPropertyOf<TOrdinalProperty> {
public:
    using IntegerPropertyOf::IntegerPropertyOf;
};

class TCharProperty : public design::CharPropertyOf<TOrdinalProperty> {
public:
    using CharPropertyOf::CharPropertyOf;
};

class TEnumProperty : public design::EnumPropertyOf<TOrdinalProperty> {
public:
    using EnumPropertyOf::EnumPropertyOf;
};

class TSetProperty : public design::SetPropertyOf<TOrdinalProperty> {
public:
    using SetPropertyOf::SetPropertyOf;
};

class TFloatProperty : public design::FloatPropertyOf<TPropertyEditor> {
public:
    using FloatPropertyOf::FloatPropertyOf;
};

class TStringProperty : public design::StringPropertyOf<TPropertyEditor> {
public:
    using StringPropertyOf::StringPropertyOf;
};

class TInt64Property : public design::Int64PropertyOf<TPropertyEditor> {
public:
    using Int64PropertyOf::Int64PropertyOf;
};

class TClassProperty : public design::ClassPropertyOf<TPropertyEditor> {
public:
    using ClassPropertyOf::ClassPropertyOf;
};

class TComponentProperty : public design::ComponentPropertyOf<TPropertyEditor> {
public:
    using ComponentPropertyOf::ComponentPropertyOf;
};

class TMethodProperty : public design::MethodPropertyOf<TPropertyEditor> {
public:
    using MethodPropertyOf::MethodPropertyOf;
};

class TVariantProperty : public design::VariantPropertyOf<TPropertyEditor> {
public:
    using VariantPropertyOf::VariantPropertyOf;
};

class TComponentEditor : public design::TComponentEditorBase {
public:
    TComponentEditor(TComponent* AComponent, const IFormDesigner& ADesigner)
        : TComponentEditorBase(AComponent, ADesigner.GetFormDesigner())
    {
    }
    IFormDesigner GetDesigner() const { return IFormDesigner(GetFormDesigner()); }

protected:
    ~TComponentEditor() override = default;
};

// As in IDE 6; EditProperty also receives FreeEditor, which IDE 5 editors
// clear to keep the editor they chose. Here the search owns every editor
// it offers until it ends, so the flag is accepted and not needed.
class TDefaultEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    void Edit() override;

protected:
    ~TDefaultEditor() override = default;
    virtual void EditProperty(TPropertyEditor* PropertyEditor, bool& Continue, bool& FreeEditor);

private:
    design::TDefaultEventSearch* FSearch = nullptr;
};

}  // namespace vcl::ide5
