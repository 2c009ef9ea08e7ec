// Run-time type information for published properties: each class registers
// its published properties (name, type, default, stored rule, accessors) and
// its published methods once, in declaration order, through a typed builder;
// streaming, the object inspector and the property editors use only these
// tables.
//
// A class takes part by declaring
//     using inherited = TBase;
//     static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMine>& c);
// and listing its published properties there, one line each:
//     c.Property("Decimals", &TMine::GetDecimals, &TMine::SetDecimals, DefaultDecimals);
//     c.Property("MaxValue", &TMine::GetMaxValue, &TMine::SetMaxValue).Stored(&TMine::IsMaxStored);
//     c.Property("Value", &TMine::GetValue, &TMine::SetValue).TypeName(vcl::TypInfo::DateTimeType);
//     c.Property("OnChange", &TMine::GetOnChange, &TMine::SetOnChange);
//     c.Version(MoxVersion);
// Enumerations register their value names once, and event types their
// names, at namespace scope of their unit's source file:
//     static const auto& kAlignment = vcl::TypInfo::RegisterEnum<TAlignment>(
//         "TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
//     static const auto& kKeyEvent = vcl::TypInfo::RegisterEventType<TKeyEvent>("TKeyEvent");
// An alias of a plain type (TDateTime on double), which C++ cannot tell from
// its base, is a TypeAlias declared once beside the alias and named by each
// property of that type, as above.
// A class's table is built the first time ClassInfoOf<T>() is asked for it;
// a unit asks for each of its component classes from a static initializer,
// through vcl::RegisterClass<T>(), so that both ClassInfoOf(object) and the
// form reader (which creates classes by name) know them from the start.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/System.h"
#include "vcl/rtl/Variants.h"

#include <any>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace vcl::TypInfo {

enum TTypeKind {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray
};
using TTypeKinds = Set<TTypeKind>;

enum TOrdType { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

class TClassInfo;

// A property's type: its kind, its name as the language spells it
// ("Integer", "String", "TAlignment", or an alias such as "TDateTime"), and
// the kind's details.
struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    String Name;
    TOrdType OrdType = otSLong;          // tkInteger, tkChar, tkEnumeration
    int64_t MinValue = 0;                // ordinal range
    int64_t MaxValue = 0;
    std::vector<String> EnumNames;       // tkEnumeration, by ordinal
    const TTypeInfo* CompType = nullptr;  // tkSet: the element enumeration
    TFloatType FloatType = ftDouble;      // tkFloat
    // tkClass: the declared class of the property (resolved on first use,
    // so that a class may have a property of its own type).
    const TClassInfo& (*ClassTypeOf)() = nullptr;

    const TClassInfo* ClassType() const { return ClassTypeOf ? &ClassTypeOf() : nullptr; }
};

// Returns the type record for Name with Base's kind and details, creating
// it on first use: the way a property is given an alias type name.
const TTypeInfo& AliasType(const TTypeInfo& Base, const String& Name);

// ---------------------------------------------------------------- enumerations

namespace detail {
TTypeInfo& NewEnumType();
void FillEnumType(TTypeInfo& Info, const String& TypeName, std::initializer_list<const char*> Names);
TTypeInfo& NewSetType(const TTypeInfo& Element);
}  // namespace detail

// The record of enumeration E; its names are there once RegisterEnum ran.
template <class E>
TTypeInfo& EnumTypeInfo()
{
    static_assert(std::is_enum_v<E>);
    static TTypeInfo& info = detail::NewEnumType();
    return info;
}

// Registers the value names of E in ordinal order (its type name too).
template <class E>
const TTypeInfo& RegisterEnum(const String& TypeName, std::initializer_list<const char*> Names)
{
    TTypeInfo& info = EnumTypeInfo<E>();
    detail::FillEnumType(info, TypeName, Names);
    return info;
}

// The record of Set<E>. Its name ("TFontStyles") is given by RegisterSet.
template <class E>
TTypeInfo& SetTypeInfo()
{
    static TTypeInfo& info = detail::NewSetType(EnumTypeInfo<E>());
    return info;
}

template <class E>
const TTypeInfo& RegisterSet(const String& TypeName)
{
    TTypeInfo& info = SetTypeInfo<E>();
    info.Name = TypeName;
    return info;
}

// ---------------------------------------------------------------- value traits

// How a C++ value type maps onto a property kind. Each specialisation gives
// Info() and converts to and from the kind's carrier type: int64_t for the
// ordinal kinds and tkInt64, long double for tkFloat, String for tkLString,
// TObject* for tkClass, Variant for tkVariant. A unit may specialise it for
// its own value types (a fixed-point currency struct carried as an integer).
template <class V, class = void>
struct ValueTraits;

// Built-in type records, shared by all properties of the type.
const TTypeInfo& BooleanType();
const TTypeInfo& CharType();
const TTypeInfo& IntegerType(TOrdType OrdType);
const TTypeInfo& Int64Type();
const TTypeInfo& FloatTypeInfo(TFloatType FloatType);
const TTypeInfo& StringType();
const TTypeInfo& VariantType();

namespace detail {
TTypeInfo& NewMethodType(const String& Name);
void NameEventType(TTypeInfo& Info, const String& TypeName);

template <class V>
struct IsEvent : std::false_type {};
template <class Sig>
struct IsEvent<Event<Sig>> : std::true_type {
    using Signature = Sig;
};
}  // namespace detail

// The record of the event type Event<Sig>; the plain notify signature is
// named "TNotifyEvent", others by RegisterEventType.
template <class Sig>
TTypeInfo& EventTypeInfo()
{
    static TTypeInfo& info =
        detail::NewMethodType(std::is_same_v<Sig, void(TObject*)> ? String("TNotifyEvent") : String());
    return info;
}

// Names the event type E for every property of that type. C++ tells event
// types apart only by their signatures, so a second name for a signature
// that already has one raises EPropertyError; such types are TypeAliases.
template <class E>
const TTypeInfo& RegisterEventType(const String& TypeName)
{
    TTypeInfo& info = EventTypeInfo<typename detail::IsEvent<E>::Signature>();
    detail::NameEventType(info, TypeName);
    return info;
}

// The type record of a property of value type V.
template <class V>
const TTypeInfo& TypeOf()
{
    if constexpr (detail::IsEvent<V>::value)
        return EventTypeInfo<typename detail::IsEvent<V>::Signature>();
    else
        return ValueTraits<V>::Info();
}

// A named alias of the type V, declared once beside the alias:
//     inline constexpr TypInfo::TypeAlias<TCursor> CursorType{"TCursor"};
// and given to each property of that type with .TypeName(CursorType): for
// an alias of a plain type, and for an event type whose parameters are
// another's, which C++ cannot tell from its base.
template <class V>
struct TypeAlias {
    const char* Name;
    const TTypeInfo& Info() const { return AliasType(TypeOf<V>(), Name); }
};

// TDateTime, TDate and TTime are doubles that convert to variants as dates
// and stream as numbers.
inline constexpr TypeAlias<TDateTime> DateTimeType{"TDateTime"};
inline constexpr TypeAlias<TDate> DateType{"TDate"};
inline constexpr TypeAlias<TTime> TimeType{"TTime"};

template <>
struct ValueTraits<bool> {
    static const TTypeInfo& Info() { return BooleanType(); }
    static int64_t To(bool v) { return v ? 1 : 0; }
    static bool From(int64_t v) { return v != 0; }
};

template <>
struct ValueTraits<char> {
    static const TTypeInfo& Info() { return CharType(); }
    static int64_t To(char v) { return static_cast<unsigned char>(v); }
    static char From(int64_t v) { return static_cast<char>(v); }
};

template <class V>
struct ValueTraits<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool> && !std::is_same_v<V, char>
                                       && (sizeof(V) < 8)>> {
    static const TTypeInfo& Info()
    {
        constexpr bool s = std::is_signed_v<V>;
        constexpr TOrdType ord = sizeof(V) == 1 ? (s ? otSByte : otUByte)
            : sizeof(V) == 2                    ? (s ? otSWord : otUWord)
                                                : (s ? otSLong : otULong);
        return IntegerType(ord);
    }
    static int64_t To(V v) { return static_cast<int64_t>(v); }
    static V From(int64_t v) { return static_cast<V>(v); }
};

template <class V>
struct ValueTraits<V, std::enable_if_t<std::is_integral_v<V> && (sizeof(V) == 8)>> {
    static const TTypeInfo& Info() { return Int64Type(); }
    static int64_t To(V v) { return static_cast<int64_t>(v); }
    static V From(int64_t v) { return static_cast<V>(v); }
};

template <class V>
struct ValueTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static const TTypeInfo& Info() { return EnumTypeInfo<V>(); }
    static int64_t To(V v) { return static_cast<int64_t>(v); }
    static V From(int64_t v) { return static_cast<V>(v); }
};

template <class E>
struct ValueTraits<Set<E>> {
    static const TTypeInfo& Info() { return SetTypeInfo<E>(); }
    static int64_t To(Set<E> v) { return static_cast<int64_t>(v.Bits()); }
    static Set<E> From(int64_t v) { return Set<E>::FromBits(static_cast<uint64_t>(v)); }
};

template <class V>
struct ValueTraits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static const TTypeInfo& Info()
    {
        return FloatTypeInfo(std::is_same_v<V, float> ? ftSingle : std::is_same_v<V, double> ? ftDouble : ftExtended);
    }
    static long double To(V v) { return v; }
    static V From(long double v) { return static_cast<V>(v); }
};

template <>
struct ValueTraits<Currency> {
    static const TTypeInfo& Info() { return FloatTypeInfo(ftCurr); }
    static long double To(Currency v) { return v.ToExtended(); }
    static Currency From(long double v) { return Currency(v); }
};

template <>
struct ValueTraits<String> {
    static const TTypeInfo& Info() { return StringType(); }
    static String To(const String& v) { return v; }
    static String From(const String& v) { return v; }
};

template <>
struct ValueTraits<Variant> {
    static const TTypeInfo& Info() { return VariantType(); }
    static Variant To(const Variant& v) { return v; }
    static Variant From(const Variant& v) { return v; }
};

template <class T>
const TClassInfo& ClassInfoOf();

template <class U>
struct ValueTraits<U*, std::enable_if_t<std::is_base_of_v<TObject, U>>> {
    static const TTypeInfo& Info();
    static TObject* To(U* v) { return v; }
    static U* From(TObject* v);
};

// ---------------------------------------------------------------- properties

// When the form writer stores a property: by default when it differs from
// its default (an ordinal without a default is always stored, a float,
// string or Int64 without one when it is not zero or empty, as in the VCL);
// Always even when equal; Never; or when the class's predicate says so (and
// it differs from a default, if one was given).
enum class TStoredRule { Default, Always, Never, Predicate };

namespace detail {

// What an accessor calls: a pointer to a member function (or, for the
// Version property, to the text it reads), kept as bytes.
struct AccessTarget {
    alignas(void*) unsigned char Bytes[2 * sizeof(void*)];

    template <class M>
    static AccessTarget Of(M Member)
    {
        static_assert(std::is_trivially_copyable_v<M> && sizeof(M) <= sizeof(Bytes));
        AccessTarget t{};
        std::memcpy(t.Bytes, &Member, sizeof(M));
        return t;
    }
    template <class M>
    M As() const
    {
        M m;
        std::memcpy(&m, Bytes, sizeof(M));
        return m;
    }
};

// A getter, setter or predicate of a published property: a plain function
// that knows the target's type, and the target. Every property shares one
// non-template record, and the function is a template of the member
// pointer's type alone, so classes that publish the same ancestor member
// share its code; a std::function per property and class made the
// registrations most of a component unit's object code.
template <class Sig>
class Accessor;

template <class R, class... A>
class Accessor<R(A...)> {
public:
    using Function = R (*)(const AccessTarget&, A...);
    Accessor() = default;
    Accessor(Function Call, const AccessTarget& Target) : FCall(Call), FTarget(Target) {}
    explicit operator bool() const { return FCall != nullptr; }
    R operator()(A... Args) const { return FCall(FTarget, Args...); }

private:
    Function FCall = nullptr;
    AccessTarget FTarget{};
};

}  // namespace detail

// One published property.
class TPropInfo {
public:
    const String& GetName() const { return FName; }
    const TTypeInfo* GetPropType() const { return FPropType; }
    TTypeKind GetKind() const { return FPropType->Kind; }
    const TClassInfo* GetDeclaringClass() const { return FDeclaringClass; }
    bool GetWritable() const;
    TStoredRule GetStoredRule() const { return FStored; }
    bool GetHasDefault() const { return FHasDefault; }
    // The default of an ordinal, set or Int64 property.
    int64_t GetDefault() const { return FOrdDefault; }
    long double GetFloatDefault() const { return FFloatDefault; }
    const String& GetStrDefault() const { return FStrDefault; }

private:
    friend class ClassBuilderBase;
    template <class T, class V>
    friend class PropertyOptions;
    friend class TClassInfo;
    friend int64_t GetOrdProp(const TObject*, const TPropInfo*);
    friend void SetOrdProp(TObject*, const TPropInfo*, int64_t);
    friend long double GetFloatProp(const TObject*, const TPropInfo*);
    friend void SetFloatProp(TObject*, const TPropInfo*, long double);
    friend int64_t GetInt64Prop(const TObject*, const TPropInfo*);
    friend void SetInt64Prop(TObject*, const TPropInfo*, int64_t);
    friend String GetStrProp(const TObject*, const TPropInfo*);
    friend void SetStrProp(TObject*, const TPropInfo*, const String&);
    friend TObject* GetObjectProp(const TObject*, const TPropInfo*);
    friend void SetObjectProp(TObject*, const TPropInfo*, TObject*);
    friend Variant GetVariantProp(const TObject*, const TPropInfo*);
    friend void SetVariantProp(TObject*, const TPropInfo*, const Variant&);
    friend TMethod GetMethodProp(const TObject*, const TPropInfo*);
    friend void SetMethodProp(TObject*, const TPropInfo*, const TMethod&);
    friend bool IsStoredProp(const TObject*, const TPropInfo*);
    friend void BindMethodProp(TObject*, const TPropInfo*, TObject*, const String&);

    String FName;
    const TTypeInfo* FPropType = nullptr;
    const TClassInfo* FDeclaringClass = nullptr;
    TStoredRule FStored = TStoredRule::Default;
    detail::Accessor<bool(const TObject*)> FStoredProc;
    bool FHasDefault = false;
    int64_t FOrdDefault = 0;
    long double FFloatDefault = 0;
    String FStrDefault;

    // The accessors of the property's carrier type; the setter is empty for
    // a read-only property.
    detail::Accessor<int64_t(const TObject*)> FGetOrd;
    detail::Accessor<void(TObject*, int64_t)> FSetOrd;
    detail::Accessor<long double(const TObject*)> FGetFloat;
    detail::Accessor<void(TObject*, long double)> FSetFloat;
    detail::Accessor<String(const TObject*)> FGetStr;
    detail::Accessor<void(TObject*, const String&)> FSetStr;
    detail::Accessor<TObject*(const TObject*)> FGetObject;
    detail::Accessor<void(TObject*, TObject*)> FSetObject;
    detail::Accessor<Variant(const TObject*)> FGetVariant;
    detail::Accessor<void(TObject*, const Variant&)> FSetVariant;
    // Events: the identity of the bound method, and a setter that takes the
    // event object (an Event<Sig> in a std::any) made by a published method.
    detail::Accessor<TMethod(const TObject*)> FGetMethod;
    detail::Accessor<void(TObject*, const std::any&)> FSetEvent;
    std::any (*FEmptyEvent)() = nullptr;
};

using PPropInfo = const TPropInfo*;
using TPropList = std::vector<PPropInfo>;

// One published method of a class (an event handler of a form).
class TMethodInfo {
public:
    const String& GetName() const { return FName; }
    // The method bound to Instance, as its event object and its identity.
    std::any Bind(TObject* Instance) const { return FBind(Instance); }
    TMethod Identity(const TObject* Instance) const { return FIdentity(Instance); }

private:
    friend class ClassBuilderBase;
    String FName;
    detail::Accessor<std::any(TObject*)> FBind;
    detail::Accessor<TMethod(const TObject*)> FIdentity;
};

// ---------------------------------------------------------------- classes

namespace detail {
// How ClassInfoOf<T> makes a T, given only when T can be made that way.
struct ClassMaker {
    TComponent* (*CreateComponent)(TComponent* Owner) = nullptr;
    TObject* (*CreateObject)() = nullptr;
};

// Makes the record of a class: its name and type, its parent's record (after
// checking that the class declares its own inherited alias) with the
// parent's properties, and how to make an instance.
TClassInfo& NewClassRecord(const std::type_info& Type, const std::type_info* ParentType,
    const TClassInfo& (*ParentInfo)(), bool IsComponent, ClassMaker Maker);
}  // namespace detail

// The published face of one class: its name, its parent, the properties it
// declares and the ones it inherits, its published methods, and how to make
// an instance (with an owner for components).
class TClassInfo {
public:
    const String& GetClassName() const { return FClassName; }
    const TClassInfo* GetParent() const { return FParent; }
    const std::type_info& GetTypeId() const { return *FType; }
    bool InheritsFrom(const TClassInfo* Ancestor) const;
    bool GetIsComponent() const { return FIsComponent; }

    // All published properties: inherited ones first, each in declaration
    // order; a property a class declares again keeps its ancestor's place.
    const TPropList& GetProperties() const { return FAll; }
    // Case-insensitive; nullptr when absent.
    PPropInfo FindProperty(const String& Name) const;
    const TMethodInfo* FindMethod(const String& Name) const;
    // The published methods, the class's own first, then its ancestors'.
    std::vector<const TMethodInfo*> GetMethods() const;
    // The name of the published method bound in Method on Instance; '' when
    // Method is no published method of Instance.
    String MethodName(const TObject* Instance, const TMethod& Method) const;

    // Raises EComponentError "Cannot create an instance of <class>" when the
    // class cannot be constructed that way (abstract, or not a component).
    TComponent* CreateComponent(TComponent* Owner) const;
    TObject* CreateInstance() const;
    bool GetCanCreate() const { return FMaker.CreateComponent || FMaker.CreateObject; }

private:
    friend class ClassBuilderBase;
    friend TClassInfo& detail::NewClassRecord(const std::type_info& Type, const std::type_info* ParentType,
        const TClassInfo& (*ParentInfo)(), bool IsComponent, detail::ClassMaker Maker);
    friend void RegisterClassInfo(TClassInfo& Info);

    void AddProperty(std::unique_ptr<TPropInfo> Prop);

    String FClassName;
    const TClassInfo* FParent = nullptr;
    const std::type_info* FType = nullptr;
    bool FIsComponent = false;
    std::vector<std::unique_ptr<TPropInfo>> FOwn;
    TPropList FAll;
    std::vector<std::unique_ptr<TMethodInfo>> FMethods;
    detail::ClassMaker FMaker;
    // What the Version property reads.
    String FVersion;
};

// Records Info as the class record of its C++ type (for ClassInfoOf(obj)).
void RegisterClassInfo(TClassInfo& Info);

// The registered class record of the object's class, or of its nearest
// registered ancestor; nullptr when there is none.
const TClassInfo* ClassInfoOf(const TObject* Instance);

namespace detail {

template <class M>
struct GetterTraits;
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};

template <class M>
struct SetterTraits;
template <class C, class A>
struct SetterTraits<void (C::*)(A)> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};

template <class M>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using EventType = Event<R(A...)>;
};

// The class of which M points to a member.
template <class M>
struct MemberClass;
template <class C, class F>
struct MemberClass<F C::*> {
    using Type = C;
};

template <class V>
using CarrierOf = std::remove_cvref_t<decltype(ValueTraits<V>::To(std::declval<V>()))>;

void CheckInheritedAlias(const std::type_info& Type, const std::type_info& Declared, const String& ClassName);

// The class an accessor of a member of C casts the object to: C itself when
// a TObject converts to it directly, so that every class publishing an
// ancestor's member shares one accessor; otherwise (a member of a base
// outside TObject's line) the publishing class T.
template <class C>
concept ReachedFromTObject = requires(const TObject* Object) { static_cast<const C*>(Object); };
template <class T, class C>
using AccessVia = std::conditional_t<ReachedFromTObject<C>, C, T>;

template <class Via, class M, class R>
R GetCarried(const AccessTarget& Target, const TObject* Object)
{
    using V = typename GetterTraits<M>::Value;
    return ValueTraits<V>::To((static_cast<const Via*>(Object)->*Target.As<M>())());
}

template <class Via, class M, class A>
void SetCarried(const AccessTarget& Target, TObject* Object, A Carried)
{
    using V = typename SetterTraits<M>::Value;
    (static_cast<Via*>(Object)->*Target.As<M>())(ValueTraits<V>::From(Carried));
}

template <class Via, class M>
TMethod GetEventMethod(const AccessTarget& Target, const TObject* Object)
{
    return (static_cast<const Via*>(Object)->*Target.As<M>())().Method();
}

template <class Via, class M>
void SetEvent(const AccessTarget& Target, TObject* Object, const std::any& Handler)
{
    using V = typename SetterTraits<M>::Value;
    (static_cast<Via*>(Object)->*Target.As<M>())(std::any_cast<const V&>(Handler));
}

template <class V>
std::any EmptyEvent()
{
    return std::any(V());
}

template <class Via, class M>
bool CallPredicate(const AccessTarget& Target, const TObject* Object)
{
    return (static_cast<const Via*>(Object)->*Target.As<M>())();
}

template <class Via, class M>
std::any BindMethod(const AccessTarget& Target, TObject* Object)
{
    using Traits = MethodTraits<M>;
    using C = typename Traits::Class;
    return typename Traits::EventType(static_cast<C*>(static_cast<Via*>(Object)), Target.As<M>());
}

template <class Via, class M>
TMethod MethodIdentity(const AccessTarget& Target, const TObject* Object)
{
    using Traits = MethodTraits<M>;
    using C = typename Traits::Class;
    C* object = static_cast<C*>(const_cast<Via*>(static_cast<const Via*>(Object)));
    return typename Traits::EventType(object, Target.As<M>()).Method();
}

// Builds the records of the classes of Info's class-typed properties.
void ResolvePropertyClasses(const TClassInfo& Info);

}  // namespace detail

// Options given after a property's registration line; V is the property's
// value type.
template <class T, class V>
class PropertyOptions {
public:
    explicit PropertyOptions(TPropInfo& Prop) : FProp(Prop) {}
    // Stored when Predicate returns true.
    template <class B>
    PropertyOptions& Stored(bool (B::*Predicate)() const)
    {
        static_assert(std::is_base_of_v<B, T>);
        using M = bool (B::*)() const;
        FProp.FStored = TStoredRule::Predicate;
        FProp.FStoredProc = {&detail::CallPredicate<detail::AccessVia<T, B>, M>, detail::AccessTarget::Of(Predicate)};
        return *this;
    }
    PropertyOptions& NotStored()
    {
        FProp.FStored = TStoredRule::Never;
        return *this;
    }
    PropertyOptions& AlwaysStored()
    {
        FProp.FStored = TStoredRule::Always;
        return *this;
    }
    // Gives the property the name of an alias of its value type.
    PropertyOptions& TypeName(const TypeAlias<V>& Alias)
    {
        FProp.FPropType = &Alias.Info();
        return *this;
    }

private:
    TPropInfo& FProp;
};

// What ClassBuilder<T> does that does not depend on T: the records it adds,
// and the accessors, which depend only on the member pointers' types.
class ClassBuilderBase {
protected:
    explicit ClassBuilderBase(TClassInfo& Info) : FInfo(Info) {}

    // Adds a property without accessors (raising EPropertyError when the
    // class registers the name twice).
    TPropInfo& NewProperty(std::string_view Name, const TTypeInfo& Type);
    TPropInfo& NewVersion(const String& Value);
    void NewMethod(std::string_view Name, detail::Accessor<std::any(TObject*)> Bind,
        detail::Accessor<TMethod(const TObject*)> Identity);

    // A property of value type V read through G (and written through S)
    // on the class Via casts the object to: one function for each such
    // combination, which classes publishing the same members share. They
    // stay calls: inlined, every registration line would carry its own
    // copy of the stores into the record (and their sanitizer checks).
    template <class Via, class V, class G>
    [[gnu::noinline]] TPropInfo& AddReadOnly(std::string_view Name, G Getter)
    {
        TPropInfo& prop = NewProperty(Name, TypInfo::TypeOf<V>());
        BindGetter<Via, V>(prop, Getter);
        return prop;
    }

    template <class GetVia, class SetVia, class V, class G, class S>
    [[gnu::noinline]] TPropInfo& AddWritable(std::string_view Name, G Getter, S Setter)
    {
        TPropInfo& prop = AddReadOnly<GetVia, V>(Name, Getter);
        BindSetter<SetVia, V>(prop, Setter);
        return prop;
    }

    template <class GetVia, class SetVia, class V, class G, class S>
    [[gnu::noinline]] TPropInfo& AddWritable(std::string_view Name, G Getter, S Setter, V Default)
    {
        TPropInfo& prop = AddWritable<GetVia, SetVia, V>(Name, Getter, Setter);
        SetDefault<V>(prop, Default);
        return prop;
    }

    template <class Via, class V, class G>
    static void BindGetter(TPropInfo& Prop, G Getter)
    {
        const auto target = detail::AccessTarget::Of(Getter);
        if constexpr (detail::IsEvent<V>::value) {
            Prop.FGetMethod = {&detail::GetEventMethod<Via, G>, target};
            Prop.FEmptyEvent = &detail::EmptyEvent<V>;
        } else {
            using Carrier = detail::CarrierOf<V>;
            if constexpr (std::is_same_v<Carrier, int64_t>)
                Prop.FGetOrd = {&detail::GetCarried<Via, G, int64_t>, target};
            else if constexpr (std::is_same_v<Carrier, long double>)
                Prop.FGetFloat = {&detail::GetCarried<Via, G, long double>, target};
            else if constexpr (std::is_same_v<Carrier, String>)
                Prop.FGetStr = {&detail::GetCarried<Via, G, String>, target};
            else if constexpr (std::is_same_v<Carrier, TObject*>)
                Prop.FGetObject = {&detail::GetCarried<Via, G, TObject*>, target};
            else
                Prop.FGetVariant = {&detail::GetCarried<Via, G, Variant>, target};
        }
    }

    template <class Via, class V, class S>
    static void BindSetter(TPropInfo& Prop, S Setter)
    {
        const auto target = detail::AccessTarget::Of(Setter);
        if constexpr (detail::IsEvent<V>::value) {
            Prop.FSetEvent = {&detail::SetEvent<Via, S>, target};
        } else {
            using Carrier = detail::CarrierOf<V>;
            if constexpr (std::is_same_v<Carrier, int64_t>)
                Prop.FSetOrd = {&detail::SetCarried<Via, S, int64_t>, target};
            else if constexpr (std::is_same_v<Carrier, long double>)
                Prop.FSetFloat = {&detail::SetCarried<Via, S, long double>, target};
            else if constexpr (std::is_same_v<Carrier, String>)
                Prop.FSetStr = {&detail::SetCarried<Via, S, const String&>, target};
            else if constexpr (std::is_same_v<Carrier, TObject*>)
                Prop.FSetObject = {&detail::SetCarried<Via, S, TObject*>, target};
            else
                Prop.FSetVariant = {&detail::SetCarried<Via, S, const Variant&>, target};
        }
    }

    template <class V>
    static void SetDefault(TPropInfo& Prop, const V& Value)
    {
        using Carrier = detail::CarrierOf<V>;
        Prop.FHasDefault = true;
        if constexpr (std::is_same_v<Carrier, int64_t>)
            Prop.FOrdDefault = ValueTraits<V>::To(Value);
        else if constexpr (std::is_same_v<Carrier, long double>)
            Prop.FFloatDefault = ValueTraits<V>::To(Value);
        else if constexpr (std::is_same_v<Carrier, String>)
            Prop.FStrDefault = ValueTraits<V>::To(Value);
        else
            static_assert(std::is_same_v<Carrier, int64_t>, "this kind of property has no default");
    }

    TClassInfo& FInfo;
};

// Collects the registrations of class T (see the top of this file).
template <class T>
class ClassBuilder : private ClassBuilderBase {
public:
    explicit ClassBuilder(TClassInfo& Info) : ClassBuilderBase(Info) {}

    // A read-write property; the type comes from the getter's result. The
    // getter and setter may be members of an ancestor of T.
    template <class G, class S>
    PropertyOptions<T, typename detail::GetterTraits<G>::Value> Property(std::string_view Name, G Getter, S Setter)
    {
        using V = typename detail::GetterTraits<G>::Value;
        CheckWritable<G, S>();
        return PropertyOptions<T, V>(AddWritable<ViaOf<G>, ViaOf<S>, V>(Name, Getter, Setter));
    }

    template <class G, class S, class D>
    PropertyOptions<T, typename detail::GetterTraits<G>::Value> Property(std::string_view Name, G Getter, S Setter,
                                                                         const D& Default)
    {
        using V = typename detail::GetterTraits<G>::Value;
        CheckWritable<G, S>();
        return PropertyOptions<T, V>(AddWritable<ViaOf<G>, ViaOf<S>, V>(Name, Getter, Setter, V(Default)));
    }

    // A read-only property: a sub-object such as Font or Items (streamed
    // through its own properties), or a value shown but never written.
    template <class G>
    PropertyOptions<T, typename detail::GetterTraits<G>::Value> Property(std::string_view Name, G Getter)
    {
        using V = typename detail::GetterTraits<G>::Value;
        static_assert(std::is_base_of_v<typename detail::GetterTraits<G>::Class, T>);
        return PropertyOptions<T, V>(AddReadOnly<ViaOf<G>, V>(Name, Getter));
    }

    // The suite-wide Version property: reads Value, ignores writes, never
    // stored.
    PropertyOptions<T, String> Version(const String& Value) { return PropertyOptions<T, String>(NewVersion(Value)); }

    // A published method, which the form reader binds to events by name.
    template <class M>
    void Method(std::string_view Name, M Method)
    {
        static_assert(std::is_base_of_v<typename detail::MethodTraits<M>::Class, T>);
        const auto target = detail::AccessTarget::Of(Method);
        NewMethod(Name, {&detail::BindMethod<ViaOf<M>, M>, target}, {&detail::MethodIdentity<ViaOf<M>, M>, target});
    }

private:
    // The class an accessor of the member pointer M casts T's objects to.
    template <class M>
    using ViaOf = detail::AccessVia<T, typename detail::MemberClass<M>::Type>;

    template <class G, class S>
    static constexpr void CheckWritable()
    {
        static_assert(std::is_same_v<typename detail::GetterTraits<G>::Value, typename detail::SetterTraits<S>::Value>,
            "getter and setter types differ");
        static_assert(std::is_base_of_v<typename detail::GetterTraits<G>::Class, T>);
        static_assert(std::is_base_of_v<typename detail::SetterTraits<S>::Class, T>);
    }
};

// The class record of T, built on first use from T::RegisterProperties on
// top of the record of T::inherited.
template <class T>
const TClassInfo& ClassInfoOf()
{
    static_assert(std::is_base_of_v<TObject, T>);
    static_assert(std::is_same_v<decltype(&T::RegisterProperties), void (*)(ClassBuilder<T>&)>,
        "the class must declare its own static RegisterProperties(ClassBuilder<T>&)");
    static TClassInfo& info = [] () -> TClassInfo& {
        using Parent = typename T::inherited;
        const std::type_info* parentType = nullptr;
        const TClassInfo& (*parentInfo)() = nullptr;
        if constexpr (!std::is_same_v<Parent, TObject>) {
            static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>);
            parentType = &typeid(Parent);
            parentInfo = &ClassInfoOf<Parent>;
        }
        // Destructors are protected, so ask whether `new T(...)` compiles
        // rather than whether a T variable could be defined.
        detail::ClassMaker maker;
        if constexpr (!std::is_abstract_v<T>) {
            if constexpr (std::is_base_of_v<TComponent, T> && requires(TComponent* o) { new T(o); })
                maker.CreateComponent = [](TComponent* owner) -> TComponent* { return new T(owner); };
            else if constexpr (requires { new T(); })
                maker.CreateObject = []() -> TObject* { return new T(); };
        }
        TClassInfo& record =
            detail::NewClassRecord(typeid(T), parentType, parentInfo, std::is_base_of_v<TComponent, T>, maker);
        ClassBuilder<T> builder(record);
        T::RegisterProperties(builder);
        RegisterClassInfo(record);
        return record;
    }();
    // The classes of its class-typed properties (a font, a string list) are
    // built next, once this record exists, so that a class may refer to
    // itself and its sub-objects still have their tables when streamed.
    static bool resolved = false;
    if (!resolved) {
        resolved = true;
        detail::ResolvePropertyClasses(info);
    }
    return info;
}

template <class U>
const TTypeInfo& ValueTraits<U*, std::enable_if_t<std::is_base_of_v<TObject, U>>>::Info()
{
    static const TTypeInfo& info = [] () -> const TTypeInfo& {
        auto* t = new TTypeInfo;
        t->Kind = tkClass;
        t->Name = DemangledClassName(typeid(U));
        t->ClassTypeOf = [] () -> const TClassInfo& { return ClassInfoOf<U>(); };
        return *t;
    }();
    return info;
}

template <class U>
U* ValueTraits<U*, std::enable_if_t<std::is_base_of_v<TObject, U>>>::From(TObject* v)
{
    if (!v)
        return nullptr;
    U* typed = dynamic_cast<U*>(v);
    if (!typed)
        throw EPropertyError("Invalid property value: " + DemangledClassName(typeid(*v)) + " is not a "
            + DemangledClassName(typeid(U)));
    return typed;
}

// ---------------------------------------------------------------- access

// nullptr when the class has no such published property (case-insensitive).
// The name-taking accessors below raise EPropertyError "Property %s does not
// exist" instead.
PPropInfo GetPropInfo(const TObject* Instance, const String& PropName);
PPropInfo GetPropInfo(const TClassInfo& Class, const String& PropName);
TPropList GetPropList(const TObject* Instance);
bool IsPublishedProp(const TObject* Instance, const String& PropName);
bool PropIsType(const TObject* Instance, const String& PropName, TTypeKind Kind);
TTypeKind PropType(const TObject* Instance, const String& PropName);
// Whether the stored rule asks for the property to be written (the default
// value test comes on top, see IsDefaultPropValue).
bool IsStoredProp(const TObject* Instance, const TPropInfo* Prop);
bool IsStoredProp(const TObject* Instance, const String& PropName);
// Whether the property holds its default (for kinds without a declared
// default: 0, '', an empty set, nil, an unassigned event, Empty).
bool IsDefaultPropValue(const TObject* Instance, const TPropInfo* Prop);

// Typed access. The ordinal functions serve tkInteger, tkChar,
// tkEnumeration and tkSet (a set as its bits), the float functions tkFloat,
// the string functions tkLString. A kind mismatch raises EPropertyError
// "Invalid property type: <type name>", writing a read-only property
// "Property is read-only", a value outside the type's range "Invalid
// property value".
int64_t GetOrdProp(const TObject* Instance, const TPropInfo* Prop);
int64_t GetOrdProp(const TObject* Instance, const String& PropName);
void SetOrdProp(TObject* Instance, const TPropInfo* Prop, int64_t Value);
void SetOrdProp(TObject* Instance, const String& PropName, int64_t Value);
String GetEnumProp(const TObject* Instance, const TPropInfo* Prop);
String GetEnumProp(const TObject* Instance, const String& PropName);
// Value is one of the enumeration's names (ignoring case); anything else
// raises EPropertyError "Invalid property element: %s".
void SetEnumProp(TObject* Instance, const TPropInfo* Prop, const String& Value);
void SetEnumProp(TObject* Instance, const String& PropName, const String& Value);
// "a,b" (with Brackets "[a,b]"), in ordinal order.
String GetSetProp(const TObject* Instance, const TPropInfo* Prop, bool Brackets = false);
String GetSetProp(const TObject* Instance, const String& PropName, bool Brackets = false);
void SetSetProp(TObject* Instance, const TPropInfo* Prop, const String& Value);
void SetSetProp(TObject* Instance, const String& PropName, const String& Value);
long double GetFloatProp(const TObject* Instance, const TPropInfo* Prop);
long double GetFloatProp(const TObject* Instance, const String& PropName);
void SetFloatProp(TObject* Instance, const TPropInfo* Prop, long double Value);
void SetFloatProp(TObject* Instance, const String& PropName, long double Value);
int64_t GetInt64Prop(const TObject* Instance, const TPropInfo* Prop);
int64_t GetInt64Prop(const TObject* Instance, const String& PropName);
void SetInt64Prop(TObject* Instance, const TPropInfo* Prop, int64_t Value);
void SetInt64Prop(TObject* Instance, const String& PropName, int64_t Value);
String GetStrProp(const TObject* Instance, const TPropInfo* Prop);
String GetStrProp(const TObject* Instance, const String& PropName);
void SetStrProp(TObject* Instance, const TPropInfo* Prop, const String& Value);
void SetStrProp(TObject* Instance, const String& PropName, const String& Value);
TObject* GetObjectProp(const TObject* Instance, const TPropInfo* Prop);
TObject* GetObjectProp(const TObject* Instance, const String& PropName);
void SetObjectProp(TObject* Instance, const TPropInfo* Prop, TObject* Value);
void SetObjectProp(TObject* Instance, const String& PropName, TObject* Value);
Variant GetVariantProp(const TObject* Instance, const TPropInfo* Prop);
void SetVariantProp(TObject* Instance, const TPropInfo* Prop, const Variant& Value);
// The identity of the bound event (empty when unassigned).
TMethod GetMethodProp(const TObject* Instance, const TPropInfo* Prop);
TMethod GetMethodProp(const TObject* Instance, const String& PropName);
// Value is empty (clears the event) or names a published method: its Data
// is the object that publishes it and its Code that method's, as a TMethod
// from FindMethod or GetMethodProp. Anything else raises EPropertyError.
void SetMethodProp(TObject* Instance, const TPropInfo* Prop, const TMethod& Value);
void SetMethodProp(TObject* Instance, const String& PropName, const TMethod& Value);
// Binds the event to Target's published method MethodName ('' clears it).
// Raises EPropertyError when Target publishes no such method or its
// parameters differ from the event's.
void BindMethodProp(TObject* Instance, const TPropInfo* Prop, TObject* Target, const String& MethodName);
// The published method MethodName of Target as a TMethod; empty when absent.
TMethod FindMethod(const TObject* Target, const String& MethodName);

// As a Variant: ordinals as Integer (Boolean as Boolean), Int64, floats as
// Double (Currency as Currency, TDateTime as a date), strings as String.
// With PreferStrings an enumeration or set comes as its text. Class and
// event properties raise EPropertyError "Invalid property type: <name>".
Variant GetPropValue(const TObject* Instance, const String& PropName, bool PreferStrings = true);
// The reverse; a string converts to the property's kind (enumeration names,
// set text with or without brackets, numbers with the locale's separator).
void SetPropValue(TObject* Instance, const String& PropName, const Variant& Value);

}  // namespace vcl::TypInfo

namespace vcl {

// Registers T (and its registered ancestors) for FindClass, as the VCL's
// RegisterClass does, so that the form reader can create it by name.
template <class T>
void RegisterClass()
{
    RegisterClass(TypInfo::ClassInfoOf<T>());
}

}  // namespace vcl
