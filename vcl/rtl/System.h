// Basic types of the platform: the language's integer and float aliases,
// TObject with its Free-based lifetime, method-pointer events, character
// sets, and the 64-bit fixed-point Currency type.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vcl {

// ---------------------------------------------------------------- aliases

using Integer = int32_t;
using Cardinal = uint32_t;
using LongInt = int32_t;
using LongWord = uint32_t;
using SmallInt = int16_t;
using ShortInt = int8_t;
using Int64 = int64_t;
using Word = uint16_t;
using Byte = uint8_t;
using Boolean = bool;
using Extended = long double;
using Double = double;
using Single = float;

// Text is Windows-1252 bytes; conversion to UTF-8 happens only at the edges.
using String = std::string;
using AnsiString = std::string;
using Char = char;

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;
using TDate = double;
using TTime = double;

// ---------------------------------------------------------------- rounding

// Round goes to the nearest integer and an exact half to the even neighbour
// (banker's rounding, the x87 default): Round(2.5) = 2, Round(3.5) = 4.
// Trunc goes toward zero. Both raise EInvalidOp for NaN, infinity or a result
// outside Int64. Int is the integer part as a float; Frac is X - Int(X).
Int64 Round(Extended value);
Int64 Trunc(Extended value);
Extended Int(Extended value);
Extended Frac(Extended value);

// ---------------------------------------------------------------- TObject

class TObject;

// A class's name without its scopes, also inside template arguments:
// "moxlyr::TBox<moxlyr::TKind>" is "TBox<TKind>".
String DemangledClassName(const std::type_info& Type);

// The root of every class. Destructors are protected throughout the class
// tree, so that an object is only ever destroyed through Free, which runs
// BeforeDestruction first (as the language's destructor call does).
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // Runs BeforeDestruction, then destroys the object.
    void Free();

    // The class's own name without namespace, e.g. "TComponent".
    virtual String ClassName() const;

    template <class T>
    bool InheritsFrom() const { return dynamic_cast<const T*>(this) != nullptr; }

    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

protected:
    virtual ~TObject() = default;

    // Runs between BeforeDestruction and the destructors: from here on the
    // object must not be used any more. TComponent ends its tracked
    // lifetime here, so code that ran a handler learns of the death before
    // any destructor starts.
    virtual void EndLifetime() {}
};

// Frees the object (if any) and clears the pointer before the destructor
// runs, so that code reached from the destructor sees it cleared.
template <class T>
void FreeAndNil(T*& obj)
{
    T* tmp = obj;
    obj = nullptr;
    if (tmp)
        tmp->Free();
}

struct FreeDeleter {
    void operator()(TObject* obj) const
    {
        if (obj)
            obj->Free();
    }
};

// Holds a root object (one without an owner) and frees it at scope end.
template <class T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// ---------------------------------------------------------------- events

// The identity of a bound method, as Delphi's TMethod (Code, Data): two
// events are equal when they call the same code on the same object.
struct TMethod {
    const void* Data = nullptr;
    std::array<unsigned char, 16> Code{};

    bool IsEmpty() const
    {
        for (unsigned char b : Code)
            if (b)
                return false;
        return Data == nullptr;
    }
    friend bool operator==(const TMethod&, const TMethod&) = default;
};

namespace detail {
uint64_t NextCallableId();
}

template <class Sig>
class Event;

// A method-pointer event: empty, bound to (object, member function), or bound
// to a callable. Comparison is by identity, as with Delphi method pointers.
template <class R, class... Args>
class Event<R(Args...)> {
public:
    Event() = default;
    Event(std::nullptr_t) {}

    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    Event(C* object, M method)
    {
        static_assert(sizeof(M) <= sizeof(TMethod::Code), "member pointer too large");
        FMethod.Data = object;
        std::memcpy(FMethod.Code.data(), &method, sizeof(M));
        FCall = [object, method](Args... args) -> R {
            return (object->*method)(std::forward<Args>(args)...);
        };
    }

    template <class F>
        requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Event>
                 && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    Event(F callable)
        : FCall(std::move(callable))
    {
        const uint64_t id = detail::NextCallableId();
        std::memcpy(FMethod.Code.data(), &id, sizeof(id));
    }

    // Rebinds a stored identity to a callable, as the form reader does when it
    // resolves a method name to the root's published method.
    static Event FromMethod(const TMethod& method, std::function<R(Args...)> call)
    {
        Event e;
        e.FMethod = method;
        e.FCall = std::move(call);
        return e;
    }

    bool Assigned() const { return static_cast<bool>(FCall); }
    explicit operator bool() const { return Assigned(); }
    const TMethod& Method() const { return FMethod; }

    R operator()(Args... args) const { return FCall(std::forward<Args>(args)...); }

    friend bool operator==(const Event& a, const Event& b) { return a.FMethod == b.FMethod; }
    friend bool operator==(const Event& a, std::nullptr_t) { return !a.Assigned(); }

private:
    TMethod FMethod;
    std::function<R(Args...)> FCall;
};

template <class E>
bool Assigned(const E& event)
{
    return event.Assigned();
}

inline bool Assigned(const void* p) { return p != nullptr; }

using TNotifyEvent = Event<void(TObject* Sender)>;

// ---------------------------------------------------------------- sets

// `set of Char`: one bit per byte value.
class TSysCharSet {
public:
    // A single character or an inclusive range, for set literals:
    // TSysCharSet{'0', {'a', 'f'}}.
    struct Item {
        unsigned char First, Last;
        Item(char c) : First(static_cast<unsigned char>(c)), Last(static_cast<unsigned char>(c)) {}
        Item(char first, char last)
            : First(static_cast<unsigned char>(first)), Last(static_cast<unsigned char>(last)) {}
    };

    TSysCharSet() = default;
    TSysCharSet(std::initializer_list<Item> items)
    {
        for (const Item& i : items)
            Include(i.First, i.Last);
    }

    bool Contains(char c) const { return FBits.test(static_cast<unsigned char>(c)); }
    TSysCharSet& Include(char c)
    {
        FBits.set(static_cast<unsigned char>(c));
        return *this;
    }
    TSysCharSet& Include(unsigned char first, unsigned char last)
    {
        for (unsigned c = first; c <= last; ++c)
            FBits.set(c);
        return *this;
    }
    TSysCharSet& Exclude(char c)
    {
        FBits.reset(static_cast<unsigned char>(c));
        return *this;
    }
    bool Empty() const { return FBits.none(); }
    size_t Count() const { return FBits.count(); }

    TSysCharSet operator+(const TSysCharSet& o) const { return TSysCharSet(FBits | o.FBits); }
    TSysCharSet operator-(const TSysCharSet& o) const { return TSysCharSet(FBits & ~o.FBits); }
    TSysCharSet operator*(const TSysCharSet& o) const { return TSysCharSet(FBits & o.FBits); }
    friend bool operator==(const TSysCharSet&, const TSysCharSet&) = default;

private:
    explicit TSysCharSet(std::bitset<256> bits) : FBits(bits) {}
    std::bitset<256> FBits;
};

// A Pascal `set of Enum` over an enumeration with at most 64 members.
template <class E>
class Set {
public:
    Set() = default;
    Set(std::initializer_list<E> items)
    {
        for (E e : items)
            Include(e);
    }
    static Set FromBits(uint64_t bits)
    {
        Set s;
        s.FBits = bits;
        return s;
    }

    bool Contains(E e) const { return (FBits >> static_cast<unsigned>(e)) & 1u; }
    Set& Include(E e)
    {
        FBits |= uint64_t(1) << static_cast<unsigned>(e);
        return *this;
    }
    Set& Exclude(E e)
    {
        FBits &= ~(uint64_t(1) << static_cast<unsigned>(e));
        return *this;
    }
    bool Empty() const { return FBits == 0; }
    uint64_t Bits() const { return FBits; }

    Set operator+(const Set& o) const { return FromBits(FBits | o.FBits); }
    Set operator-(const Set& o) const { return FromBits(FBits & ~o.FBits); }
    Set operator*(const Set& o) const { return FromBits(FBits & o.FBits); }
    friend bool operator==(const Set&, const Set&) = default;

private:
    uint64_t FBits = 0;
};

// ---------------------------------------------------------------- Currency

// A 64-bit integer counting ten-thousandths. Conversions from floating point
// round the scaled value half to even, as the x87 does by default; a value out
// of range raises EInvalidOp, and arithmetic that overflows raises EOverflow
// instead of wrapping.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    Currency(long double value);
    Currency(double value);
    constexpr Currency(int value) : FValue(int64_t(value) * Scale) {}
    // Wider integers are range-checked: beyond the range raises EInvalidOp.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int>)
    Currency(T value) : FValue(ScaleInteger(static_cast<__int128>(value)))
    {
    }

    static constexpr Currency FromScaled(int64_t scaled)
    {
        Currency c;
        c.FValue = scaled;
        return c;
    }
    constexpr int64_t Scaled() const { return FValue; }
    long double ToExtended() const { return static_cast<long double>(FValue) / Scale; }
    double ToDouble() const { return static_cast<double>(ToExtended()); }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }

    friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

private:
    static int64_t ScaleInteger(__int128 value);

    int64_t FValue = 0;
};

}  // namespace vcl
