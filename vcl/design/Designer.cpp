#include "vcl/design/Designer.h"

#include "vcl/controls/Controls.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace vcl::design {

using TypInfo::PPropInfo;
using TypInfo::TClassInfo;
using TypInfo::TTypeInfo;

namespace {

struct PaletteEntry {
    String Page;
    const TClassInfo* Class = nullptr;
    int32_t Group = 0;
};

struct PropertyRegistration {
    const TTypeInfo* Type = nullptr;
    const TClassInfo* Class = nullptr;
    String Name;
    const TPropertyEditorClassRef* Editor = nullptr;
    int32_t Group = 0;
};

struct ComponentRegistration {
    const TClassInfo* Class = nullptr;
    const TComponentEditorClassRef* Editor = nullptr;
    int32_t Group = 0;
};

// Registrations are kept oldest first; the lookups walk them newest first.
struct DesignState {
    int32_t NextGroup = 1;
    int32_t CurrentGroup = 0;
    std::vector<PaletteEntry> Palette;
    std::vector<PropertyRegistration> PropertyEditors;
    std::vector<ComponentRegistration> ComponentEditors;
    std::vector<TDesignerVersion> Versions;
};

DesignState& State()
{
    static DesignState state;
    return state;
}

// The designer is the IDE: while its library is loaded, RegisterComponents
// has somewhere to go.
const bool kPaletteInstalled = [] {
    RegisterComponentsProc = &AddPaletteComponents;
    return true;
}();

// ---------------------------------------------------------------- the property editor rule

enum class TypeMatch { None, Exact, Inherited };

TypeMatch MatchType(const PropertyRegistration& R, const TTypeInfo& PropType)
{
    if (R.Type == &PropType)
        return TypeMatch::Exact;
    if (R.Type->Kind == TypInfo::tkClass && PropType.Kind == TypInfo::tkClass && R.Type->ClassType()
        && PropType.ClassType() && PropType.ClassType()->InheritsFrom(R.Type->ClassType()))
        return TypeMatch::Inherited;
    return TypeMatch::None;
}

bool Matches(const PropertyRegistration& R, int32_t Version, const TClassInfo& ComponentClass, PPropInfo Prop)
{
    return R.Editor->DesignerVersion == Version && MatchType(R, *Prop->GetPropType()) != TypeMatch::None
        && (!R.Class || ComponentClass.InheritsFrom(R.Class)) && (R.Name.empty() || SameText(R.Name, Prop->GetName()));
}

// The IDE's "is P a better match than C" test. It is not a total order: an
// older registration that is more specific in any one respect wins.
bool IsBetter(const PropertyRegistration& P, const PropertyRegistration& C, const TTypeInfo& PropType)
{
    if (!C.Class && P.Class)
        return true;
    if (C.Name.empty() && !P.Name.empty())
        return true;
    if (MatchType(C, PropType) == TypeMatch::Inherited && MatchType(P, PropType) == TypeMatch::Exact)
        return true;
    if (P.Type->Kind == TypInfo::tkClass && C.Type->Kind == TypInfo::tkClass && P.Type != C.Type
        && P.Type->ClassType() && C.Type->ClassType() && P.Type->ClassType()->InheritsFrom(C.Type->ClassType()))
        return true;
    return P.Class && C.Class && P.Class != C.Class && P.Class->InheritsFrom(C.Class);
}

}  // namespace

// ---------------------------------------------------------------- groups

int32_t NewRegistrationGroup()
{
    DesignState& s = State();
    s.CurrentGroup = s.NextGroup++;
    return s.CurrentGroup;
}

int32_t GetCurrentGroup() { return State().CurrentGroup; }

void SetCurrentGroup(int32_t Group) { State().CurrentGroup = Group; }

void UnregisterGroup(int32_t Group)
{
    DesignState& s = State();
    const auto inGroup = [Group](const auto& r) { return r.Group == Group; };
    std::erase_if(s.Palette, inGroup);
    std::erase_if(s.PropertyEditors, inGroup);
    std::erase_if(s.ComponentEditors, inGroup);
}

// ---------------------------------------------------------------- palette

void AddPaletteComponents(const String& Page, const std::vector<const TClassInfo*>& Classes)
{
    DesignState& s = State();
    String spelling = Page;
    for (const PaletteEntry& e : s.Palette)
        if (SameText(e.Page, Page)) {
            spelling = e.Page;
            break;
        }
    for (const TClassInfo* c : Classes) {
        if (!c)
            throw EComponentError("Invalid component registration");
        vcl::RegisterClass(*c);
        const bool present = std::any_of(s.Palette.begin(), s.Palette.end(),
                                         [c](const PaletteEntry& e) { return e.Class == c; });
        if (!present)
            s.Palette.push_back({spelling, c, s.CurrentGroup});
    }
}

std::vector<TPalettePage> GetPalette()
{
    std::vector<TPalettePage> pages;
    for (const PaletteEntry& e : State().Palette) {
        auto page = std::find_if(pages.begin(), pages.end(), [&](const TPalettePage& p) { return p.Name == e.Page; });
        if (page == pages.end())
            page = pages.insert(pages.end(), TPalettePage{e.Page, {}});
        page->Classes.push_back(e.Class);
    }
    return pages;
}

const TClassInfo* FindPaletteClass(const String& ClassName)
{
    for (const PaletteEntry& e : State().Palette)
        if (SameText(e.Class->GetClassName(), ClassName))
            return e.Class;
    return nullptr;
}

// ---------------------------------------------------------------- editor registrations

void AddPropertyEditor(const TTypeInfo* PropertyType, const TClassInfo* ComponentClass, const String& PropertyName,
                       const TPropertyEditorClassRef* EditorClass)
{
    if (!PropertyType || !EditorClass)
        return;
    State().PropertyEditors.push_back({PropertyType, ComponentClass, PropertyName, EditorClass, State().CurrentGroup});
}

const TPropertyEditorClassRef* FindPropertyEditor(int32_t DesignerVersion, const TClassInfo& ComponentClass,
                                                  PPropInfo Prop)
{
    const auto& regs = State().PropertyEditors;
    const PropertyRegistration* best = nullptr;
    for (auto it = regs.rbegin(); it != regs.rend(); ++it) {
        if (!Matches(*it, DesignerVersion, ComponentClass, Prop))
            continue;
        if (!best || IsBetter(*it, *best, *Prop->GetPropType()))
            best = &*it;
    }
    return best ? best->Editor : nullptr;
}

void AddComponentEditor(const TClassInfo* ComponentClass, const TComponentEditorClassRef* EditorClass)
{
    if (!ComponentClass || !EditorClass)
        return;
    State().ComponentEditors.push_back({ComponentClass, EditorClass, State().CurrentGroup});
}

const TComponentEditorClassRef* FindComponentEditor(int32_t DesignerVersion, const TClassInfo& ComponentClass)
{
    const auto& regs = State().ComponentEditors;
    const ComponentRegistration* best = nullptr;
    for (auto it = regs.rbegin(); it != regs.rend(); ++it) {
        if (it->Editor->DesignerVersion != DesignerVersion || !ComponentClass.InheritsFrom(it->Class))
            continue;
        // An equal class never replaces, so the newest of equals stays.
        if (!best || (it->Class != best->Class && it->Class->InheritsFrom(best->Class)))
            best = &*it;
    }
    return best ? best->Editor : nullptr;
}

void RegisterDesignerVersion(TDesignerVersion Version)
{
    auto& versions = State().Versions;
    std::erase_if(versions, [&](const TDesignerVersion& v) { return v.Version == Version.Version; });
    versions.push_back(std::move(Version));
}

const TDesignerVersion* FindDesignerVersion(int32_t Version)
{
    for (const TDesignerVersion& v : State().Versions)
        if (v.Version == Version)
            return &v;
    return nullptr;
}

// ---------------------------------------------------------------- TFormDesigner

TFormDesigner::TFormDesigner(TComponent* Root, int32_t DesignerVersion) : FRoot(Root), FVersion(DesignerVersion)
{
    if (!FindDesignerVersion(DesignerVersion))
        throw EPackageError("This designer has no IDE " + IntToStr(DesignerVersion) + " designer interfaces");
    FRoot->SetDesigning(true);
}

String TFormDesigner::UniqueName(const String& ClassName) const
{
    const String base = ClassName.size() > 1 && (ClassName[0] == 'T' || ClassName[0] == 't') ? ClassName.substr(1)
                                                                                              : ClassName;
    for (int32_t n = 1;; ++n) {
        const String name = base + IntToStr(n);
        if (!GetComponent(name))
            return name;
    }
}

TComponent* TFormDesigner::GetComponent(const String& Name) const
{
    if (SameText(FRoot->GetName(), Name))
        return FRoot;
    return FRoot->FindComponent(Name);
}

TComponent* TFormDesigner::CreateComponent(const TClassInfo& Class)
{
    TComponent* component = Class.CreateComponent(FRoot);
    try {
        component->SetName(UniqueName(Class.GetClassName()));
        if (auto* control = dynamic_cast<TControl*>(component)) {
            if (auto* parent = dynamic_cast<TWinControl*>(FRoot)) {
                control->SetLeft(8);
                control->SetTop(FNextTop);
                control->SetParent(parent);
                FNextTop += control->GetHeight() + 8;
            }
        }
    } catch (...) {
        component->Free();
        throw;
    }
    Modified();
    return component;
}

String TFormDesigner::CreateMethod(const String& Name)
{
    if (!MethodExists(Name))
        FCreatedMethods.push_back(Name);
    return Name;
}

bool TFormDesigner::MethodExists(const String& Name) const
{
    if (FRoot && !TypInfo::FindMethod(FRoot, Name).IsEmpty())
        return true;
    return std::any_of(FCreatedMethods.begin(), FCreatedMethods.end(), [&](const String& m) { return SameText(m, Name); });
}

void TFormDesigner::ShowMethod(const String& Name) { FShownMethods.push_back(Name); }

// ---------------------------------------------------------------- TPropertyEditorBase

TPropertyEditorBase::TPropertyEditorBase(TFormDesigner& Designer, int32_t PropCount)
    : FDesigner(Designer), FEntries(static_cast<size_t>(std::max<int32_t>(PropCount, 0)))
{
}

void TPropertyEditorBase::SetPropEntry(int32_t Index, TPersistent* Instance, PPropInfo PropInfo)
{
    if (Index < 0 || Index >= GetPropCount())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    FEntries[static_cast<size_t>(Index)] = {Instance, PropInfo};
}

const TPropertyEditorBase::Entry& TPropertyEditorBase::EntryAt(int32_t Index) const
{
    if (Index < 0 || Index >= GetPropCount() || !FEntries[static_cast<size_t>(Index)].Instance)
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FEntries[static_cast<size_t>(Index)];
}

bool TPropertyEditorBase::AllEqual() { return GetPropCount() == 1; }

void TPropertyEditorBase::Edit()
{
    std::vector<String> values;
    GetValues(TGetStrProc([&](const String& s) { values.push_back(s); }));
    if (values.empty())
        return;
    if (GetAttributes().Contains(paSortList))
        std::sort(values.begin(), values.end(),
                  [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
    const String current = GetValue();
    auto it = std::find_if(values.begin(), values.end(), [&](const String& v) { return AnsiSameText(v, current); });
    const size_t next = it == values.end() ? 0 : (size_t(it - values.begin()) + 1) % values.size();
    SetValue(values[next]);
}

TPropertyAttributes TPropertyEditorBase::GetAttributes() { return {paMultiSelect, paRevertable}; }

int32_t TPropertyEditorBase::GetEditLimit() { return 255; }

String TPropertyEditorBase::GetName() const { return GetPropInfo()->GetName(); }

String TPropertyEditorBase::GetValue() { return "(unknown)"; }

void TPropertyEditorBase::GetValues(const TGetStrProc&) {}

void TPropertyEditorBase::SetValue(const String&) {}

TPersistent* TPropertyEditorBase::GetComponent(int32_t Index) const { return EntryAt(Index).Instance; }

PPropInfo TPropertyEditorBase::GetPropInfo() const { return EntryAt(0).Prop; }

const TTypeInfo* TPropertyEditorBase::GetPropType() const { return GetPropInfo()->GetPropType(); }

int64_t TPropertyEditorBase::GetOrdValueAt(int32_t Index) const
{
    const Entry& e = EntryAt(Index);
    return TypInfo::GetOrdProp(e.Instance, e.Prop);
}

int64_t TPropertyEditorBase::GetInt64ValueAt(int32_t Index) const
{
    const Entry& e = EntryAt(Index);
    return TypInfo::GetInt64Prop(e.Instance, e.Prop);
}

Extended TPropertyEditorBase::GetFloatValueAt(int32_t Index) const
{
    const Entry& e = EntryAt(Index);
    return TypInfo::GetFloatProp(e.Instance, e.Prop);
}

String TPropertyEditorBase::GetStrValueAt(int32_t Index) const
{
    const Entry& e = EntryAt(Index);
    return e.Prop->GetKind() == TypInfo::tkLString ? TypInfo::GetStrProp(e.Instance, e.Prop) : String();
}

Variant TPropertyEditorBase::GetVarValueAt(int32_t Index) const
{
    const Entry& e = EntryAt(Index);
    return TypInfo::GetVariantProp(e.Instance, e.Prop);
}

TMethod TPropertyEditorBase::GetMethodValueAt(int32_t Index) const
{
    const Entry& e = EntryAt(Index);
    return TypInfo::GetMethodProp(e.Instance, e.Prop);
}

void TPropertyEditorBase::WriteAll(const std::function<void(TPersistent*, PPropInfo)>& Write)
{
    for (int32_t i = 0; i < GetPropCount(); ++i) {
        const Entry& e = EntryAt(i);
        Write(e.Instance, e.Prop);
    }
    Modified();
}

void TPropertyEditorBase::SetOrdValue(int64_t Value)
{
    WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetOrdProp(o, p, Value); });
}

void TPropertyEditorBase::SetInt64Value(int64_t Value)
{
    WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetInt64Prop(o, p, Value); });
}

void TPropertyEditorBase::SetFloatValue(Extended Value)
{
    WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetFloatProp(o, p, Value); });
}

void TPropertyEditorBase::SetStrValue(const String& Value)
{
    WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetStrProp(o, p, Value); });
}

void TPropertyEditorBase::SetVarValue(const Variant& Value)
{
    WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetVariantProp(o, p, Value); });
}

void TPropertyEditorBase::SetMethodValue(const TMethod& Value)
{
    WriteAll([&](TPersistent* o, PPropInfo p) { TypInfo::SetMethodProp(o, p, Value); });
}

void TPropertyEditorBase::Modified() { FDesigner.Modified(); }

// ---------------------------------------------------------------- TComponentEditorBase

TComponentEditorBase::TComponentEditorBase(TComponent* AComponent, TFormDesigner& Designer)
    : FComponent(AComponent), FDesigner(Designer)
{
}

void TComponentEditorBase::Edit()
{
    if (GetVerbCount() > 0)
        ExecuteVerb(0);
}

void TComponentEditorBase::ExecuteVerb(int32_t) {}

String TComponentEditorBase::GetVerb(int32_t) { return String(); }

int32_t TComponentEditorBase::GetVerbCount() { return 0; }

// ---------------------------------------------------------------- TDefaultEventSearch

TDefaultEventSearch::~TDefaultEventSearch()
{
    for (TPropertyEditorBase* editor : FOffered)
        editor->Free();
}

void TDefaultEventSearch::Run(TComponent* Component, TFormDesigner& Designer,
                              const std::function<void(TPropertyEditorBase& Prop, bool& Continue)>& Offer)
{
    const TClassInfo* info = TypInfo::ClassInfoOf(Component);
    if (!info)
        return;
    std::vector<PPropInfo> events;
    for (PPropInfo p : info->GetProperties())
        if (p->GetKind() == TypInfo::tkMethod)
            events.push_back(p);
    // The IDE 5 and 6 inspectors list properties alphabetically, and the
    // first event is the first one listed.
    std::stable_sort(events.begin(), events.end(),
                     [](PPropInfo a, PPropInfo b) { return CompareText(a->GetName(), b->GetName()) < 0; });
    TPersistent* selection[] = {Component};
    for (PPropInfo p : events) {
        FOffered.push_back(CreatePropertyEditor(Designer, selection, p).release());
        bool carryOn = true;
        Offer(*FOffered.back(), carryOn);
        if (!carryOn)
            break;
    }
    if (TPropertyEditorBase* chosen = FBest ? FBest : FFirst)
        chosen->Edit();
}

void TDefaultEventSearch::Consider(TPropertyEditorBase& Prop, bool&)
{
    if (!FFirst)
        FFirst = &Prop;
    const String name = Prop.GetName();
    const auto bestIs = [this](const char* n) { return FBest && SameText(FBest->GetName(), n); };
    if (SameText(name, "OnCreate"))
        FBest = &Prop;
    else if (SameText(name, "OnChange") && !bestIs("OnCreate"))
        FBest = &Prop;
    else if (SameText(name, "OnClick") && !bestIs("OnCreate") && !bestIs("OnChange"))
        FBest = &Prop;
}

// ---------------------------------------------------------------- the inspector's view

Owned<TPropertyEditorBase> CreatePropertyEditor(TFormDesigner& Designer, std::span<TPersistent* const> Selection,
                                                PPropInfo Prop)
{
    if (Selection.empty() || !Prop)
        throw EPropertyError("No property is selected");
    const TClassInfo* info = TypInfo::ClassInfoOf(Selection[0]);
    if (!info)
        throw EPropertyError("Class " + Selection[0]->ClassName() + " publishes no properties");
    const TPropertyEditorClassRef* ref = FindPropertyEditor(Designer.GetDesignerVersion(), *info, Prop);
    if (!ref)
        ref = FindDesignerVersion(Designer.GetDesignerVersion())->DefaultPropertyEditor(*Prop->GetPropType());
    Owned<TPropertyEditorBase> editor(ref->Create(Designer, static_cast<int32_t>(Selection.size())));
    for (size_t i = 0; i < Selection.size(); ++i) {
        PPropInfo own = TypInfo::GetPropInfo(Selection[i], Prop->GetName());
        if (!own)
            throw EPropertyError("Property " + Prop->GetName() + " does not exist");
        editor->SetPropEntry(static_cast<int32_t>(i), Selection[i], own);
    }
    editor->Initialize();
    return editor;
}

Owned<TComponentEditorBase> CreateComponentEditor(TFormDesigner& Designer, TComponent* Component)
{
    const TClassInfo* info = TypInfo::ClassInfoOf(Component);
    const TComponentEditorClassRef* ref = info ? FindComponentEditor(Designer.GetDesignerVersion(), *info) : nullptr;
    if (!ref)
        ref = FindDesignerVersion(Designer.GetDesignerVersion())->DefaultComponentEditor();
    return Owned<TComponentEditorBase>(ref->Create(Component, Designer));
}

}  // namespace vcl::design
