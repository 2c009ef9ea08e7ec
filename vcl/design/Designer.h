// The form designer's side of design time, whatever the IDE version: the
// component palette, the registrations of property and component editors
// with the IDE's matching rules, the design surface of one form, and the
// bases that the editor classes of both IDE versions build on. Package code
// does not include this header: it uses the API of its IDE version,
// DesignIntf.h and DesignEditors.h (IDE 6) or DsgnIntf.h (IDE 5), which are
// thin layers over these classes.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>
#include <span>
#include <typeinfo>
#include <vector>

namespace vcl::design {

// How the object inspector shows a property. Both IDE versions number the
// attributes alike; IDE 5 has only the first eight.
enum TPropertyAttribute {
    paValueList,              // a drop-down list from GetValues
    paSubProperties,          // an expandable row
    paDialog,                 // a "..." button that calls Edit
    paMultiSelect,            // shown when several components are selected
    paAutoUpdate,             // SetValue on every keystroke
    paSortList,               // the value list is sorted
    paReadOnly,               // the text cannot be edited
    paRevertable,             // "Revert to inherited" is offered
    paFullWidthName,          // IDE 6 on
    paVolatileSubProperties,  // IDE 6 on
    paVCL,                    // IDE 6 on
    paNotNestable             // IDE 6 on
};
using TPropertyAttributes = Set<TPropertyAttribute>;

// GetValues hands each value to the inspector through one of these.
using TGetStrProc = Event<void(const String& S)>;

class TFormDesigner;
class TPropertyEditorBase;
class TComponentEditorBase;

// A class reference to an editor class of one IDE version: its name and its
// constructor. The IDE layers make them (PropertyEditorClass<E>(),
// ComponentEditorClass<E>()); an editor serves only designers of its
// version.
struct TPropertyEditorClassRef {
    String ClassName;
    int32_t DesignerVersion = 0;
    std::function<TPropertyEditorBase*(TFormDesigner& Designer, int32_t PropCount)> Create;
};

struct TComponentEditorClassRef {
    String ClassName;
    int32_t DesignerVersion = 0;
    std::function<TComponentEditorBase*(TComponent* Component, TFormDesigner& Designer)> Create;
};

// ---------------------------------------------------------------- registrations

// Everything registered belongs to the group that is current then; the IDE
// opens a group for each package it loads and drops the group's
// registrations when it unloads the package. Group 0 is the IDE's own.
int32_t NewRegistrationGroup();
int32_t GetCurrentGroup();
void SetCurrentGroup(int32_t Group);
void UnregisterGroup(int32_t Group);

// The component palette: pages in the order they were first named (a page
// name matches ignoring case and keeps its first spelling), and on each page
// its classes in registration order. RegisterComponents (Classes.h) lands
// here, and registers each class for the form reader too.
struct TPalettePage {
    String Name;
    std::vector<const TypInfo::TClassInfo*> Classes;
};
void AddPaletteComponents(const String& Page, const std::vector<const TypInfo::TClassInfo*>& Classes);
std::vector<TPalettePage> GetPalette();
// The palette's class of that name (ignoring case), or nullptr.
const TypInfo::TClassInfo* FindPaletteClass(const String& ClassName);

// RegisterPropertyEditor: PropertyType nullptr is ignored; ComponentClass
// nullptr means any component, an empty PropertyName any property of the
// type.
void AddPropertyEditor(const TypInfo::TTypeInfo* PropertyType, const TypInfo::TClassInfo* ComponentClass,
                       const String& PropertyName, const TPropertyEditorClassRef* EditorClass);
// The registered editor of the version that serves property Prop of a
// ComponentClass object, by the IDE's rule: a registration matches by type
// (a class-typed property also by descent), by class (descendants served)
// and by name (ignoring case); registrations are walked newest first and an
// older match replaces the best one only when it is more specific in one of
// the ways the IDE tests (so for equal specificity the latest wins).
// nullptr when none matches.
const TPropertyEditorClassRef* FindPropertyEditor(int32_t DesignerVersion, const TypInfo::TClassInfo& ComponentClass,
                                                  TypInfo::PPropInfo Prop);

// RegisterComponentEditor. The editor of a component is the one registered
// for its most derived registered ancestor (newest first among equals);
// nullptr when none is registered.
void AddComponentEditor(const TypInfo::TClassInfo* ComponentClass, const TComponentEditorClassRef* EditorClass);
const TComponentEditorClassRef* FindComponentEditor(int32_t DesignerVersion, const TypInfo::TClassInfo& ComponentClass);

// What an IDE version's layer supplies: the editor of a property nothing is
// registered for (by its type: TIntegerProperty, TFloatProperty, ...) and
// the editor of a component nothing is registered for (TDefaultEditor).
struct TDesignerVersion {
    int32_t Version = 0;
    std::function<const TPropertyEditorClassRef*(const TypInfo::TTypeInfo& Type)> DefaultPropertyEditor;
    std::function<const TComponentEditorClassRef*()> DefaultComponentEditor;
};
void RegisterDesignerVersion(TDesignerVersion Version);
// nullptr when this program has no layer of that version.
const TDesignerVersion* FindDesignerVersion(int32_t Version);

// ---------------------------------------------------------------- the design surface

// One form (or data module) open in the designer: its root carries
// csDesigning, and so does every component it owns from the moment it is
// inserted. Editors reach it through their IDE version's designer interface.
class TFormDesigner {
public:
    // Raises EPackageError when this program has no designer of the version.
    TFormDesigner(TComponent* Root, int32_t DesignerVersion);
    TFormDesigner(const TFormDesigner&) = delete;
    TFormDesigner& operator=(const TFormDesigner&) = delete;

    TComponent* GetRoot() const { return FRoot; }
    int32_t GetDesignerVersion() const { return FVersion; }

    // Editors call it after a change; the designer then knows the form must
    // be saved.
    void Modified() { ++FModifiedCount; }
    int32_t GetModifiedCount() const { return FModifiedCount; }

    // The IDE's naming: the class name without its 'T', then the first
    // number no component of the root uses ("MoxCurrEdit1").
    String UniqueName(const String& ClassName) const;
    // The root or one of its components, by name ignoring case; nullptr
    // when there is none.
    TComponent* GetComponent(const String& Name) const;
    // Drops a new component of the class on the form: owned by the root,
    // named by UniqueName, and, when it is a control, placed on the root
    // below the controls dropped before. Counts as a modification.
    TComponent* CreateComponent(const TypInfo::TClassInfo& Class);

    // Event handlers: the designer keeps the names of the methods editors
    // create and show (there is no code editor); a method exists when the
    // root publishes it or it was created here.
    String CreateMethod(const String& Name);
    bool MethodExists(const String& Name) const;
    void ShowMethod(const String& Name);
    const std::vector<String>& GetShownMethods() const { return FShownMethods; }

private:
    TComponent* FRoot;
    int32_t FVersion;
    int32_t FModifiedCount = 0;
    int32_t FNextTop = 8;
    std::vector<String> FCreatedMethods;
    std::vector<String> FShownMethods;
};

// What both versions' designer interfaces (IDE 6's IDesigner, IDE 5's
// IFormDesigner) offer an editor; each adds its own way to the root.
class TDesignerInterface {
public:
    explicit TDesignerInterface(TFormDesigner& Designer) : FDesigner(&Designer) {}

    void Modified() const { FDesigner->Modified(); }
    String UniqueName(const String& BaseName) const { return FDesigner->UniqueName(BaseName); }
    TComponent* GetComponent(const String& Name) const { return FDesigner->GetComponent(Name); }
    String CreateMethod(const String& Name) const { return FDesigner->CreateMethod(Name); }
    bool MethodExists(const String& Name) const { return FDesigner->MethodExists(Name); }
    void ShowMethod(const String& Name) const { FDesigner->ShowMethod(Name); }
    TFormDesigner& GetFormDesigner() const { return *FDesigner; }

private:
    TFormDesigner* FDesigner;
};

// The class references the versions' layers hand out: E is made with the
// version's designer interface, as its constructor takes it.
template <class E, class DesignerInterface>
const TPropertyEditorClassRef* PropertyEditorClassOf(int32_t Version)
{
    static const TPropertyEditorClassRef ref{
        DemangledClassName(typeid(E)), Version,
        [](TFormDesigner& d, int32_t n) -> TPropertyEditorBase* { return new E(DesignerInterface(d), n); }};
    return &ref;
}

template <class E, class DesignerInterface>
const TComponentEditorClassRef* ComponentEditorClassOf(int32_t Version)
{
    static const TComponentEditorClassRef ref{
        DemangledClassName(typeid(E)), Version,
        [](TComponent* c, TFormDesigner& d) -> TComponentEditorBase* { return new E(c, DesignerInterface(d)); }};
    return &ref;
}

// ---------------------------------------------------------------- editor bases

// What every property editor is, in both IDE versions: the selected
// components with the property's information, typed access to the values,
// and the object inspector's questions with the base answers.
class TPropertyEditorBase : public TObject {
public:
    TPropertyEditorBase(TFormDesigner& Designer, int32_t PropCount);

    // The inspector fills the entries, then calls Initialize.
    void SetPropEntry(int32_t Index, TPersistent* Instance, TypInfo::PPropInfo PropInfo);
    virtual void Initialize() {}
    virtual void Activate() {}

    // Whether every selected component holds the same value; the base
    // answers true for one component only.
    virtual bool AllEqual();
    virtual bool AutoFill() { return true; }
    // The "..." button or a double-click: the base moves to the next entry
    // of GetValues (sorted when paSortList), wrapping to the first.
    virtual void Edit();
    // [paMultiSelect, paRevertable].
    virtual TPropertyAttributes GetAttributes();
    // The longest text the in-place edit takes: 255.
    virtual int32_t GetEditLimit();
    virtual String GetName() const;
    // The text the inspector shows: "(unknown)" in the base.
    virtual String GetValue();
    virtual void GetValues(const TGetStrProc& Proc);
    // The text the user committed; the base ignores it.
    virtual void SetValue(const String& Value);
    virtual bool ValueAvailable() { return true; }

    int32_t GetPropCount() const { return static_cast<int32_t>(FEntries.size()); }
    // Raises EListError for a bad index.
    TPersistent* GetComponent(int32_t Index) const;
    TypInfo::PPropInfo GetPropInfo() const;
    const TypInfo::TTypeInfo* GetPropType() const;

    // The value of the first (or the Index-th) component, and writes to
    // every selected component followed by one Modified, as the VCL's
    // editors do.
    int64_t GetOrdValue() const { return GetOrdValueAt(0); }
    int64_t GetOrdValueAt(int32_t Index) const;
    void SetOrdValue(int64_t Value);
    int64_t GetInt64Value() const { return GetInt64ValueAt(0); }
    int64_t GetInt64ValueAt(int32_t Index) const;
    void SetInt64Value(int64_t Value);
    Extended GetFloatValue() const { return GetFloatValueAt(0); }
    Extended GetFloatValueAt(int32_t Index) const;
    void SetFloatValue(Extended Value);
    // '' on a property that is not a string, as TypInfo's reads are.
    String GetStrValue() const { return GetStrValueAt(0); }
    String GetStrValueAt(int32_t Index) const;
    void SetStrValue(const String& Value);
    Variant GetVarValue() const { return GetVarValueAt(0); }
    Variant GetVarValueAt(int32_t Index) const;
    void SetVarValue(const Variant& Value);
    TMethod GetMethodValue() const { return GetMethodValueAt(0); }
    TMethod GetMethodValueAt(int32_t Index) const;
    void SetMethodValue(const TMethod& Value);

    // Tells the designer about a change made without a SetXxxValue.
    void Modified();
    // Calls Write for every selected component, then Modified.
    void WriteAll(const std::function<void(TPersistent* Instance, TypInfo::PPropInfo Prop)>& Write);

protected:
    ~TPropertyEditorBase() override = default;

    TFormDesigner& GetFormDesigner() const { return FDesigner; }

private:
    struct Entry {
        TPersistent* Instance = nullptr;
        TypInfo::PPropInfo Prop = nullptr;
    };
    const Entry& EntryAt(int32_t Index) const;

    TFormDesigner& FDesigner;
    std::vector<Entry> FEntries;
};

// What every component editor is: the component, its verbs, its
// double-click.
class TComponentEditorBase : public TObject {
public:
    TComponentEditorBase(TComponent* AComponent, TFormDesigner& Designer);

    // A double-click: runs verb 0 when there is a verb.
    virtual void Edit();
    virtual void ExecuteVerb(int32_t Index);
    virtual String GetVerb(int32_t Index);
    virtual int32_t GetVerbCount();
    // Called after the component was copied to the clipboard.
    virtual void Copy() {}

    TComponent* GetComponent() const { return FComponent; }

protected:
    ~TComponentEditorBase() override = default;

    TFormDesigner& GetFormDesigner() const { return FDesigner; }

private:
    TComponent* FComponent;
    TFormDesigner& FDesigner;
};

// TDefaultEditor's double-click, which both versions share and offer under
// their own EditProperty signature: the component's event properties are
// offered in alphabetical order to EditProperty, which keeps the best one
// (OnCreate, then OnChange, then OnClick, else the first); then the best
// (or first) event's editor runs Edit, which creates the handler.
class TDefaultEventSearch {
public:
    TDefaultEventSearch() = default;
    TDefaultEventSearch(const TDefaultEventSearch&) = delete;
    TDefaultEventSearch& operator=(const TDefaultEventSearch&) = delete;
    ~TDefaultEventSearch();

    // Offer(editor, Continue) is the version's EditProperty; it may call
    // Consider. The search owns each editor and frees those not kept.
    void Run(TComponent* Component, TFormDesigner& Designer,
             const std::function<void(TPropertyEditorBase& Prop, bool& Continue)>& Offer);
    // The base EditProperty: remembers Prop as the first or the best event.
    void Consider(TPropertyEditorBase& Prop, bool& Continue);

private:
    std::vector<TPropertyEditorBase*> FOffered;
    TPropertyEditorBase* FFirst = nullptr;
    TPropertyEditorBase* FBest = nullptr;
};

// ---------------------------------------------------------------- the inspector's view

// The editor the object inspector uses for property Prop of the selected
// components: the registered one for the first component's class, else the
// version's default for the property's type; filled and initialized. The
// selection must not be empty and every component must have Prop's name.
Owned<TPropertyEditorBase> CreatePropertyEditor(TFormDesigner& Designer, std::span<TPersistent* const> Selection,
                                                TypInfo::PPropInfo Prop);
// The editor the form designer uses for the component's context menu and
// double-click.
Owned<TComponentEditorBase> CreateComponentEditor(TFormDesigner& Designer, TComponent* Component);

}  // namespace vcl::design
