// The standard property editors of the IDE (TIntegerProperty,
// TFloatProperty, TStringProperty, ...), told once for both IDE versions.
// Each is a small layer over its base class, so that each version's header
// can declare its own class with the IDE's own ancestry:
//     class TIntegerProperty : public design::IntegerPropertyOf<TOrdinalProperty> { ... };
// The behaviour lives in the functions of namespace `standard`.
#pragma once

#include "vcl/design/Designer.h"

namespace vcl::design {

namespace standard {
bool OrdinalAllEqual(TPropertyEditorBase& Editor);
String IntegerText(TPropertyEditorBase& Editor);
void SetIntegerText(TPropertyEditorBase& Editor, const String& Value);
String CharText(TPropertyEditorBase& Editor);
void SetCharText(TPropertyEditorBase& Editor, const String& Value);
String EnumText(TPropertyEditorBase& Editor);
void EnumValues(TPropertyEditorBase& Editor, const TGetStrProc& Proc);
void SetEnumText(TPropertyEditorBase& Editor, const String& Value);
String SetText(TPropertyEditorBase& Editor);
void SetSetText(TPropertyEditorBase& Editor, const String& Value);
String FloatText(TPropertyEditorBase& Editor);
void SetFloatText(TPropertyEditorBase& Editor, const String& Value);
bool FloatAllEqual(TPropertyEditorBase& Editor);
bool StringAllEqual(TPropertyEditorBase& Editor);
String Int64Text(TPropertyEditorBase& Editor);
void SetInt64Text(TPropertyEditorBase& Editor, const String& Value);
bool Int64AllEqual(TPropertyEditorBase& Editor);
String ClassText(TPropertyEditorBase& Editor);
String ComponentText(TPropertyEditorBase& Editor);
void ComponentValues(TPropertyEditorBase& Editor, TFormDesigner& Designer, const TGetStrProc& Proc);
void SetComponentText(TPropertyEditorBase& Editor, TFormDesigner& Designer, const String& Value);
String MethodText(TPropertyEditorBase& Editor, TFormDesigner& Designer);
void MethodValues(TFormDesigner& Designer, const TGetStrProc& Proc);
void SetMethodText(TPropertyEditorBase& Editor, TFormDesigner& Designer, const String& Value);
void EditMethod(TPropertyEditorBase& Editor, TFormDesigner& Designer);
String VariantText(TPropertyEditorBase& Editor);
void SetVariantText(TPropertyEditorBase& Editor, const String& Value);
}  // namespace standard

// Compares ordinal values; edit limit 63.
template <class Base>
class OrdinalPropertyOf : public Base {
public:
    using Base::Base;
    bool AllEqual() override { return standard::OrdinalAllEqual(*this); }
    int32_t GetEditLimit() override { return 63; }
};

// IntToStr (unsigned for a Cardinal); SetValue takes StrToInt64's syntax and
// raises EPropertyError "Value must be between %d and %d" outside the type.
template <class Base>
class IntegerPropertyOf : public Base {
public:
    using Base::Base;
    String GetValue() override { return standard::IntegerText(*this); }
    void SetValue(const String& Value) override { standard::SetIntegerText(*this, Value); }
};

// A printable character as itself, any other as #n; SetValue takes either.
template <class Base>
class CharPropertyOf : public Base {
public:
    using Base::Base;
    String GetValue() override { return standard::CharText(*this); }
    void SetValue(const String& Value) override { standard::SetCharText(*this, Value); }
};

// The value's name; a sorted list of the names; SetValue takes a name
// (ignoring case) or raises EPropertyError "Invalid property value".
template <class Base>
class EnumPropertyOf : public Base {
public:
    using Base::Base;
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paValueList, paSortList, paRevertable}; }
    String GetValue() override { return standard::EnumText(*this); }
    void GetValues(const TGetStrProc& Proc) override { standard::EnumValues(*this, Proc); }
    void SetValue(const String& Value) override { standard::SetEnumText(*this, Value); }
};

// "[a,b]", expandable and read-only in the inspector. SetValue takes the
// same text, so that a script can set a set without the sub-properties.
template <class Base>
class SetPropertyOf : public Base {
public:
    using Base::Base;
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paSubProperties, paReadOnly, paRevertable}; }
    String GetValue() override { return standard::SetText(*this); }
    void SetValue(const String& Value) override { standard::SetSetText(*this, Value); }
};

// FloatToStrF(value, ffGeneral, precision of the float type, 0) with the
// locale's decimal separator; SetValue is StrToFloat.
template <class Base>
class FloatPropertyOf : public Base {
public:
    using Base::Base;
    bool AllEqual() override { return standard::FloatAllEqual(*this); }
    String GetValue() override { return standard::FloatText(*this); }
    void SetValue(const String& Value) override { standard::SetFloatText(*this, Value); }
};

// The text as it is; AllEqual compares case-sensitively.
template <class Base>
class StringPropertyOf : public Base {
public:
    using Base::Base;
    bool AllEqual() override { return standard::StringAllEqual(*this); }
    int32_t GetEditLimit() override { return 255; }
    String GetValue() override { return this->GetStrValue(); }
    void SetValue(const String& Value) override { this->SetStrValue(Value); }
};

template <class Base>
class Int64PropertyOf : public Base {
public:
    using Base::Base;
    bool AllEqual() override { return standard::Int64AllEqual(*this); }
    int32_t GetEditLimit() override { return 63; }
    String GetValue() override { return standard::Int64Text(*this); }
    void SetValue(const String& Value) override { standard::SetInt64Text(*this, Value); }
};

// A sub-object: "(TFont)", expandable, read-only.
template <class Base>
class ClassPropertyOf : public Base {
public:
    using Base::Base;
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paSubProperties, paReadOnly}; }
    String GetValue() override { return standard::ClassText(*this); }
};

// A reference to another component of the form, by name: the list holds
// the form's components of the property's class; '' clears it.
template <class Base>
class ComponentPropertyOf : public Base {
public:
    using Base::Base;
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paValueList, paSortList, paRevertable}; }
    String GetValue() override { return standard::ComponentText(*this); }
    void GetValues(const TGetStrProc& Proc) override { standard::ComponentValues(*this, this->GetFormDesigner(), Proc); }
    void SetValue(const String& Value) override { standard::SetComponentText(*this, this->GetFormDesigner(), Value); }
};

// An event, by the name of the form's method it is bound to. Edit creates
// the handler (component name and event name without "On") and shows it.
template <class Base>
class MethodPropertyOf : public Base {
public:
    using Base::Base;
    TPropertyAttributes GetAttributes() override { return {paMultiSelect, paValueList, paSortList, paRevertable}; }
    void Edit() override { standard::EditMethod(*this, this->GetFormDesigner()); }
    String GetValue() override { return standard::MethodText(*this, this->GetFormDesigner()); }
    void GetValues(const TGetStrProc& Proc) override { standard::MethodValues(this->GetFormDesigner(), Proc); }
    void SetValue(const String& Value) override { standard::SetMethodText(*this, this->GetFormDesigner(), Value); }
};

template <class Base>
class VariantPropertyOf : public Base {
public:
    using Base::Base;
    String GetValue() override { return standard::VariantText(*this); }
    void SetValue(const String& Value) override { standard::SetVariantText(*this, Value); }
};

// The editor of a property no registration matches, by its type's kind, as
// both IDE versions choose it.
struct TStandardEditorClasses {
    const TPropertyEditorClassRef* Base = nullptr;
    const TPropertyEditorClassRef* Integer = nullptr;
    const TPropertyEditorClassRef* Char = nullptr;
    const TPropertyEditorClassRef* Enum = nullptr;
    const TPropertyEditorClassRef* Bool = nullptr;
    const TPropertyEditorClassRef* Set = nullptr;
    const TPropertyEditorClassRef* Float = nullptr;
    const TPropertyEditorClassRef* String = nullptr;
    const TPropertyEditorClassRef* Int64 = nullptr;
    const TPropertyEditorClassRef* Class = nullptr;
    const TPropertyEditorClassRef* Component = nullptr;
    const TPropertyEditorClassRef* Method = nullptr;
    const TPropertyEditorClassRef* Variant = nullptr;
};
const TPropertyEditorClassRef* StandardEditorFor(const TStandardEditorClasses& Classes, const TypInfo::TTypeInfo& Type);

// Makes a version's layer known to the designer: its standard editors and
// its default component editor.
void RegisterStandardDesignerVersion(int32_t Version, const TStandardEditorClasses& Classes,
                                     const TComponentEditorClassRef* DefaultComponentEditor);

}  // namespace vcl::design
