#include "vcl/design/StandardEditors.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/Variants.h"

#include <string>

namespace vcl::design {

using TypInfo::PPropInfo;
using TypInfo::TTypeInfo;

namespace standard {

namespace {

[[noreturn]] void InvalidValue() { throw EPropertyError("Invalid property value"); }

template <class Read>
bool AllSame(TPropertyEditorBase& Editor, Read read)
{
    const auto first = read(0);
    for (int32_t i = 1; i < Editor.GetPropCount(); ++i)
        if (!(read(i) == first))
            return false;
    return true;
}

int32_t FloatPrecision(TypInfo::TFloatType Type)
{
    switch (Type) {
    case TypInfo::ftSingle: return 7;
    case TypInfo::ftDouble: return 15;
    default: return 18;  // Extended, Comp and Currency
    }
}

TComponent* RootOf(TFormDesigner& Designer) { return Designer.GetRoot(); }

// The root's prefix for its own handlers: its name without the trailing
// number ("Form1" gives "FormCreate").
String HandlerPrefix(TFormDesigner& Designer, TPersistent* Instance)
{
    auto* component = dynamic_cast<TComponent*>(Instance);
    String name = component ? component->GetName() : String();
    if (component == Designer.GetRoot())
        while (!name.empty() && name.back() >= '0' && name.back() <= '9')
            name.pop_back();
    return name;
}

}  // namespace

bool OrdinalAllEqual(TPropertyEditorBase& Editor)
{
    return AllSame(Editor, [&](int32_t i) { return Editor.GetOrdValueAt(i); });
}

String IntegerText(TPropertyEditorBase& Editor)
{
    const int64_t value = Editor.GetOrdValue();
    if (Editor.GetPropType()->OrdType == TypInfo::otULong)
        return std::to_string(static_cast<uint32_t>(value));
    return IntToStr(value);
}

void SetIntegerText(TPropertyEditorBase& Editor, const String& Value)
{
    const int64_t value = StrToInt64(Value);
    const TTypeInfo& type = *Editor.GetPropType();
    if (type.MinValue < type.MaxValue && (value < type.MinValue || value > type.MaxValue))
        throw EPropertyError("Value must be between " + IntToStr(type.MinValue) + " and " + IntToStr(type.MaxValue));
    Editor.SetOrdValue(value);
}

String CharText(TPropertyEditorBase& Editor)
{
    const auto c = static_cast<unsigned char>(Editor.GetOrdValue());
    if (c >= 33 && c <= 127)
        return String(1, static_cast<char>(c));
    return "#" + IntToStr(static_cast<Integer>(c));
}

void SetCharText(TPropertyEditorBase& Editor, const String& Value)
{
    int64_t code = 0;
    if (Value.size() == 1)
        code = static_cast<unsigned char>(Value[0]);
    else if (Value.size() > 1 && Value[0] == '#' && TryStrToInt64(Value.substr(1), code) && code >= 0 && code <= 255)
        ;
    else
        InvalidValue();
    Editor.SetOrdValue(code);
}

String EnumText(TPropertyEditorBase& Editor)
{
    return TypInfo::GetEnumProp(Editor.GetComponent(0), Editor.GetPropInfo());
}

void EnumValues(TPropertyEditorBase& Editor, const TGetStrProc& Proc)
{
    for (const String& name : Editor.GetPropType()->EnumNames)
        Proc(name);
}

void SetEnumText(TPropertyEditorBase& Editor, const String& Value)
{
    const auto& names = Editor.GetPropType()->EnumNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], Value)) {
            Editor.SetOrdValue(static_cast<int64_t>(i) + Editor.GetPropType()->MinValue);
            return;
        }
    InvalidValue();
}

String SetText(TPropertyEditorBase& Editor)
{
    return TypInfo::GetSetProp(Editor.GetComponent(0), Editor.GetPropInfo(), true);
}

void SetSetText(TPropertyEditorBase& Editor, const String& Value)
{
    const TTypeInfo* element = Editor.GetPropType()->CompType;
    String text = Trim(Value);
    if (!text.empty() && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    uint64_t bits = 0;
    size_t start = 0;
    while (element && start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const String name = Trim(text.substr(start, comma - start));
        start = comma + 1;
        if (name.empty())
            continue;
        size_t i = 0;
        while (i < element->EnumNames.size() && !SameText(element->EnumNames[i], name))
            ++i;
        if (i == element->EnumNames.size())
            throw EPropertyError("Invalid property element: " + name);
        bits |= uint64_t(1) << i;
    }
    Editor.SetOrdValue(static_cast<int64_t>(bits));
}

String FloatText(TPropertyEditorBase& Editor)
{
    return FloatToStrF(Editor.GetFloatValue(), ffGeneral, FloatPrecision(Editor.GetPropType()->FloatType), 0);
}

void SetFloatText(TPropertyEditorBase& Editor, const String& Value) { Editor.SetFloatValue(StrToFloat(Value)); }

bool FloatAllEqual(TPropertyEditorBase& Editor)
{
    return AllSame(Editor, [&](int32_t i) { return Editor.GetFloatValueAt(i); });
}

bool StringAllEqual(TPropertyEditorBase& Editor)
{
    return AllSame(Editor, [&](int32_t i) { return Editor.GetStrValueAt(i); });
}

String Int64Text(TPropertyEditorBase& Editor) { return IntToStr(Editor.GetInt64Value()); }

void SetInt64Text(TPropertyEditorBase& Editor, const String& Value) { Editor.SetInt64Value(StrToInt64(Value)); }

bool Int64AllEqual(TPropertyEditorBase& Editor)
{
    return AllSame(Editor, [&](int32_t i) { return Editor.GetInt64ValueAt(i); });
}

String ClassText(TPropertyEditorBase& Editor) { return "(" + Editor.GetPropType()->Name + ")"; }

String ComponentText(TPropertyEditorBase& Editor)
{
    auto* component = dynamic_cast<TComponent*>(TypInfo::GetObjectProp(Editor.GetComponent(0), Editor.GetPropInfo()));
    return component ? component->GetName() : String();
}

void ComponentValues(TPropertyEditorBase& Editor, TFormDesigner& Designer, const TGetStrProc& Proc)
{
    const TypInfo::TClassInfo* wanted = Editor.GetPropType()->ClassType();
    TComponent* root = RootOf(Designer);
    const auto offer = [&](TComponent* c) {
        const TypInfo::TClassInfo* info = TypInfo::ClassInfoOf(c);
        if (!c->GetName().empty() && info && (!wanted || info->InheritsFrom(wanted)))
            Proc(c->GetName());
    };
    offer(root);
    for (int32_t i = 0; i < root->GetComponentCount(); ++i)
        offer(root->GetComponents(i));
}

void SetComponentText(TPropertyEditorBase& Editor, TFormDesigner& Designer, const String& Value)
{
    TComponent* target = nullptr;
    if (!Trim(Value).empty()) {
        target = Designer.GetComponent(Trim(Value));
        const TypInfo::TClassInfo* wanted = Editor.GetPropType()->ClassType();
        const TypInfo::TClassInfo* info = target ? TypInfo::ClassInfoOf(target) : nullptr;
        if (!info || (wanted && !info->InheritsFrom(wanted)))
            InvalidValue();
    }
    Editor.WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetObjectProp(o, p, target); });
}

String MethodText(TPropertyEditorBase& Editor, TFormDesigner& Designer)
{
    const TMethod method = Editor.GetMethodValue();
    const TypInfo::TClassInfo* root = TypInfo::ClassInfoOf(RootOf(Designer));
    return root ? root->MethodName(RootOf(Designer), method) : String();
}

void MethodValues(TFormDesigner& Designer, const TGetStrProc& Proc)
{
    if (const TypInfo::TClassInfo* root = TypInfo::ClassInfoOf(RootOf(Designer)))
        for (const TypInfo::TMethodInfo* m : root->GetMethods())
            Proc(m->GetName());
}

void SetMethodText(TPropertyEditorBase& Editor, TFormDesigner& Designer, const String& Value)
{
    const String name = Trim(Value);
    Editor.WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::BindMethodProp(o, p, RootOf(Designer), name); });
}

void EditMethod(TPropertyEditorBase& Editor, TFormDesigner& Designer)
{
    String name = MethodText(Editor, Designer);
    if (name.empty()) {
        const String event = Editor.GetName();
        name = HandlerPrefix(Designer, Editor.GetComponent(0))
            + (event.size() > 2 && SameText(event.substr(0, 2), "On") ? event.substr(2) : event);
        Designer.CreateMethod(name);
        // Only a method the form publishes can be bound; the name of one the
        // designer merely created is shown, as the code editor would.
        if (!TypInfo::FindMethod(RootOf(Designer), name).IsEmpty())
            SetMethodText(Editor, Designer, name);
    }
    Designer.ShowMethod(name);
}

String VariantText(TPropertyEditorBase& Editor) { return VarToStr(Editor.GetVarValue()); }

void SetVariantText(TPropertyEditorBase& Editor, const String& Value) { Editor.SetVarValue(Variant(Value)); }

}  // namespace standard

const TPropertyEditorClassRef* StandardEditorFor(const TStandardEditorClasses& Classes, const TTypeInfo& Type)
{
    const TPropertyEditorClassRef* chosen = nullptr;
    switch (Type.Kind) {
    case TypInfo::tkInteger: chosen = Classes.Integer; break;
    case TypInfo::tkChar: chosen = Classes.Char; break;
    case TypInfo::tkEnumeration:
        chosen = Type.EnumNames == TypInfo::BooleanType().EnumNames && Classes.Bool ? Classes.Bool : Classes.Enum;
        break;
    case TypInfo::tkSet: chosen = Classes.Set; break;
    case TypInfo::tkFloat: chosen = Classes.Float; break;
    case TypInfo::tkString:
    case TypInfo::tkLString:
    case TypInfo::tkWString: chosen = Classes.String; break;
    case TypInfo::tkInt64: chosen = Classes.Int64; break;
    case TypInfo::tkClass:
        chosen = Type.ClassType() && Type.ClassType()->GetIsComponent() ? Classes.Component : Classes.Class;
        break;
    case TypInfo::tkMethod: chosen = Classes.Method; break;
    case TypInfo::tkVariant: chosen = Classes.Variant; break;
    default: break;
    }
    return chosen ? chosen : Classes.Base;
}

void RegisterStandardDesignerVersion(int32_t Version, const TStandardEditorClasses& Classes,
                                     const TComponentEditorClassRef* DefaultComponentEditor)
{
    RegisterDesignerVersion({Version,
                             [Classes](const TTypeInfo& Type) { return StandardEditorFor(Classes, Type); },
                             [DefaultComponentEditor] { return DefaultComponentEditor; }});
}

}  // namespace vcl::design
