// The component model: persistent objects, components with owners, names and
// free notifications, string lists, and streams.
#pragma once

#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vcl {

class TComponent;
class TBasicAction;
class TStream;

namespace TypInfo {
class TClassInfo;
template <class T>
class ClassBuilder;
}  // namespace TypInfo

// ---------------------------------------------------------------- TPersistent

// An object that can copy itself from another one (Assign) and that the
// published-property machinery can stream.
class TPersistent : public TObject {
public:
    using inherited = TObject;

    // Copies Source into this object. The default asks Source to assign
    // itself to this object (AssignTo); when neither side knows the other,
    // raises EConvertError "Cannot assign a <source> to a <this>", as the
    // VCL's TPersistent.Assign does.
    virtual void Assign(TPersistent* Source);

    // The object that owns this one for naming and streaming purposes.
    virtual TPersistent* GetOwner() const { return nullptr; }

    // The name used in messages and by the object inspector: the owner's
    // path, a dot and the class name (a component gives its Name).
    virtual String GetNamePath() const;

    static void RegisterProperties(TypInfo::ClassBuilder<TPersistent>& c);

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

// ---------------------------------------------------------------- lifetime tracking

// The life of an object that user code may free. A handler run from inside
// one of the object's methods (an event, a dataset notification, a focus
// change, a notification to a parent window) can free the object, or the
// form that owns it; the method then must not touch the object again. It
// takes a LifetimeWatch before it runs such code and asks the watch
// afterwards:
//
//     const LifetimeWatch alive(this);
//     if (Assigned(FOnChange))
//         FOnChange(this);
//     if (!alive)
//         return;
//
// Every TComponent has one (ended between BeforeDestruction and its
// destructors, see TObject::EndLifetime); any other object that user code
// may destroy embeds one as a member, which ends with it.
class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Tells every watch that the object is gone; later calls do nothing.
    void End() noexcept;
    bool Ended() const { return FEnded; }

private:
    friend class LifetimeWatch;
    // The flag the watches share, made on first use so that an object no
    // one watches allocates nothing.
    std::shared_ptr<const bool> Share() const;

    mutable std::shared_ptr<bool> FAlive;
    bool FEnded = false;
};

// Watches one Lifetime: true while the object lives. Copies watch the same
// object; a watch may outlive the object it watches.
class LifetimeWatch {
public:
    explicit LifetimeWatch(const Lifetime& Watched) : FAlive(Watched.Share()) {}
    // Watches a component's lifetime (a null component counts as gone).
    explicit LifetimeWatch(const TComponent* Component);

    bool Alive() const { return *FAlive; }
    explicit operator bool() const { return Alive(); }

private:
    std::shared_ptr<const bool> FAlive;
};

// Sets a variable for the length of a scope and puts the saved value back
// when the scope ends, also when an exception leaves it:
//
//     const ScopedValue inDataChange(FInDataChange, true);
//
// Given a watch of the variable's owner, the restore is skipped when user
// code freed the owner (and so the variable) meanwhile.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& Variable, T Value) : FVariable(Variable), FSaved(std::exchange(Variable, std::move(Value))) {}
    ScopedValue(T& Variable, T Value, LifetimeWatch Owner)
        : FVariable(Variable), FSaved(std::exchange(Variable, std::move(Value))), FOwner(std::move(Owner))
    {
    }
    ~ScopedValue()
    {
        if (!FOwner || FOwner->Alive())
            FVariable = std::move(FSaved);
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& FVariable;
    T FSaved;
    std::optional<LifetimeWatch> FOwner;
};

template <class T, class V>
ScopedValue(T&, V) -> ScopedValue<T>;
template <class T, class V>
ScopedValue(T&, V, LifetimeWatch) -> ScopedValue<T>;

// How a text sits in its box; controls and fields share it.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// ---------------------------------------------------------------- TComponent

enum TOperation { opInsert, opRemove };

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance
};
using TComponentState = Set<TComponentStateItem>;

// A named object with an owner. The owner keeps a list of the components it
// owns, frees them when it dies, and tells all of them when one of them is
// inserted or removed.
class TComponent : public TPersistent {
public:
    using inherited = TPersistent;

    explicit TComponent(TComponent* AOwner);

    // Published.
    const String& GetName() const { return FName; }
    void SetName(const String& NewName);
    int32_t GetTag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }

    TComponent* GetOwner() const override { return FOwner; }
    int32_t GetComponentCount() const { return static_cast<int32_t>(FComponents.size()); }
    // Raises EListError "List index out of bounds (%d)" for a bad index.
    TComponent* GetComponents(int32_t Index) const;
    int32_t GetComponentIndex() const;
    void SetComponentIndex(int32_t Value);
    TComponentState GetComponentState() const { return FComponentState; }
    String GetNamePath() const override;
    // Ends between BeforeDestruction and the destructors (see Lifetime).
    const Lifetime& GetLifetime() const { return FLifetime; }

    // Searches the owned components by name, ignoring case; nullptr when none.
    TComponent* FindComponent(const String& AName) const;

    // Makes AComponent one of the owned components (taking it away from its
    // previous owner first) and notifies every owned component with opInsert.
    void InsertComponent(TComponent* AComponent);
    // Takes AComponent out of the owned components after notifying every
    // owned component with opRemove; the component itself lives on unowned
    // (and, taken from a designed owner, no longer designed).
    void RemoveComponent(TComponent* AComponent);
    // Frees the owned components, last one first.
    void DestroyComponents();
    // Sets csDestroying on this component and everything it owns.
    void Destroying();

    // Asks AComponent to call Notification(AComponent, opRemove) on this
    // component when it dies (and the other way round). The VCL skips the
    // registration between components of the same owner and relies on the
    // owner's broadcast, which misses a component that later moves to
    // another owner; here the registration is always made, so a sibling may
    // hear of a death twice.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    void BeforeDestruction() override;

    // Sets or clears csDesigning (on the owned components too). Protected in
    // the VCL, where the designer reaches it through a descendant; public
    // here so the designer host can call it.
    void SetDesigning(bool Value, bool SetChildren = true);

    // Streaming hooks. GetChildren lists the components the form writer
    // nests inside this one: by default the components owned by Root whose
    // parent component is this one (or that have none, when this is Root).
    virtual void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* /*Value*/) {}

    // Called by the form reader once the whole form has been read; clears
    // csLoading.
    virtual void Loaded();
    // Called by the form reader for each component it reads inside the
    // root: Read places it with its parent and reads its properties and
    // children. Controls wrap it to stay out of sight meanwhile.
    virtual void ReadState(const std::function<void()>& Read) { Read(); }

    // The VCL's action dispatch: when Action handles this component as its
    // target, it executes (updates) it and the answer is true.
    virtual bool ExecuteAction(TBasicAction* Action);
    virtual bool UpdateAction(TBasicAction* Action);

    static void RegisterProperties(TypInfo::ClassBuilder<TComponent>& c);

protected:
    ~TComponent() override;

    void EndLifetime() override { FLifetime.End(); }

    // Called on this component when AComponent is inserted into or removed
    // from this component's owned list, when a component this one asked for a
    // free notification dies, and (by the owner's broadcast) for every
    // sibling's insertion and removal. The default passes the notification on
    // to everything this component owns. Must not throw.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Raises EComponentError when NewName is already taken among this
    // component's owned components by another one than AComponent.
    virtual void ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName);
    virtual void ValidateContainer(TComponent* /*AComponent*/) {}
    // Stores NewName once SetName has validated it. The VCL's SetName is
    // virtual; here the setter stays plain and descendants that follow the
    // name (a control's caption) override this step instead.
    virtual void ChangeName(const String& NewName);
    virtual void SetChildOrder(TComponent* /*Child*/, int32_t /*Order*/) {}

    void SetLoading(bool Value);
    void SetReading(bool Value);
    void SetWriting(bool Value);

private:
    friend class TReader;
    friend class TWriter;

    void UpdateState(TComponentStateItem Item, bool Value);
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void NotifyFreeClients();

    TComponent* FOwner = nullptr;
    String FName;
    int32_t FTag = 0;
    std::vector<TComponent*> FComponents;
    // Components that want to hear about this one's death, and whose death
    // this one wants to hear about (the registration is mutual).
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
    Lifetime FLifetime;
};

// The root of actions: an action says which targets it handles and acts on
// them; components and data links offer themselves as targets through
// ExecuteAction and UpdateAction.
class TBasicAction : public TComponent {
public:
    using inherited = TComponent;
    explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

    const TNotifyEvent& GetOnExecute() const { return FOnExecute; }
    void SetOnExecute(const TNotifyEvent& Value) { FOnExecute = Value; }
    const TNotifyEvent& GetOnUpdate() const { return FOnUpdate; }
    void SetOnUpdate(const TNotifyEvent& Value) { FOnUpdate = Value; }

    // Run OnExecute (OnUpdate) with the action as Sender; false when none
    // is assigned.
    virtual bool Execute();
    virtual bool Update();
    // Whether the action can act on Target; the base action handles none.
    virtual bool HandlesTarget(TObject* /*Target*/) { return false; }
    virtual void ExecuteTarget(TObject* /*Target*/) {}
    virtual void UpdateTarget(TObject* /*Target*/) {}

    static void RegisterProperties(TypInfo::ClassBuilder<TBasicAction>&) {}

protected:
    ~TBasicAction() override = default;

private:
    TNotifyEvent FOnExecute;
    TNotifyEvent FOnUpdate;
};

// The language's identifier rule: a letter or '_' followed by letters,
// digits and '_'. Component names must follow it.
bool IsValidIdent(const String& Ident);

// ---------------------------------------------------------------- TStrings

enum TDuplicates { dupIgnore, dupAccept, dupError };

// The abstract list of strings with an object per string. Descendants
// provide the storage (Get, GetCount, Insert, Delete, Clear, ...); this class
// builds the text forms (Text, CommaText, Names/Values) on top.
class TStrings : public TPersistent {
public:
    using inherited = TPersistent;

    // The list as its lines. Virtual, as the VCL's GetTextStr/SetTextStr: a
    // memo's lines give and take the window text as it stands.
    virtual String GetText() const;
    virtual void SetText(const String& Value);

    virtual int32_t GetCount() const = 0;
    String GetStrings(int32_t Index) const { return Get(Index); }
    void SetStrings(int32_t Index, const String& S) { Put(Index, S); }
    String operator[](int32_t Index) const { return Get(Index); }
    TObject* GetObjects(int32_t Index) const { return GetObject(Index); }
    void SetObjects(int32_t Index, TObject* AObject) { PutObject(Index, AObject); }

    // "Name=Value" lines. Names(i) is the part before the first '=' ('' when
    // there is none); Values[Name] is the rest of the first line whose name
    // matches ignoring case; setting a value to '' deletes the line.
    String GetNames(int32_t Index) const;
    String GetValues(const String& Name) const;
    void SetValues(const String& Name, const String& Value);

    // Comma-separated, an item quoted with '"' when it holds a space, a
    // control character, a comma or a quote.
    String GetCommaText() const;
    void SetCommaText(const String& Value);

    virtual int32_t Add(const String& S);
    virtual int32_t AddObject(const String& S, TObject* AObject);
    void Append(const String& S) { Add(S); }
    virtual void AddStrings(const TStrings* Strings);
    virtual void Insert(int32_t Index, const String& S) = 0;
    void InsertObject(int32_t Index, const String& S, TObject* AObject);
    virtual void Delete(int32_t Index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int32_t Index1, int32_t Index2);
    void Move(int32_t CurIndex, int32_t NewIndex);
    // Case-insensitive search; -1 when absent.
    virtual int32_t IndexOf(const String& S) const;
    int32_t IndexOfName(const String& Name) const;
    int32_t IndexOfObject(const TObject* AObject) const;
    bool Equals(const TStrings* Strings) const;

    // Nested BeginUpdate/EndUpdate pairs: the outermost pair calls
    // SetUpdateState(true) and SetUpdateState(false).
    void BeginUpdate();
    void EndUpdate();

    void Assign(TPersistent* Source) override;

    // Reads the whole stream from its position as text (CR LF, CR or LF line
    // breaks); writes GetText.
    virtual void LoadFromStream(TStream* Stream);
    virtual void SaveToStream(TStream* Stream) const;
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName) const;

    static void RegisterProperties(TypInfo::ClassBuilder<TStrings>& c);

protected:
    virtual String Get(int32_t Index) const = 0;
    virtual void Put(int32_t Index, const String& S);
    virtual TObject* GetObject(int32_t /*Index*/) const { return nullptr; }
    virtual void PutObject(int32_t /*Index*/, TObject* /*AObject*/) {}
    virtual void SetUpdateState(bool /*Updating*/) {}
    // Compares two strings the way IndexOf and sorting do.
    virtual int32_t CompareStrings(const String& S1, const String& S2) const;
    int32_t GetUpdateCount() const { return FUpdateCount; }
    [[noreturn]] static void IndexError(int32_t Index);

private:
    int32_t FUpdateCount = 0;
};

using TStringListSortCompare = std::function<int32_t(class TStringList* List, int32_t Index1, int32_t Index2)>;

// The string list with its own storage: optionally sorted (with a rule for
// duplicates), reporting changes through OnChanging/OnChange.
class TStringList : public TStrings {
public:
    using inherited = TStrings;

    TStringList() = default;

    bool GetSorted() const { return FSorted; }
    // Switching Sorted on sorts the list.
    void SetSorted(bool Value);
    // Applies to Add on a sorted list only, as in the VCL.
    TDuplicates GetDuplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool GetCaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    const TNotifyEvent& GetOnChanging() const { return FOnChanging; }
    void SetOnChanging(const TNotifyEvent& Value) { FOnChanging = Value; }

    int32_t GetCount() const override { return static_cast<int32_t>(FList.size()); }
    int32_t Add(const String& S) override;
    void Insert(int32_t Index, const String& S) override;
    void Delete(int32_t Index) override;
    void Clear() override;
    void Exchange(int32_t Index1, int32_t Index2) override;
    int32_t IndexOf(const String& S) const override;
    // Binary search of a sorted list: true when found; Index is the position
    // of the (first) match or where S would be inserted.
    bool Find(const String& S, int32_t& Index) const;
    void Sort();
    void CustomSort(const TStringListSortCompare& Compare);

    static void RegisterProperties(TypInfo::ClassBuilder<TStringList>& c);

protected:
    ~TStringList() override = default;

    String Get(int32_t Index) const override;
    void Put(int32_t Index, const String& S) override;
    TObject* GetObject(int32_t Index) const override;
    void PutObject(int32_t Index, TObject* AObject) override;
    void SetUpdateState(bool Updating) override;
    int32_t CompareStrings(const String& S1, const String& S2) const override;

    // Fire OnChanging/OnChange unless an update is in progress.
    virtual void Changing();
    virtual void Changed();

private:
    struct Item {
        String S;
        TObject* Object = nullptr;
    };
    void CheckIndex(int32_t Index) const;
    void InsertItem(int32_t Index, const String& S, TObject* AObject);

    std::vector<Item> FList;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FCaseSensitive = false;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
};

// ---------------------------------------------------------------- streams

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position.
class TStream : public TObject {
public:
    // Return the number of bytes actually transferred.
    virtual int32_t Read(void* Buffer, int32_t Count) = 0;
    virtual int32_t Write(const void* Buffer, int32_t Count) = 0;
    // Returns the new position.
    virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;

    int64_t GetPosition() { return Seek(0, soCurrent); }
    void SetPosition(int64_t Pos) { Seek(Pos, soBeginning); }
    virtual int64_t GetSize();
    virtual void SetSize(int64_t NewSize);

    // Transfer exactly Count bytes or raise EReadError "Stream read error" /
    // EWriteError "Stream write error".
    void ReadBuffer(void* Buffer, int32_t Count);
    void WriteBuffer(const void* Buffer, int32_t Count);
    // Copies Count bytes from Source's position (the whole of Source from its
    // start when Count is 0); returns the number copied.
    int64_t CopyFrom(TStream* Source, int64_t Count);

protected:
    ~TStream() override = default;
};

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    int64_t GetSize() override { return static_cast<int64_t>(FData.size()); }
    void SetSize(int64_t NewSize) override;

    const void* GetMemory() const { return FData.data(); }
    void* GetMemory() { return FData.data(); }
    void Clear();
    void LoadFromStream(TStream* Stream);
    void SaveToStream(TStream* Stream) const;
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName) const;

protected:
    ~TMemoryStream() override = default;

private:
    std::vector<uint8_t> FData;
    int64_t FPosition = 0;
};

// A stream over a String; DataString is the whole content.
class TStringStream : public TStream {
public:
    explicit TStringStream(String AString = String());

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    int64_t GetSize() override { return static_cast<int64_t>(FDataString.size()); }
    void SetSize(int64_t NewSize) override;

    const String& GetDataString() const { return FDataString; }
    // Reads Count bytes (fewer at the end) from the position.
    String ReadString(int32_t Count);
    void WriteString(const String& AString);

protected:
    ~TStringStream() override = default;

private:
    String FDataString;
    int64_t FPosition = 0;
};

// File modes; the share flags are accepted and ignored.
constexpr uint16_t fmCreate = 0xFFFF;
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;

// A stream over a file. The name is Windows-1252 text, converted to UTF-8
// for the file system. fmCreate creates or truncates the file (EFCreateError
// "Cannot create file %s" on failure); the open modes need an existing file
// (EFOpenError "Cannot open file %s").
class TFileStream : public TStream {
public:
    TFileStream(const String& FileName, uint16_t Mode);

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(int64_t NewSize) override;
    const String& GetFileName() const { return FFileName; }

protected:
    ~TFileStream() override;

private:
    String FFileName;
    int FHandle = -1;
};

// ---------------------------------------------------------------- class registry

// The classes the form reader can create by name. Registering a class
// registers its registered ancestors too; registering another class under a
// taken name raises EFilerError "A class named %s already exists".
void RegisterClass(const TypInfo::TClassInfo& Class);
void UnRegisterClass(const TypInfo::TClassInfo& Class);
// Raises EClassNotFound "Class %s not found".
const TypInfo::TClassInfo& FindClass(const String& ClassName);
// nullptr when no class of that name is registered.
const TypInfo::TClassInfo* GetClass(const String& ClassName);
// Every registered class, ordered by name.
std::vector<const TypInfo::TClassInfo*> GetRegisteredClasses();

// ---------------------------------------------------------------- palette registration

// Where RegisterComponents sends its classes: a designer installs it while
// it runs (its component palette); in a program nothing does.
using TRegisterComponentsProc =
    std::function<void(const String& Page, const std::vector<const TypInfo::TClassInfo*>& ComponentClasses)>;
extern TRegisterComponentsProc RegisterComponentsProc;
// Puts the classes on the palette page Page through RegisterComponentsProc.
// Raises EComponentError "Invalid component registration" when no designer
// installed one, as the VCL does outside the IDE.
void RegisterComponents(const String& Page, const std::vector<const TypInfo::TClassInfo*>& ComponentClasses);

}  // namespace vcl
