// The IDE 6 editor classes (unit DesignEditors of package designide60): the
// property editor base, the standard property editors, the component editor
// base and TDefaultEditor. Their behaviour is the one both IDE versions
// share (Designer.h, StandardEditors.h); what is IDE 6's own is the designer
// interface they are made with and TDefaultEditor's EditProperty signature.
#pragma once

#include "vcl/design/DesignIntf.h"
#include "vcl/design/StandardEditors.h"

namespace vcl::ide6 {

class TPropertyEditor : public design::TPropertyEditorBase {
public:
    TPropertyEditor(const IDesigner& ADesigner, int32_t APropCount)
        : TPropertyEditorBase(ADesigner.GetFormDesigner(), APropCount)
    {
    }
    IDesigner GetDesigner() const { return IDesigner(GetFormDesigner()); }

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

// New in IDE 6; IDE 5 edits Booleans with TEnumProperty.
class TBoolProperty : public TEnumProperty {
public:
    using TEnumProperty::TEnumProperty;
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
    TComponentEditor(TComponent* AComponent, const IDesigner& ADesigner)
        : TComponentEditorBase(AComponent, ADesigner.GetFormDesigner())
    {
    }
    IDesigner GetDesigner() const { return IDesigner(GetFormDesigner()); }

protected:
    ~TComponentEditor() override = default;
};

// The editor of components nothing else is registered for. A double-click
// opens the best event's handler (OnCreate, OnChange, OnClick, else the
// first event); descendants change the choice in EditProperty.
class TDefaultEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    void Edit() override;

protected:
    ~TDefaultEditor() override = default;
    // Offered each event property; Continue false ends the search.
    virtual void EditProperty(IProperty& Prop, bool& Continue);

private:
    design::TDefaultEventSearch* FSearch = nullptr;
};

}  // namespace vcl::ide6
