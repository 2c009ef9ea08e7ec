#include "vcl/rtl/TypInfo.h"

#include "vcl/rtl/SysUtils.h"

#include <cxxabi.h>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>

namespace vcl::TypInfo {

namespace {

TTypeInfo& NewType(TTypeKind kind, const String& name)
{
    auto* info = new TTypeInfo;  // type records live as long as the program
    info->Kind = kind;
    info->Name = name;
    return *info;
}

[[noreturn]] void InvalidType(const TPropInfo* prop)
{
    throw EPropertyError("Invalid property type: " + prop->GetPropType()->Name);
}

[[noreturn]] void InvalidValue()
{
    throw EPropertyError("Invalid property value");
}

[[noreturn]] void ReadOnly()
{
    throw EPropertyError("Property is read-only");
}

[[noreturn]] void InvalidElement(const String& value)
{
    throw EPropertyError("Invalid property element: " + value);
}

void CheckKind(const TPropInfo* prop, std::initializer_list<TTypeKind> kinds)
{
    for (TTypeKind k : kinds)
        if (prop->GetKind() == k)
            return;
    InvalidType(prop);
}

template <class F>
void CheckWritable(const F& setter)
{
    if (!setter)
        ReadOnly();
}

PPropInfo RequireProp(const TObject* instance, const String& name)
{
    PPropInfo prop = GetPropInfo(instance, name);
    if (!prop)
        throw EPropertyError("Property " + name + " does not exist");
    return prop;
}

const std::vector<String>& EnumNamesOf(const TTypeInfo& type)
{
    if (type.EnumNames.empty())
        throw EPropertyError("Enumeration type " + type.Name + " has no registered value names");
    return type.EnumNames;
}

int64_t EnumValueOf(const TTypeInfo& type, const String& name)
{
    const auto& names = EnumNamesOf(type);
    for (size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], name))
            return static_cast<int64_t>(i);
    InvalidElement(name);
}

void CheckOrdRange(const TPropInfo* prop, int64_t value)
{
    const TTypeInfo& type = *prop->GetPropType();
    switch (type.Kind) {
    case tkInteger:
    case tkChar:
        if (value < type.MinValue || value > type.MaxValue)
            InvalidValue();
        break;
    case tkEnumeration:
        if (value < 0 || value >= static_cast<int64_t>(EnumNamesOf(type).size()))
            InvalidValue();
        break;
    case tkSet: {
        const size_t count = EnumNamesOf(*type.CompType).size();
        if (count < 64 && (static_cast<uint64_t>(value) >> count) != 0)
            InvalidValue();
        break;
    }
    default: break;
    }
}

struct ClassTables {
    std::mutex Lock;
    std::unordered_map<std::type_index, const TClassInfo*> ByType;
};

ClassTables& Tables()
{
    static ClassTables tables;
    return tables;
}

// The type's direct base in the Itanium ABI's class type records (the first
// one for multiple inheritance); nullptr for a class without bases.
const std::type_info* DirectBase(const std::type_info& type)
{
    if (auto* si = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return si->__base_type;
    if (auto* vmi = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        return vmi->__base_count > 0 ? vmi->__base_info[0].__base_type : nullptr;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- type records

namespace {

// The alias records by base and name. An alias copies its base; a base
// whose names are registered later (another unit's static initialisation
// may alias it first) passes them on to its aliases then.
struct AliasTable {
    std::mutex Lock;
    std::map<std::pair<const TTypeInfo*, String>, TTypeInfo*> ByBase;
};

AliasTable& Aliases()
{
    static AliasTable& table = *new AliasTable;  // as long as the records it holds
    return table;
}

}  // namespace

const TTypeInfo& AliasType(const TTypeInfo& Base, const String& Name)
{
    if (Base.Name == Name)
        return Base;
    AliasTable& t = Aliases();
    std::lock_guard guard(t.Lock);
    TTypeInfo*& alias = t.ByBase[{&Base, Name}];
    if (!alias) {
        alias = new TTypeInfo(Base);
        alias->Name = Name;
    }
    return *alias;
}

namespace detail {

TTypeInfo& NewEnumType()
{
    TTypeInfo& info = NewType(tkEnumeration, String());
    info.OrdType = otUByte;
    info.MaxValue = -1;
    return info;
}

void FillEnumType(TTypeInfo& Info, const String& TypeName, std::initializer_list<const char*> Names)
{
    Info.Name = TypeName;
    Info.EnumNames.assign(Names.begin(), Names.end());
    Info.MinValue = 0;
    Info.MaxValue = static_cast<int64_t>(Info.EnumNames.size()) - 1;
    Info.OrdType = Info.EnumNames.size() <= 256 ? otUByte : otUWord;
    AliasTable& t = Aliases();
    std::lock_guard guard(t.Lock);
    for (auto& [key, alias] : t.ByBase)
        if (key.first == &Info) {
            alias->EnumNames = Info.EnumNames;
            alias->MinValue = Info.MinValue;
            alias->MaxValue = Info.MaxValue;
            alias->OrdType = Info.OrdType;
        }
}

TTypeInfo& NewSetType(const TTypeInfo& Element)
{
    TTypeInfo& info = NewType(tkSet, String());
    info.CompType = &Element;
    return info;
}

TTypeInfo& NewMethodType(const String& Name)
{
    return NewType(tkMethod, Name);
}

void NameEventType(TTypeInfo& Info, const String& TypeName)
{
    if (!Info.Name.empty() && Info.Name != TypeName)
        throw EPropertyError("Event types " + Info.Name + " and " + TypeName + " have the same parameters");
    Info.Name = TypeName;
}

void CheckInheritedAlias(const std::type_info& Type, const std::type_info& Declared, const String& ClassName)
{
    // A class that forgets its own `inherited` alias picks up its parent's,
    // which would silently hang it below its grandparent.
    if (auto* si = dynamic_cast<const abi::__si_class_type_info*>(&Type)) {
        if (*si->__base_type != Declared)
            throw EPropertyError(ClassName + " does not declare its own inherited alias");
    }
}

}  // namespace detail

const TTypeInfo& BooleanType()
{
    static const TTypeInfo& info = [] () -> const TTypeInfo& {
        TTypeInfo& t = NewType(tkEnumeration, "Boolean");
        detail::FillEnumType(t, "Boolean", {"False", "True"});
        return t;
    }();
    return info;
}

const TTypeInfo& CharType()
{
    static const TTypeInfo& info = [] () -> const TTypeInfo& {
        TTypeInfo& t = NewType(tkChar, "Char");
        t.OrdType = otUByte;
        t.MaxValue = 255;
        return t;
    }();
    return info;
}

const TTypeInfo& IntegerType(TOrdType OrdType)
{
    struct Row {
        const char* Name;
        int64_t Min, Max;
    };
    static const Row rows[] = {
        {"ShortInt", -128, 127},
        {"Byte", 0, 255},
        {"SmallInt", -32768, 32767},
        {"Word", 0, 65535},
        {"Integer", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
        {"Cardinal", 0, std::numeric_limits<uint32_t>::max()},
    };
    static const TTypeInfo* infos[6] = {};
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < 6; ++i) {
            TTypeInfo& t = NewType(tkInteger, rows[i].Name);
            t.OrdType = static_cast<TOrdType>(i);
            t.MinValue = rows[i].Min;
            t.MaxValue = rows[i].Max;
            infos[i] = &t;
        }
    });
    return *infos[OrdType];
}

const TTypeInfo& Int64Type()
{
    static const TTypeInfo& info = [] () -> const TTypeInfo& {
        TTypeInfo& t = NewType(tkInt64, "Int64");
        t.MinValue = std::numeric_limits<int64_t>::min();
        t.MaxValue = std::numeric_limits<int64_t>::max();
        return t;
    }();
    return info;
}

const TTypeInfo& FloatTypeInfo(TFloatType FloatType)
{
    static const char* const names[] = {"Single", "Double", "Extended", "Comp", "Currency"};
    static const TTypeInfo* infos[5] = {};
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < 5; ++i) {
            TTypeInfo& t = NewType(tkFloat, names[i]);
            t.FloatType = static_cast<TFloatType>(i);
            infos[i] = &t;
        }
    });
    return *infos[FloatType];
}

const TTypeInfo& StringType()
{
    static const TTypeInfo& info = NewType(tkLString, "String");
    return info;
}

const TTypeInfo& VariantType()
{
    static const TTypeInfo& info = NewType(tkVariant, "Variant");
    return info;
}

// ---------------------------------------------------------------- class records

bool TPropInfo::GetWritable() const
{
    return FSetOrd || FSetFloat || FSetStr || FSetObject || FSetVariant || FSetEvent;
}

bool TClassInfo::InheritsFrom(const TClassInfo* Ancestor) const
{
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (c == Ancestor)
            return true;
    return false;
}

void TClassInfo::AddProperty(std::unique_ptr<TPropInfo> Prop)
{
    for (const auto& own : FOwn)
        if (SameText(own->GetName(), Prop->GetName()))
            throw EPropertyError(FClassName + " registers property " + Prop->GetName() + " twice");
    // A property declared again (to change its default or stored rule, or
    // to publish it) takes its ancestor's place, as in the VCL's tables.
    bool replaced = false;
    for (PPropInfo& p : FAll)
        if (SameText(p->GetName(), Prop->GetName())) {
            p = Prop.get();
            replaced = true;
        }
    if (!replaced)
        FAll.push_back(Prop.get());
    FOwn.push_back(std::move(Prop));
}

PPropInfo TClassInfo::FindProperty(const String& Name) const
{
    for (PPropInfo p : FAll)
        if (SameText(p->GetName(), Name))
            return p;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(const String& Name) const
{
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const auto& m : c->FMethods)
            if (SameText(m->GetName(), Name))
                return m.get();
    return nullptr;
}

std::vector<const TMethodInfo*> TClassInfo::GetMethods() const
{
    std::vector<const TMethodInfo*> methods;
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const auto& m : c->FMethods)
            methods.push_back(m.get());
    return methods;
}

String TClassInfo::MethodName(const TObject* Instance, const TMethod& Method) const
{
    if (Method.IsEmpty())
        return String();
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const auto& m : c->FMethods)
            if (m->Identity(Instance) == Method)
                return m->GetName();
    return String();
}

TComponent* TClassInfo::CreateComponent(TComponent* Owner) const
{
    if (!FMaker.CreateComponent)
        throw EComponentError("Cannot create an instance of " + FClassName);
    return FMaker.CreateComponent(Owner);
}

TObject* TClassInfo::CreateInstance() const
{
    if (!FMaker.CreateObject)
        throw EComponentError("Cannot create an instance of " + FClassName);
    return FMaker.CreateObject();
}

// ---------------------------------------------------------------- building

namespace detail {

TClassInfo& NewClassRecord(const std::type_info& Type, const std::type_info* ParentType,
    const TClassInfo& (*ParentInfo)(), bool IsComponent, ClassMaker Maker)
{
    auto* record = new TClassInfo;  // lives as long as the program
    record->FClassName = DemangledClassName(Type);
    record->FType = &Type;
    if (ParentType) {
        CheckInheritedAlias(Type, *ParentType, record->FClassName);
        record->FParent = &ParentInfo();
        record->FAll = record->FParent->FAll;
    }
    record->FIsComponent = IsComponent;
    record->FMaker = Maker;
    return *record;
}

void ResolvePropertyClasses(const TClassInfo& Info)
{
    for (PPropInfo prop : Info.GetProperties())
        if (prop->GetKind() == tkClass)
            prop->GetPropType()->ClassType();
}

namespace {

String ReadVersion(const AccessTarget& Target, const TObject*)
{
    return *Target.As<const String*>();
}

void IgnoreVersion(const AccessTarget&, TObject*, const String&) {}

}  // namespace

}  // namespace detail

TPropInfo& ClassBuilderBase::NewProperty(std::string_view Name, const TTypeInfo& Type)
{
    auto prop = std::make_unique<TPropInfo>();
    prop->FName = String(Name);
    prop->FPropType = &Type;
    prop->FDeclaringClass = &FInfo;
    TPropInfo& ref = *prop;
    FInfo.AddProperty(std::move(prop));
    return ref;
}

TPropInfo& ClassBuilderBase::NewVersion(const String& Value)
{
    TPropInfo& prop = NewProperty("Version", StringType());
    FInfo.FVersion = Value;
    const auto target = detail::AccessTarget::Of(static_cast<const String*>(&FInfo.FVersion));
    prop.FGetStr = {&detail::ReadVersion, target};
    prop.FSetStr = {&detail::IgnoreVersion, target};
    prop.FStored = TStoredRule::Never;
    return prop;
}

void ClassBuilderBase::NewMethod(std::string_view Name, detail::Accessor<std::any(TObject*)> Bind,
    detail::Accessor<TMethod(const TObject*)> Identity)
{
    auto info = std::make_unique<TMethodInfo>();
    info->FName = String(Name);
    info->FBind = Bind;
    info->FIdentity = Identity;
    FInfo.FMethods.push_back(std::move(info));
}

void RegisterClassInfo(TClassInfo& Info)
{
    ClassTables& t = Tables();
    std::lock_guard guard(t.Lock);
    t.ByType[std::type_index(*Info.FType)] = &Info;
}

const TClassInfo* ClassInfoOf(const TObject* Instance)
{
    if (!Instance)
        return nullptr;
    ClassTables& t = Tables();
    std::lock_guard guard(t.Lock);
    const std::type_info& own = typeid(*Instance);
    // An unregistered class (a test's subclass, say) shows the published
    // properties of its nearest registered ancestor, as a Pascal descendant
    // inherits its parent's published section.
    for (const std::type_info* type = &own; type; type = DirectBase(*type)) {
        const auto it = t.ByType.find(std::type_index(*type));
        if (it != t.ByType.end()) {
            if (type != &own)
                t.ByType.emplace(std::type_index(own), it->second);
            return it->second;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- lookups

PPropInfo GetPropInfo(const TObject* Instance, const String& PropName)
{
    const TClassInfo* info = ClassInfoOf(Instance);
    return info ? info->FindProperty(PropName) : nullptr;
}

PPropInfo GetPropInfo(const TClassInfo& Class, const String& PropName)
{
    return Class.FindProperty(PropName);
}

TPropList GetPropList(const TObject* Instance)
{
    const TClassInfo* info = ClassInfoOf(Instance);
    return info ? info->GetProperties() : TPropList();
}

bool IsPublishedProp(const TObject* Instance, const String& PropName)
{
    return GetPropInfo(Instance, PropName) != nullptr;
}

bool PropIsType(const TObject* Instance, const String& PropName, TTypeKind Kind)
{
    return PropType(Instance, PropName) == Kind;
}

TTypeKind PropType(const TObject* Instance, const String& PropName)
{
    return RequireProp(Instance, PropName)->GetKind();
}

bool IsStoredProp(const TObject* Instance, const TPropInfo* Prop)
{
    switch (Prop->FStored) {
    case TStoredRule::Never: return false;
    case TStoredRule::Predicate: return Prop->FStoredProc(Instance);
    case TStoredRule::Default:
    case TStoredRule::Always: return true;
    }
    return true;
}

bool IsStoredProp(const TObject* Instance, const String& PropName)
{
    return IsStoredProp(Instance, RequireProp(Instance, PropName));
}

bool IsDefaultPropValue(const TObject* Instance, const TPropInfo* Prop)
{
    switch (Prop->GetKind()) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet:
        // An ordinal without a declared default is always written.
        return Prop->GetHasDefault() && GetOrdProp(Instance, Prop) == Prop->GetDefault();
    case tkInt64: return GetInt64Prop(Instance, Prop) == (Prop->GetHasDefault() ? Prop->GetDefault() : 0);
    case tkFloat: return GetFloatProp(Instance, Prop) == Prop->GetFloatDefault();
    case tkString:
    case tkLString:
    case tkWString: return GetStrProp(Instance, Prop) == Prop->GetStrDefault();
    case tkClass: return GetObjectProp(Instance, Prop) == nullptr;
    case tkMethod: return GetMethodProp(Instance, Prop).IsEmpty();
    case tkVariant: return VarIsEmpty(GetVariantProp(Instance, Prop));
    default: return false;
    }
}

// ---------------------------------------------------------------- ordinals

int64_t GetOrdProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkInteger, tkChar, tkWChar, tkEnumeration, tkSet});
    return Prop->FGetOrd(Instance);
}

int64_t GetOrdProp(const TObject* Instance, const String& PropName)
{
    return GetOrdProp(Instance, RequireProp(Instance, PropName));
}

void SetOrdProp(TObject* Instance, const TPropInfo* Prop, int64_t Value)
{
    CheckKind(Prop, {tkInteger, tkChar, tkWChar, tkEnumeration, tkSet});
    CheckWritable(Prop->FSetOrd);
    CheckOrdRange(Prop, Value);
    Prop->FSetOrd(Instance, Value);
}

void SetOrdProp(TObject* Instance, const String& PropName, int64_t Value)
{
    SetOrdProp(Instance, RequireProp(Instance, PropName), Value);
}

String GetEnumProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkEnumeration});
    const auto& names = EnumNamesOf(*Prop->GetPropType());
    const int64_t value = GetOrdProp(Instance, Prop);
    if (value < 0 || value >= static_cast<int64_t>(names.size()))
        return std::to_string(value);
    return names[static_cast<size_t>(value)];
}

String GetEnumProp(const TObject* Instance, const String& PropName)
{
    return GetEnumProp(Instance, RequireProp(Instance, PropName));
}

void SetEnumProp(TObject* Instance, const TPropInfo* Prop, const String& Value)
{
    CheckKind(Prop, {tkEnumeration});
    SetOrdProp(Instance, Prop, EnumValueOf(*Prop->GetPropType(), Value));
}

void SetEnumProp(TObject* Instance, const String& PropName, const String& Value)
{
    SetEnumProp(Instance, RequireProp(Instance, PropName), Value);
}

String GetSetProp(const TObject* Instance, const TPropInfo* Prop, bool Brackets)
{
    CheckKind(Prop, {tkSet});
    const auto& names = EnumNamesOf(*Prop->GetPropType()->CompType);
    const uint64_t bits = static_cast<uint64_t>(GetOrdProp(Instance, Prop));
    String result;
    for (size_t i = 0; i < names.size() && i < 64; ++i) {
        if (!((bits >> i) & 1u))
            continue;
        if (!result.empty())
            result += ',';
        result += names[i];
    }
    return Brackets ? "[" + result + "]" : result;
}

String GetSetProp(const TObject* Instance, const String& PropName, bool Brackets)
{
    return GetSetProp(Instance, RequireProp(Instance, PropName), Brackets);
}

void SetSetProp(TObject* Instance, const TPropInfo* Prop, const String& Value)
{
    CheckKind(Prop, {tkSet});
    const TTypeInfo& element = *Prop->GetPropType()->CompType;
    String text = Trim(Value);
    if (!text.empty() && text.front() == '[') {
        if (text.back() != ']')
            InvalidElement(Value);
        text = text.substr(1, text.size() - 2);
    }
    uint64_t bits = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const String item = Trim(text.substr(start, comma == String::npos ? String::npos : comma - start));
        if (!item.empty())
            bits |= uint64_t(1) << EnumValueOf(element, item);
        else if (comma != String::npos)
            InvalidElement(Value);
        if (comma == String::npos)
            break;
        start = comma + 1;
    }
    SetOrdProp(Instance, Prop, static_cast<int64_t>(bits));
}

void SetSetProp(TObject* Instance, const String& PropName, const String& Value)
{
    SetSetProp(Instance, RequireProp(Instance, PropName), Value);
}

// ---------------------------------------------------------------- other kinds

long double GetFloatProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkFloat});
    return Prop->FGetFloat(Instance);
}

long double GetFloatProp(const TObject* Instance, const String& PropName)
{
    return GetFloatProp(Instance, RequireProp(Instance, PropName));
}

void SetFloatProp(TObject* Instance, const TPropInfo* Prop, long double Value)
{
    CheckKind(Prop, {tkFloat});
    CheckWritable(Prop->FSetFloat);
    Prop->FSetFloat(Instance, Value);
}

void SetFloatProp(TObject* Instance, const String& PropName, long double Value)
{
    SetFloatProp(Instance, RequireProp(Instance, PropName), Value);
}

int64_t GetInt64Prop(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkInt64, tkInteger});
    return Prop->FGetOrd(Instance);
}

int64_t GetInt64Prop(const TObject* Instance, const String& PropName)
{
    return GetInt64Prop(Instance, RequireProp(Instance, PropName));
}

void SetInt64Prop(TObject* Instance, const TPropInfo* Prop, int64_t Value)
{
    CheckKind(Prop, {tkInt64, tkInteger});
    CheckWritable(Prop->FSetOrd);
    CheckOrdRange(Prop, Value);
    Prop->FSetOrd(Instance, Value);
}

void SetInt64Prop(TObject* Instance, const String& PropName, int64_t Value)
{
    SetInt64Prop(Instance, RequireProp(Instance, PropName), Value);
}

String GetStrProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkString, tkLString, tkWString});
    return Prop->FGetStr(Instance);
}

String GetStrProp(const TObject* Instance, const String& PropName)
{
    return GetStrProp(Instance, RequireProp(Instance, PropName));
}

void SetStrProp(TObject* Instance, const TPropInfo* Prop, const String& Value)
{
    CheckKind(Prop, {tkString, tkLString, tkWString});
    CheckWritable(Prop->FSetStr);
    Prop->FSetStr(Instance, Value);
}

void SetStrProp(TObject* Instance, const String& PropName, const String& Value)
{
    SetStrProp(Instance, RequireProp(Instance, PropName), Value);
}

TObject* GetObjectProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkClass});
    return Prop->FGetObject(Instance);
}

TObject* GetObjectProp(const TObject* Instance, const String& PropName)
{
    return GetObjectProp(Instance, RequireProp(Instance, PropName));
}

void SetObjectProp(TObject* Instance, const TPropInfo* Prop, TObject* Value)
{
    CheckKind(Prop, {tkClass});
    CheckWritable(Prop->FSetObject);
    Prop->FSetObject(Instance, Value);
}

void SetObjectProp(TObject* Instance, const String& PropName, TObject* Value)
{
    SetObjectProp(Instance, RequireProp(Instance, PropName), Value);
}

Variant GetVariantProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkVariant});
    return Prop->FGetVariant(Instance);
}

void SetVariantProp(TObject* Instance, const TPropInfo* Prop, const Variant& Value)
{
    CheckKind(Prop, {tkVariant});
    CheckWritable(Prop->FSetVariant);
    Prop->FSetVariant(Instance, Value);
}

// ---------------------------------------------------------------- events

TMethod GetMethodProp(const TObject* Instance, const TPropInfo* Prop)
{
    CheckKind(Prop, {tkMethod});
    return Prop->FGetMethod(Instance);
}

TMethod GetMethodProp(const TObject* Instance, const String& PropName)
{
    return GetMethodProp(Instance, RequireProp(Instance, PropName));
}

void BindMethodProp(TObject* Instance, const TPropInfo* Prop, TObject* Target, const String& MethodName)
{
    CheckKind(Prop, {tkMethod});
    CheckWritable(Prop->FSetEvent);
    if (MethodName.empty()) {
        Prop->FSetEvent(Instance, Prop->FEmptyEvent());
        return;
    }
    const TClassInfo* targetClass = ClassInfoOf(Target);
    const TMethodInfo* method = targetClass ? targetClass->FindMethod(MethodName) : nullptr;
    if (!method)
        throw EPropertyError("Method " + MethodName + " does not exist");
    try {
        Prop->FSetEvent(Instance, method->Bind(Target));
    } catch (const std::bad_any_cast&) {
        throw EPropertyError("Method " + MethodName + " does not match the parameters of " + Prop->GetName());
    }
}

void SetMethodProp(TObject* Instance, const TPropInfo* Prop, const TMethod& Value)
{
    if (Value.IsEmpty()) {
        BindMethodProp(Instance, Prop, nullptr, String());
        return;
    }
    // Data is the object publishing the method (see FindMethod); its class
    // record gives the method's name, and with it a callable binding.
    auto* target = const_cast<TObject*>(static_cast<const TObject*>(Value.Data));
    const TClassInfo* targetClass = ClassInfoOf(target);
    const String name = targetClass ? targetClass->MethodName(target, Value) : String();
    if (name.empty())
        InvalidValue();
    BindMethodProp(Instance, Prop, target, name);
}

void SetMethodProp(TObject* Instance, const String& PropName, const TMethod& Value)
{
    SetMethodProp(Instance, RequireProp(Instance, PropName), Value);
}

TMethod FindMethod(const TObject* Target, const String& MethodName)
{
    const TClassInfo* info = ClassInfoOf(Target);
    const TMethodInfo* method = info ? info->FindMethod(MethodName) : nullptr;
    return method ? method->Identity(Target) : TMethod();
}

// ---------------------------------------------------------------- variants

Variant GetPropValue(const TObject* Instance, const String& PropName, bool PreferStrings)
{
    PPropInfo prop = RequireProp(Instance, PropName);
    const TTypeInfo& type = *prop->GetPropType();
    switch (type.Kind) {
    case tkInteger: {
        const int64_t v = GetOrdProp(Instance, prop);
        if (type.OrdType == otULong)
            return Variant(static_cast<Int64>(v));
        return Variant(static_cast<Integer>(v));
    }
    case tkChar: return Variant(String(1, static_cast<char>(GetOrdProp(Instance, prop))));
    case tkEnumeration:
        if (type.EnumNames == BooleanType().EnumNames)
            return Variant(GetOrdProp(Instance, prop) != 0);
        if (PreferStrings)
            return Variant(GetEnumProp(Instance, prop));
        return Variant(static_cast<Integer>(GetOrdProp(Instance, prop)));
    case tkSet:
        if (PreferStrings)
            return Variant(GetSetProp(Instance, prop));
        return Variant(static_cast<Int64>(GetOrdProp(Instance, prop)));
    case tkFloat: {
        const long double v = GetFloatProp(Instance, prop);
        if (type.FloatType == ftCurr)
            return Variant(Currency(v));
        if (type.Name == "TDateTime" || type.Name == "TDate" || type.Name == "TTime")
            return VarFromDateTime(static_cast<double>(v));
        return Variant(static_cast<double>(v));
    }
    case tkInt64: return Variant(static_cast<Int64>(GetInt64Prop(Instance, prop)));
    case tkString:
    case tkLString:
    case tkWString: return Variant(GetStrProp(Instance, prop));
    case tkVariant: return GetVariantProp(Instance, prop);
    default: InvalidType(prop);
    }
}

void SetPropValue(TObject* Instance, const String& PropName, const Variant& Value)
{
    PPropInfo prop = RequireProp(Instance, PropName);
    const TTypeInfo& type = *prop->GetPropType();
    switch (type.Kind) {
    case tkInteger: SetOrdProp(Instance, prop, Value.AsInt64()); return;
    case tkChar: {
        if (VarIsStr(Value)) {
            const String s = Value.AsString();
            if (s.size() != 1)
                InvalidValue();
            SetOrdProp(Instance, prop, static_cast<unsigned char>(s[0]));
        } else {
            SetOrdProp(Instance, prop, Value.AsInt64());
        }
        return;
    }
    case tkEnumeration:
        if (VarIsStr(Value))
            SetEnumProp(Instance, prop, Value.AsString());
        else if (VarType(Value) == varBoolean)
            SetOrdProp(Instance, prop, Value.AsBoolean() ? 1 : 0);
        else
            SetOrdProp(Instance, prop, Value.AsInt64());
        return;
    case tkSet:
        if (VarIsStr(Value))
            SetSetProp(Instance, prop, Value.AsString());
        else
            SetOrdProp(Instance, prop, Value.AsInt64());
        return;
    case tkFloat:
        if (type.FloatType == ftCurr)
            SetFloatProp(Instance, prop, Value.AsCurrency().ToExtended());
        else if (type.Name == "TDateTime" || type.Name == "TDate" || type.Name == "TTime")
            SetFloatProp(Instance, prop, VarToDateTime(Value));
        else
            SetFloatProp(Instance, prop, Value.AsExtended());
        return;
    case tkInt64: SetInt64Prop(Instance, prop, Value.AsInt64()); return;
    case tkString:
    case tkLString:
    case tkWString: SetStrProp(Instance, prop, Value.AsString()); return;
    case tkVariant: SetVariantProp(Instance, prop, Value); return;
    default: InvalidType(prop);
    }
}

}  // namespace vcl::TypInfo
