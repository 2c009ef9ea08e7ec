#include "vcl/rtl/Classes.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

[[maybe_unused]] const auto& kAlignment =
    TypInfo::RegisterEnum<TAlignment>("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});

String ListIndexMessage(int32_t Index)
{
    return "List index out of bounds (" + std::to_string(Index) + ")";
}

// Component and class names are identifiers, compared ignoring case.
bool SameName(const String& a, const String& b) { return SameText(a, b); }

// Runs Action between BeginUpdate and EndUpdate. EndUpdate also runs when
// Action throws (and may itself raise from an OnChange handler, replacing
// the first exception, as a Pascal finally block does).
template <class F>
void WithinUpdate(TStrings& Strings, F&& Action)
{
    Strings.BeginUpdate();
    try {
        Action();
    } catch (...) {
        Strings.EndUpdate();
        throw;
    }
    Strings.EndUpdate();
}

int32_t ToCount(size_t n)
{
    if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EStreamError("Stream too large");
    return static_cast<int32_t>(n);
}

}  // namespace

// ---------------------------------------------------------------- TPersistent

void TPersistent::Assign(TPersistent* Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest)
{
    Dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* Source) const
{
    const String sourceName = Source ? Source->ClassName() : String("nil");
    throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}

String TPersistent::GetNamePath() const
{
    const TPersistent* owner = GetOwner();
    const String ownerPath = owner ? owner->GetNamePath() : String();
    return ownerPath.empty() ? ClassName() : ownerPath + "." + ClassName();
}

void TPersistent::RegisterProperties(TypInfo::ClassBuilder<TPersistent>&) {}

// ---------------------------------------------------------------- Lifetime

void Lifetime::End() noexcept
{
    FEnded = true;
    if (FAlive)
        *FAlive = false;
}

std::shared_ptr<const bool> Lifetime::Share() const
{
    if (!FAlive)
        FAlive = std::make_shared<bool>(!FEnded);
    return FAlive;
}

namespace {

// What a watch of a null component shares: nothing lives there.
const std::shared_ptr<const bool>& GoneFlag()
{
    static const std::shared_ptr<const bool> gone = std::make_shared<bool>(false);
    return gone;
}

}  // namespace

LifetimeWatch::LifetimeWatch(const TComponent* Component)
    : FAlive(Component ? Component->GetLifetime().Share() : GoneFlag())
{
}

// ---------------------------------------------------------------- TComponent

bool IsValidIdent(const String& Ident)
{
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto alnum = [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); };
    if (Ident.empty() || !alpha(Ident[0]))
        return false;
    return std::all_of(Ident.begin() + 1, Ident.end(), alnum);
}

TComponent::TComponent(TComponent* AOwner)
{
    // The VCL inserts the new component into its owner from the
    // constructor, so the owner and its components see opInsert before the
    // descendant's constructor has run.
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // The VCL's TComponent.Destroy: csDestroying is already set (Free runs
    // BeforeDestruction); tell the free-notification clients, free the owned
    // components, then leave the owner, whose broadcast reaches the siblings.
    Destroying();
    NotifyFreeClients();
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::BeforeDestruction()
{
    Destroying();
}

void TComponent::Destroying()
{
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents)
        c->Destroying();
}

void TComponent::NotifyFreeClients()
{
    // Clients may free or unregister other components from inside their
    // Notification, so take one client off the list at a time.
    while (!FFreeNotifies.empty()) {
        TComponent* client = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        auto& back = client->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        client->Notification(this, opRemove);
    }
    FComponentState.Exclude(csFreeNotification);
}

void TComponent::DestroyComponents()
{
    // Last created first. Each child leaves the list in its own destructor
    // (through RemoveComponent), so the remaining siblings get opRemove for
    // it; the VCL of version 5 skipped that broadcast, later versions send
    // it, and it is what keeps a sibling's reference from dangling.
    while (!FComponents.empty())
        FComponents.back()->Free();
}

TComponent* TComponent::GetComponents(int32_t Index) const
{
    if (Index < 0 || Index >= GetComponentCount())
        throw EListError(ListIndexMessage(Index));
    return FComponents[static_cast<size_t>(Index)];
}

int32_t TComponent::GetComponentIndex() const
{
    if (!FOwner)
        return -1;
    const auto& list = FOwner->FComponents;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

void TComponent::SetComponentIndex(int32_t Value)
{
    if (!FOwner)
        return;
    auto& list = FOwner->FComponents;
    const int32_t current = GetComponentIndex();
    const int32_t last = static_cast<int32_t>(list.size()) - 1;
    Value = std::clamp(Value, 0, last);
    if (current == Value)
        return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + Value, this);
}

String TComponent::GetNamePath() const
{
    return FName;
}

TComponent* TComponent::FindComponent(const String& AName) const
{
    if (AName.empty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (SameName(c->FName, AName))
            return c;
    return nullptr;
}

void TComponent::SetName(const String& NewName)
{
    if (FName == NewName)
        return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    ChangeName(NewName);
}

void TComponent::ChangeName(const String& NewName) { FName = NewName; }

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName)
{
    if (AComponent && !SameName(CurName, NewName)) {
        TComponent* found = FindComponent(NewName);
        if (found && found != AComponent)
            throw EComponentError("A component named " + NewName + " already exists");
    }
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    AComponent->ValidateContainer(this);
    ValidateRename(AComponent, String(), AComponent->FName);
    // A component has one owner; the VCL leaves a second insertion to
    // corrupt both lists, here the previous owner lets go first.
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    if (FComponentState.Contains(csDesigning))
        AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (AComponent->FOwner != this)
        return;
    Notification(AComponent, opRemove);
    Remove(AComponent);
    if (FComponentState.Contains(csDesigning) && !AComponent->FComponentState.Contains(csDestroying))
        AComponent->SetDesigning(false);
}

void TComponent::Insert(TComponent* AComponent)
{
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent)
{
    AComponent->FOwner = nullptr;
    FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent), FComponents.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    // The VCL also drops AComponent's free-notification link here. A dying
    // component has already unlinked itself from both sides (see
    // NotifyFreeClients), and one that merely leaves its owner is still
    // alive, so the link stays: the holder must still hear of its death.
    //
    // Walk from the end and re-check the bound: a component may free others
    // from inside its Notification.
    for (size_t i = FComponents.size(); i-- > 0;) {
        if (i >= FComponents.size())
            continue;
        FComponents[i]->Notification(AComponent, Operation);
    }
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    auto addTo = [](TComponent* list, TComponent* entry) {
        auto& v = list->FFreeNotifies;
        if (std::find(v.begin(), v.end(), entry) == v.end())
            v.push_back(entry);
        list->FComponentState.Include(csFreeNotification);
    };
    addTo(AComponent, this);
    addTo(this, AComponent);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    auto removeFrom = [](TComponent* list, TComponent* entry) {
        auto& v = list->FFreeNotifies;
        v.erase(std::remove(v.begin(), v.end(), entry), v.end());
        if (v.empty())
            list->FComponentState.Exclude(csFreeNotification);
    };
    removeFrom(this, AComponent);
    removeFrom(AComponent, this);
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    if (!Root)
        return;
    for (TComponent* c : std::vector<TComponent*>(Root->FComponents)) {
        TComponent* parent = c->GetParentComponent();
        if (parent == this || (this == Root && !parent))
            Proc(c);
    }
}

bool TComponent::ExecuteAction(TBasicAction* Action)
{
    if (!Action->HandlesTarget(this))
        return false;
    Action->ExecuteTarget(this);
    return true;
}

bool TComponent::UpdateAction(TBasicAction* Action)
{
    if (!Action->HandlesTarget(this))
        return false;
    Action->UpdateTarget(this);
    return true;
}

bool TBasicAction::Execute()
{
    if (!FOnExecute)
        return false;
    FOnExecute(this);
    return true;
}

bool TBasicAction::Update()
{
    if (!FOnUpdate)
        return false;
    FOnUpdate(this);
    return true;
}

void TComponent::Loaded()
{
    FComponentState.Exclude(csLoading);
}

void TComponent::RegisterProperties(TypInfo::ClassBuilder<TComponent>& c)
{
    // The form writer puts the name into the object header instead.
    c.Property("Name", &TComponent::GetName, &TComponent::SetName).NotStored();
    c.Property("Tag", &TComponent::GetTag, &TComponent::SetTag, 0);
}

void TComponent::UpdateState(TComponentStateItem Item, bool Value)
{
    if (Value)
        FComponentState.Include(Item);
    else
        FComponentState.Exclude(Item);
}

void TComponent::SetDesigning(bool Value, bool SetChildren)
{
    UpdateState(csDesigning, Value);
    if (SetChildren)
        for (TComponent* c : FComponents)
            c->SetDesigning(Value, true);
}

void TComponent::SetLoading(bool Value) { UpdateState(csLoading, Value); }
void TComponent::SetReading(bool Value) { UpdateState(csReading, Value); }
void TComponent::SetWriting(bool Value) { UpdateState(csWriting, Value); }

// ---------------------------------------------------------------- TStrings

void TStrings::IndexError(int32_t Index)
{
    throw EStringListError(ListIndexMessage(Index));
}

int32_t TStrings::CompareStrings(const String& S1, const String& S2) const
{
    return AnsiCompareText(S1, S2);
}

String TStrings::GetText() const
{
    // Every line, the last one included, ends with CR LF, as TStrings.Text
    // does in the VCL.
    String result;
    for (int32_t i = 0; i < GetCount(); ++i) {
        result += Get(i);
        result += "\r\n";
    }
    return result;
}

void TStrings::SetText(const String& Value)
{
    WithinUpdate(*this, [&] {
        Clear();
        size_t p = 0;
        while (p < Value.size()) {
            const size_t start = p;
            while (p < Value.size() && Value[p] != '\r' && Value[p] != '\n')
                ++p;
            Add(Value.substr(start, p - start));
            if (p < Value.size() && Value[p] == '\r')
                ++p;
            if (p < Value.size() && Value[p] == '\n')
                ++p;
        }
    });
}

String TStrings::GetNames(int32_t Index) const
{
    const String s = Get(Index);
    const size_t eq = s.find('=');
    return eq == String::npos ? String() : s.substr(0, eq);
}

int32_t TStrings::IndexOfName(const String& Name) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        const String s = Get(i);
        const size_t eq = s.find('=');
        if (eq != String::npos && CompareStrings(s.substr(0, eq), Name) == 0)
            return i;
    }
    return -1;
}

String TStrings::GetValues(const String& Name) const
{
    const int32_t i = IndexOfName(Name);
    if (i < 0)
        return String();
    const String s = Get(i);
    return s.substr(s.find('=') + 1);
}

void TStrings::SetValues(const String& Name, const String& Value)
{
    int32_t i = IndexOfName(Name);
    if (Value.empty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    if (i < 0)
        i = Add(String());
    Put(i, Name + "=" + Value);
}

String TStrings::GetCommaText() const
{
    const int32_t count = GetCount();
    // A single empty item must still read back as one item.
    if (count == 1 && Get(0).empty())
        return "\"\"";
    String result;
    for (int32_t i = 0; i < count; ++i) {
        const String s = Get(i);
        const bool quote = std::any_of(s.begin(), s.end(), [](char c) {
            return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',';
        });
        if (i > 0)
            result += ',';
        if (quote) {
            result += '"';
            for (char c : s) {
                if (c == '"')
                    result += '"';
                result += c;
            }
            result += '"';
        } else {
            result += s;
        }
    }
    return result;
}

void TStrings::SetCommaText(const String& Value)
{
    // The VCL's rules: items are separated by commas or by blanks (any
    // character up to ' '); an item starting with '"' runs to the closing
    // quote, with "" standing for one quote; empty items between commas are
    // kept.
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    WithinUpdate(*this, [&] {
        Clear();
        size_t p = 0;
        const size_t n = Value.size();
        while (p < n && blank(Value[p]))
            ++p;
        while (p < n) {
            String item;
            if (Value[p] == '"') {
                ++p;
                while (p < n) {
                    if (Value[p] == '"') {
                        if (p + 1 < n && Value[p + 1] == '"') {
                            item += '"';
                            p += 2;
                            continue;
                        }
                        ++p;
                        break;
                    }
                    item += Value[p++];
                }
            } else {
                const size_t start = p;
                while (p < n && static_cast<unsigned char>(Value[p]) > ' ' && Value[p] != ',')
                    ++p;
                item = Value.substr(start, p - start);
            }
            Add(item);
            while (p < n && blank(Value[p]))
                ++p;
            if (p < n && Value[p] == ',') {
                do
                    ++p;
                while (p < n && blank(Value[p]));
            }
        }
    });
}

int32_t TStrings::Add(const String& S)
{
    const int32_t index = GetCount();
    Insert(index, S);
    return index;
}

int32_t TStrings::AddObject(const String& S, TObject* AObject)
{
    const int32_t index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TStrings::AddStrings(const TStrings* Strings)
{
    // Copy first: Strings may be this very list.
    std::vector<std::pair<String, TObject*>> items;
    for (int32_t i = 0; i < Strings->GetCount(); ++i)
        items.emplace_back(Strings->Get(i), Strings->GetObject(i));
    WithinUpdate(*this, [&] {
        for (const auto& [s, o] : items)
            AddObject(s, o);
    });
}

void TStrings::InsertObject(int32_t Index, const String& S, TObject* AObject)
{
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::Put(int32_t Index, const String& S)
{
    TObject* object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

void TStrings::Exchange(int32_t Index1, int32_t Index2)
{
    const String s1 = Get(Index1), s2 = Get(Index2);
    TObject* o1 = GetObject(Index1);
    TObject* o2 = GetObject(Index2);
    WithinUpdate(*this, [&] {
        Put(Index1, s2);
        PutObject(Index1, o2);
        Put(Index2, s1);
        PutObject(Index2, o1);
    });
}

void TStrings::Move(int32_t CurIndex, int32_t NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    const String s = Get(CurIndex);
    TObject* object = GetObject(CurIndex);
    if (NewIndex < 0 || NewIndex >= GetCount())
        IndexError(NewIndex);
    WithinUpdate(*this, [&] {
        Delete(CurIndex);
        InsertObject(NewIndex, s, object);
    });
}

int32_t TStrings::IndexOf(const String& S) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (CompareStrings(Get(i), S) == 0)
            return i;
    return -1;
}

int32_t TStrings::IndexOfObject(const TObject* AObject) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetObject(i) == AObject)
            return i;
    return -1;
}

bool TStrings::Equals(const TStrings* Strings) const
{
    if (GetCount() != Strings->GetCount())
        return false;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Get(i) != Strings->Get(i))
            return false;
    return true;
}

void TStrings::BeginUpdate()
{
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    --FUpdateCount;
    if (FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source)
{
    if (auto* strings = dynamic_cast<TStrings*>(Source)) {
        if (strings == this)
            return;
        WithinUpdate(*this, [&] {
            Clear();
            AddStrings(strings);
        });
        return;
    }
    TPersistent::Assign(Source);
}

void TStrings::LoadFromStream(TStream* Stream)
{
    const int64_t size = Stream->GetSize() - Stream->GetPosition();
    String text(static_cast<size_t>(std::max<int64_t>(size, 0)), '\0');
    if (!text.empty())
        Stream->ReadBuffer(text.data(), ToCount(text.size()));
    SetText(text);
}

void TStrings::SaveToStream(TStream* Stream) const
{
    const String text = GetText();
    if (!text.empty())
        Stream->WriteBuffer(text.data(), ToCount(text.size()));
}

void TStrings::LoadFromFile(const String& FileName)
{
    Owned<TFileStream> stream(new TFileStream(FileName, fmOpenRead | fmShareDenyWrite));
    LoadFromStream(stream.get());
}

void TStrings::SaveToFile(const String& FileName) const
{
    Owned<TFileStream> stream(new TFileStream(FileName, fmCreate));
    SaveToStream(stream.get());
}

// The lines are streamed as the Strings list of the owning property
// ("Items.Strings = (...)"); nothing is published.
void TStrings::RegisterProperties(TypInfo::ClassBuilder<TStrings>&) {}

// ---------------------------------------------------------------- TStringList

void TStringList::RegisterProperties(TypInfo::ClassBuilder<TStringList>&) {}

void TStringList::CheckIndex(int32_t Index) const
{
    if (Index < 0 || Index >= GetCount())
        IndexError(Index);
}

void TStringList::Changing()
{
    if (GetUpdateCount() == 0 && FOnChanging.Assigned())
        FOnChanging(this);
}

void TStringList::Changed()
{
    if (GetUpdateCount() == 0 && FOnChange.Assigned())
        FOnChange(this);
}

void TStringList::SetUpdateState(bool Updating)
{
    // The VCL's rule: the outermost BeginUpdate reports the change as
    // starting, the matching EndUpdate as done; nothing fires in between.
    if (Updating)
        Changing();
    else
        Changed();
}

int32_t TStringList::CompareStrings(const String& S1, const String& S2) const
{
    return FCaseSensitive ? AnsiCompareStr(S1, S2) : AnsiCompareText(S1, S2);
}

String TStringList::Get(int32_t Index) const
{
    CheckIndex(Index);
    return FList[static_cast<size_t>(Index)].S;
}

TObject* TStringList::GetObject(int32_t Index) const
{
    CheckIndex(Index);
    return FList[static_cast<size_t>(Index)].Object;
}

void TStringList::InsertItem(int32_t Index, const String& S, TObject* AObject)
{
    Changing();
    FList.insert(FList.begin() + Index, Item{S, AObject});
    Changed();
}

int32_t TStringList::Add(const String& S)
{
    int32_t index = GetCount();
    if (FSorted && Find(S, index)) {
        switch (FDuplicates) {
        case dupIgnore: return index;
        case dupError: throw EStringListError("String list does not allow duplicates");
        case dupAccept: break;
        }
    }
    InsertItem(index, S, nullptr);
    return index;
}

void TStringList::Insert(int32_t Index, const String& S)
{
    if (FSorted)
        throw EStringListError("Operation not allowed on sorted string list");
    if (Index < 0 || Index > GetCount())
        IndexError(Index);
    InsertItem(Index, S, nullptr);
}

void TStringList::Put(int32_t Index, const String& S)
{
    if (FSorted)
        throw EStringListError("Operation not allowed on sorted string list");
    CheckIndex(Index);
    Changing();
    FList[static_cast<size_t>(Index)].S = S;
    Changed();
}

void TStringList::PutObject(int32_t Index, TObject* AObject)
{
    CheckIndex(Index);
    Changing();
    FList[static_cast<size_t>(Index)].Object = AObject;
    Changed();
}

void TStringList::Delete(int32_t Index)
{
    CheckIndex(Index);
    Changing();
    FList.erase(FList.begin() + Index);
    Changed();
}

void TStringList::Clear()
{
    if (FList.empty())
        return;
    Changing();
    FList.clear();
    Changed();
}

void TStringList::Exchange(int32_t Index1, int32_t Index2)
{
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[static_cast<size_t>(Index1)], FList[static_cast<size_t>(Index2)]);
    Changed();
}

bool TStringList::Find(const String& S, int32_t& Index) const
{
    // Lower bound; without dupAccept the first hit ends the search, as the
    // VCL's Find does.
    bool found = false;
    int32_t lo = 0, hi = GetCount() - 1;
    while (lo <= hi) {
        const int32_t mid = (lo + hi) / 2;
        const int32_t c = CompareStrings(FList[static_cast<size_t>(mid)].S, S);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (FDuplicates != dupAccept)
                    lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

int32_t TStringList::IndexOf(const String& S) const
{
    if (!FSorted)
        return TStrings::IndexOf(S);
    int32_t index = 0;
    return Find(S, index) ? index : -1;
}

void TStringList::Sort()
{
    CustomSort([](TStringList* list, int32_t a, int32_t b) {
        return list->CompareStrings(list->FList[static_cast<size_t>(a)].S, list->FList[static_cast<size_t>(b)].S);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare)
{
    if (FSorted || FList.size() < 2)
        return;
    Changing();
    // The comparison works on indices into the list, so sort a permutation
    // and apply it once.
    std::vector<int32_t> order(FList.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return Compare(this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(FList.size());
    for (int32_t i : order)
        sorted.push_back(FList[static_cast<size_t>(i)]);
    FList = std::move(sorted);
    Changed();
}

void TStringList::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value)
{
    if (FCaseSensitive == Value)
        return;
    FCaseSensitive = Value;
    if (FSorted) {
        FSorted = false;
        Sort();
        FSorted = true;
    }
}

// ---------------------------------------------------------------- TStream

int64_t TStream::GetSize()
{
    const int64_t pos = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

void TStream::SetSize(int64_t /*NewSize*/)
{
    throw EStreamError("Stream size cannot be changed");
}

void TStream::ReadBuffer(void* Buffer, int32_t Count)
{
    if (Count != 0 && Read(Buffer, Count) != Count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, int32_t Count)
{
    if (Count != 0 && Write(Buffer, Count) != Count)
        throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream* Source, int64_t Count)
{
    if (Count == 0) {
        Source->SetPosition(0);
        Count = Source->GetSize();
    }
    const int64_t total = Count;
    char buffer[0xF000];
    while (Count > 0) {
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(Count, sizeof buffer));
        Source->ReadBuffer(buffer, n);
        WriteBuffer(buffer, n);
        Count -= n;
    }
    return total;
}

namespace {

// Seek arithmetic shared by the in-memory streams: a position may lie past
// the end (writing there fills the gap), never before the start.
int64_t SeekWithin(int64_t position, int64_t size, int64_t offset, TSeekOrigin origin)
{
    int64_t base = 0;
    switch (origin) {
    case soBeginning: base = 0; break;
    case soCurrent: base = position; break;
    case soEnd: base = size; break;
    }
    const int64_t result = base + offset;
    if (result < 0)
        throw EStreamError("Invalid stream position");
    return result;
}

// Reading, writing and resizing at a position of the in-memory streams'
// contiguous buffers (the memory stream's bytes, the string stream's
// string).
template <class Buffer>
int32_t ReadAt(const Buffer& data, int64_t& position, void* out, int32_t count)
{
    const auto size = static_cast<int64_t>(data.size());
    if (count <= 0 || position >= size)
        return 0;
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(count, size - position));
    std::memcpy(out, data.data() + position, static_cast<size_t>(n));
    position += n;
    return n;
}

template <class Buffer>
int32_t WriteAt(Buffer& data, int64_t& position, const void* in, int32_t count)
{
    if (count <= 0)
        return 0;
    const int64_t end = position + count;
    if (end > static_cast<int64_t>(data.size()))
        data.resize(static_cast<size_t>(end));
    std::memcpy(data.data() + position, in, static_cast<size_t>(count));
    position = end;
    return count;
}

template <class Buffer>
void ResizeTo(Buffer& data, int64_t& position, int64_t newSize)
{
    if (newSize < 0)
        throw EStreamError("Invalid stream size");
    data.resize(static_cast<size_t>(newSize));
    position = std::min(position, newSize);
}

}  // namespace

// ---------------------------------------------------------------- TMemoryStream

int32_t TMemoryStream::Read(void* Buffer, int32_t Count) { return ReadAt(FData, FPosition, Buffer, Count); }

int32_t TMemoryStream::Write(const void* Buffer, int32_t Count) { return WriteAt(FData, FPosition, Buffer, Count); }

int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin)
{
    FPosition = SeekWithin(FPosition, GetSize(), Offset, Origin);
    return FPosition;
}

void TMemoryStream::SetSize(int64_t NewSize) { ResizeTo(FData, FPosition, NewSize); }

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream)
{
    Stream->SetPosition(0);
    const int64_t size = Stream->GetSize();
    SetSize(size);
    if (size > 0)
        Stream->ReadBuffer(FData.data(), ToCount(static_cast<size_t>(size)));
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream* Stream) const
{
    if (!FData.empty())
        Stream->WriteBuffer(FData.data(), ToCount(FData.size()));
}

void TMemoryStream::LoadFromFile(const String& FileName)
{
    Owned<TFileStream> stream(new TFileStream(FileName, fmOpenRead | fmShareDenyWrite));
    LoadFromStream(stream.get());
}

void TMemoryStream::SaveToFile(const String& FileName) const
{
    Owned<TFileStream> stream(new TFileStream(FileName, fmCreate));
    SaveToStream(stream.get());
}

// ---------------------------------------------------------------- TStringStream

TStringStream::TStringStream(String AString)
    : FDataString(std::move(AString))
{
}

int32_t TStringStream::Read(void* Buffer, int32_t Count) { return ReadAt(FDataString, FPosition, Buffer, Count); }

int32_t TStringStream::Write(const void* Buffer, int32_t Count) { return WriteAt(FDataString, FPosition, Buffer, Count); }

int64_t TStringStream::Seek(int64_t Offset, TSeekOrigin Origin)
{
    FPosition = SeekWithin(FPosition, GetSize(), Offset, Origin);
    return FPosition;
}

void TStringStream::SetSize(int64_t NewSize) { ResizeTo(FDataString, FPosition, NewSize); }

String TStringStream::ReadString(int32_t Count)
{
    const int64_t available = std::max<int64_t>(GetSize() - FPosition, 0);
    const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(Count, 0, available));
    String result = FDataString.substr(static_cast<size_t>(FPosition), static_cast<size_t>(n));
    FPosition += n;
    return result;
}

void TStringStream::WriteString(const String& AString)
{
    Write(AString.data(), ToCount(AString.size()));
}

// ---------------------------------------------------------------- TFileStream

TFileStream::TFileStream(const String& FileName, uint16_t Mode)
    : FFileName(FileName)
{
    const std::string path = AnsiToUtf8(FileName);
    if (Mode == fmCreate) {
        FHandle = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (FHandle < 0)
            throw EFCreateError("Cannot create file " + FileName);
        return;
    }
    int flags = O_RDONLY;
    switch (Mode & 0x3) {
    case fmOpenWrite: flags = O_WRONLY; break;
    case fmOpenReadWrite: flags = O_RDWR; break;
    default: break;
    }
    FHandle = ::open(path.c_str(), flags | O_CLOEXEC);
    if (FHandle < 0)
        throw EFOpenError("Cannot open file " + FileName);
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

int32_t TFileStream::Read(void* Buffer, int32_t Count)
{
    if (Count <= 0)
        return 0;
    int32_t done = 0;
    while (done < Count) {
        const ssize_t n = ::read(FHandle, static_cast<char*>(Buffer) + done, static_cast<size_t>(Count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<int32_t>(n);
    }
    return done;
}

int32_t TFileStream::Write(const void* Buffer, int32_t Count)
{
    if (Count <= 0)
        return 0;
    int32_t done = 0;
    while (done < Count) {
        const ssize_t n = ::write(FHandle, static_cast<const char*>(Buffer) + done, static_cast<size_t>(Count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<int32_t>(n);
    }
    return done;
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin)
{
    int whence = SEEK_SET;
    switch (Origin) {
    case soBeginning: whence = SEEK_SET; break;
    case soCurrent: whence = SEEK_CUR; break;
    case soEnd: whence = SEEK_END; break;
    }
    const off_t result = ::lseek(FHandle, static_cast<off_t>(Offset), whence);
    if (result < 0)
        throw EStreamError("Invalid stream position");
    return static_cast<int64_t>(result);
}

void TFileStream::SetSize(int64_t NewSize)
{
    if (NewSize < 0 || ::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
        throw EStreamError("Stream size cannot be changed");
    if (GetPosition() > NewSize)
        Seek(NewSize, soBeginning);
}

// ---------------------------------------------------------------- class registry

namespace {

struct ClassRegistry {
    std::mutex Lock;
    std::map<String, const TypInfo::TClassInfo*, bool (*)(const String&, const String&)> ByName{
        [](const String& a, const String& b) { return CompareText(a, b) < 0; }};
};

ClassRegistry& Registry()
{
    static ClassRegistry registry;
    return registry;
}

}  // namespace

void RegisterClass(const TypInfo::TClassInfo& Class)
{
    ClassRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    for (const TypInfo::TClassInfo* c = &Class; c; c = c->GetParent()) {
        auto [it, inserted] = r.ByName.emplace(c->GetClassName(), c);
        if (it->second == c)
            continue;
        throw EFilerError("A class named " + c->GetClassName() + " already exists");
    }
}

void UnRegisterClass(const TypInfo::TClassInfo& Class)
{
    ClassRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    const auto it = r.ByName.find(Class.GetClassName());
    if (it != r.ByName.end() && it->second == &Class)
        r.ByName.erase(it);
}

const TypInfo::TClassInfo* GetClass(const String& ClassName)
{
    ClassRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    const auto it = r.ByName.find(ClassName);
    return it == r.ByName.end() ? nullptr : it->second;
}

std::vector<const TypInfo::TClassInfo*> GetRegisteredClasses()
{
    ClassRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    std::vector<const TypInfo::TClassInfo*> result;
    for (const auto& [name, info] : r.ByName)
        result.push_back(info);
    return result;
}

const TypInfo::TClassInfo& FindClass(const String& ClassName)
{
    const TypInfo::TClassInfo* c = GetClass(ClassName);
    if (!c)
        throw EClassNotFound("Class " + ClassName + " not found");
    return *c;
}

namespace {

// The unit's own classes are known to the streaming system from the start.
const bool kClassesRegistered = [] {
    RegisterClass<TComponent>();
    RegisterClass<TStringList>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- palette registration

TRegisterComponentsProc RegisterComponentsProc;

void RegisterComponents(const String& Page, const std::vector<const TypInfo::TClassInfo*>& ComponentClasses)
{
    if (!RegisterComponentsProc)
        throw EComponentError("Invalid component registration");
    RegisterComponentsProc(Page, ComponentClasses);
}

}  // namespace vcl
