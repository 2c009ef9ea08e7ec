#include "vcl/rtl/Streaming.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace vcl {

using namespace TypInfo;

namespace {

// ---------------------------------------------------------------- integer names

struct IntegerConsts {
    TIdentToInt IdentToInt;
    TIntToIdent IntToIdent;
};

struct IntegerConstsTable {
    std::mutex Lock;
    std::map<String, IntegerConsts> ByType;
};

IntegerConstsTable& ConstsTable()
{
    static IntegerConstsTable table;
    return table;
}

const IntegerConsts* FindIntegerConsts(const String& typeName)
{
    IntegerConstsTable& t = ConstsTable();
    std::lock_guard guard(t.Lock);
    const auto it = t.ByType.find(typeName);
    return it == t.ByType.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- numbers

bool IsDateTimeType(const TTypeInfo& type)
{
    return type.Name == "TDateTime" || type.Name == "TDate" || type.Name == "TTime";
}

// The shortest text that reads back as the same value, with the exponent
// spelled as FloatToStr spells it (1E20, 1.5E-5).
template <class F>
String FloatText(F value)
{
    if (!std::isfinite(value))
        throw EWriteError("Invalid floating point value");
    if (value == 0 && std::signbit(value))
        return "-0.0";  // "-0" would read back as the integer 0
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // A whole number beyond 64 bits would read back as an integer literal
    // that no integer holds: give it an exponent instead.
    if (std::fabs(value) >= 0x1p63L && std::find(buf, res.ptr, '.') == res.ptr
        && std::find(buf, res.ptr, 'e') == res.ptr)
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    String text(buf, res.ptr);
    const size_t e = text.find('e');
    if (e == String::npos)
        return text;
    String exponent = text.substr(e + 1);
    bool negative = false;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        negative = exponent[0] == '-';
        exponent.erase(0, 1);
    }
    while (exponent.size() > 1 && exponent[0] == '0')
        exponent.erase(0, 1);
    return text.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}

// ---------------------------------------------------------------- writer

constexpr size_t LineLength = 64;

String Indent(int level)
{
    return String(static_cast<size_t>(level) * 2, ' ');
}

}  // namespace

// Writes one root and its children; a friend of TComponent for csWriting.
class TWriter {
public:
    explicit TWriter(TComponent* Root) : FRoot(Root), FRootClass(ClassInfoOf(Root)) {}

    String Run()
    {
        WriteComponent(FRoot, 0);
        return FOut;
    }

private:
    void Line(int level, const String& text)
    {
        FOut += Indent(level);
        FOut += text;
        FOut += "\r\n";
    }

    void WriteComponent(TComponent* component, int level)
    {
        const String header = component->GetName().empty()
            ? component->ClassName()
            : component->GetName() + ": " + component->ClassName();
        Line(level, "object " + header);
        component->SetWriting(true);
        try {
            WriteProperties(component, String(), level + 1);
            component->GetChildren([&](TComponent* child) { WriteComponent(child, level + 1); }, FRoot);
        } catch (...) {
            component->SetWriting(false);
            throw;
        }
        component->SetWriting(false);
        Line(level, "end");
    }

    void WriteProperties(const TObject* instance, const String& prefix, int level)
    {
        for (PPropInfo prop : GetPropList(instance)) {
            if (!IsStoredProp(instance, prop))
                continue;
            const String name = prefix + prop->GetName();
            if (prop->GetKind() == tkClass) {
                WriteObjectProperty(instance, prop, name, level);
                continue;
            }
            if (!prop->GetWritable())
                continue;
            if (prop->GetStoredRule() != TStoredRule::Always && IsDefaultPropValue(instance, prop))
                continue;
            const String value = ValueText(instance, prop, level);
            if (!value.empty())
                FOut += Indent(level) + name + " = " + value + "\r\n";
        }
    }

    // A reference to another component is written by name; an object the
    // property owns (a font, a string list, a component the instance owns)
    // has its own properties written under the property's name.
    void WriteObjectProperty(const TObject* instance, PPropInfo prop, const String& name, int level)
    {
        TObject* object = GetObjectProp(instance, prop);
        if (!object)
            return;
        if (auto* component = dynamic_cast<TComponent*>(object)) {
            if (component->GetOwner() != instance) {
                const String reference = ReferenceName(component);
                if (!reference.empty())
                    Line(level, name + " = " + reference);
                return;
            }
        }
        if (auto* strings = dynamic_cast<TStrings*>(object)) {
            WriteStrings(*strings, name, level);
            return;
        }
        WriteProperties(object, name + ".", level);
    }

    void WriteStrings(const TStrings& strings, const String& name, int level)
    {
        if (strings.GetCount() == 0)
            return;
        FOut += Indent(level) + name + ".Strings = (";
        for (int32_t i = 0; i < strings.GetCount(); ++i) {
            FOut += "\r\n" + Indent(level + 1);
            FOut += StringText(strings[i], level + 1);
        }
        FOut += ")\r\n";
    }

    String ReferenceName(const TComponent* component) const
    {
        if (component->GetName().empty())
            return String();
        if (component == FRoot || component->GetOwner() == FRoot)
            return component->GetName();
        const TComponent* owner = component->GetOwner();
        if (owner && !owner->GetName().empty())
            return owner->GetName() + "." + component->GetName();
        return String();
    }

    // The VCL's string literal: runs of printable characters in quotes, the
    // quote and control characters as #n; a string longer than a line starts
    // on a line of its own and is cut into lines joined with '+'.
    String StringText(const String& s, int level) const
    {
        if (s.empty())
            return "''";
        String out;
        const String newline = "\r\n" + Indent(level + 1);
        if (s.size() > LineLength)
            out += newline;
        size_t i = 0;
        size_t lineStart = 0;
        while (i < s.size()) {
            bool lineBreak = false;
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= ' ' && c != '\'') {
                const size_t j = i;
                do
                    ++i;
                while (i < s.size() && static_cast<unsigned char>(s[i]) >= ' ' && s[i] != '\''
                       && i - lineStart < LineLength);
                lineBreak = i - lineStart >= LineLength;
                out += '\'' + s.substr(j, i - j) + '\'';
            } else {
                out += '#' + std::to_string(c);
                ++i;
                lineBreak = i - lineStart >= LineLength;
            }
            if (lineBreak && i < s.size()) {
                out += " +" + newline;
                lineStart = i;
            }
        }
        return out;
    }

    String ValueText(const TObject* instance, PPropInfo prop, int level) const
    {
        const TTypeInfo& type = *prop->GetPropType();
        switch (type.Kind) {
        case tkInteger: {
            const int64_t v = GetOrdProp(instance, prop);
            String ident;
            if (const IntegerConsts* consts = FindIntegerConsts(type.Name))
                if (consts->IntToIdent && consts->IntToIdent(static_cast<int32_t>(v), ident))
                    return ident;
            return std::to_string(v);
        }
        case tkChar: return StringText(String(1, static_cast<char>(GetOrdProp(instance, prop))), level);
        case tkEnumeration: return GetEnumProp(instance, prop);
        case tkSet: {
            String text = GetSetProp(instance, prop);
            String spaced;
            for (char c : text)
                spaced += c == ',' ? String(", ") : String(1, c);
            return "[" + spaced + "]";
        }
        case tkFloat: return FloatValueText(type, GetFloatProp(instance, prop));
        case tkInt64: return std::to_string(GetInt64Prop(instance, prop));
        case tkString:
        case tkLString:
        case tkWString: return StringText(GetStrProp(instance, prop), level);
        case tkMethod:
            // Only a published method of the root has a name to write.
            return FRootClass ? FRootClass->MethodName(FRoot, GetMethodProp(instance, prop)) : String();
        case tkVariant: return VariantText(GetVariantProp(instance, prop), level);
        default: return String();
        }
    }

    // Singles carry the suffix 's', dates 'd', and currency its scaled
    // integer with 'c', as the VCL's text form does.
    static String FloatValueText(const TTypeInfo& type, long double value)
    {
        switch (type.FloatType) {
        case ftSingle: return FloatText(static_cast<float>(value)) + "s";
        case ftCurr: return std::to_string(Currency(value).Scaled()) + "c";
        case ftComp: return std::to_string(static_cast<int64_t>(value));
        case ftExtended: return FloatText(value);
        case ftDouble: break;
        }
        return FloatText(static_cast<double>(value)) + (IsDateTimeType(type) ? "d" : "");
    }

    String VariantText(const Variant& v, int level) const
    {
        switch (VarType(v)) {
        case varEmpty: return String();
        case varNull: return "Null";
        case varBoolean: return v.AsBoolean() ? "True" : "False";
        case varSmallint:
        case varInteger:
        case varInt64: return std::to_string(v.AsInt64());
        case varSingle:
        case varDouble: return FloatText(v.AsDouble());
        case varCurrency: return std::to_string(v.AsCurrency().Scaled()) + "c";
        case varDate: return FloatText(v.AsDouble()) + "d";
        default: return StringText(v.AsString(), level);
        }
    }

    TComponent* FRoot;
    const TClassInfo* FRootClass;
    String FOut;
};

String WriteComponentText(TComponent* Root)
{
    return TWriter(Root).Run();
}

void RegisterIntegerConsts(const String& TypeName, TIdentToInt IdentToInt, TIntToIdent IntToIdent)
{
    IntegerConstsTable& t = ConstsTable();
    std::lock_guard guard(t.Lock);
    t.ByType[TypeName] = IntegerConsts{std::move(IdentToInt), std::move(IntToIdent)};
}

// ---------------------------------------------------------------- parser

namespace {

[[noreturn]] void Fail(const String& what, int line)
{
    throw EReadError(what + " on line " + std::to_string(line));
}

struct Value {
    enum Kind { String_, Integer_, Float_, Ident_, Set_, List_ } Kind = Ident_;
    String Text;  // string value, identifier, or the float's source text
    int64_t Int = 0;
    long double Float = 0;
    char Suffix = 0;  // of a float: s, c or d
    std::vector<String> Elements;
    std::vector<Value> Items;
    int Line = 0;
};

struct PropNode {
    String Path;
    Value Val;
    int Line = 0;
};

struct ObjectNode {
    String Name;
    String ClassName;
    bool Inherited = false;  // `inherited`: the component exists already
    int Line = 0;
    std::vector<PropNode> Props;
    std::vector<ObjectNode> Children;
};

struct Token {
    enum Kind { End, Ident, Str, Integer, Real, Symbol } Kind = End;
    String Text;
    int64_t Int = 0;
    long double Float = 0;
    char Suffix = 0;
    int Line = 0;
};

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits a form text into the tokens of the VCL's form parser.
class Lexer {
public:
    explicit Lexer(const String& text) : FText(text) { Next(); }

    const Token& Current() const { return FToken; }

    void Next()
    {
        SkipBlanks();
        FToken = Token();
        FToken.Line = FLine;
        if (FPos >= FText.size())
            return;
        const char c = FText[FPos];
        if (IsIdentStart(c)) {
            const size_t start = FPos;
            while (FPos < FText.size() && IsIdentChar(FText[FPos]))
                ++FPos;
            FToken.Kind = Token::Ident;
            FToken.Text = FText.substr(start, FPos - start);
        } else if (c == '\'' || c == '#') {
            ReadString();
        } else if (IsDigit(c) || c == '$' || (c == '-' && FPos + 1 < FText.size()
                                                  && (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$'))) {
            ReadNumber();
        } else {
            FToken.Kind = Token::Symbol;
            FToken.Text = String(1, c);
            ++FPos;
        }
    }

private:
    void SkipBlanks()
    {
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            if (c == '\n')
                ++FLine;
            if (c == '\0' || static_cast<unsigned char>(c) > ' ')
                break;
            ++FPos;
        }
    }

    // 'abc' pieces ('' for a quote) and #n / #$hh characters, adjacent.
    void ReadString()
    {
        FToken.Kind = Token::Str;
        while (FPos < FText.size()) {
            if (FText[FPos] == '\'') {
                ++FPos;
                while (true) {
                    if (FPos >= FText.size() || FText[FPos] == '\r' || FText[FPos] == '\n')
                        Fail("Unterminated string", FLine);
                    if (FText[FPos] == '\'') {
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                            FToken.Text += '\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    FToken.Text += FText[FPos++];
                }
            } else if (FText[FPos] == '#') {
                ++FPos;
                const bool hex = FPos < FText.size() && FText[FPos] == '$';
                if (hex)
                    ++FPos;
                const size_t start = FPos;
                while (FPos < FText.size() && (hex ? std::isxdigit(static_cast<unsigned char>(FText[FPos])) != 0
                                                   : IsDigit(FText[FPos])))
                    ++FPos;
                unsigned value = 0;
                const auto res = std::from_chars(FText.data() + start, FText.data() + FPos, value, hex ? 16 : 10);
                if (start == FPos || res.ec != std::errc() || value > 255)
                    Fail("Invalid character code", FLine);
                FToken.Text += static_cast<char>(value);
            } else {
                break;
            }
        }
    }

    void ReadNumber()
    {
        const size_t start = FPos;
        const bool negative = FText[FPos] == '-';
        if (negative)
            ++FPos;
        if (FText[FPos] == '$') {
            ++FPos;
            const size_t digits = FPos;
            while (FPos < FText.size() && std::isxdigit(static_cast<unsigned char>(FText[FPos])))
                ++FPos;
            uint64_t value = 0;
            const auto res = std::from_chars(FText.data() + digits, FText.data() + FPos, value, 16);
            // A hex literal is a 64-bit pattern ($FFFFFFFFFFFFFFFF is -1);
            // a negated one must be a magnitude an Int64 holds.
            if (digits == FPos || res.ec != std::errc() || (negative && value > uint64_t(1) << 63))
                Fail("Invalid integer value " + FText.substr(start, FPos - start), FLine);
            FToken.Kind = Token::Integer;
            FToken.Int = static_cast<int64_t>(negative ? 0 - value : value);
            return;
        }
        bool isFloat = false;
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            if (IsDigit(c)) {
                ++FPos;
            } else if (c == '.' || c == 'e' || c == 'E') {
                isFloat = true;
                ++FPos;
                if ((c == 'e' || c == 'E') && FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-'))
                    ++FPos;
            } else {
                break;
            }
        }
        const String text = FText.substr(start, FPos - start);
        char suffix = 0;
        if (FPos < FText.size() && std::strchr("sScCdD", FText[FPos]) && FText[FPos] != '\0') {
            suffix = static_cast<char>(std::tolower(static_cast<unsigned char>(FText[FPos])));
            ++FPos;
            isFloat = true;
        }
        if (FPos < FText.size() && IsIdentChar(FText[FPos]))
            Fail("Invalid number " + text + FText[FPos], FLine);
        int64_t integer = 0;
        if (!isFloat) {
            const auto res = std::from_chars(text.data(), text.data() + text.size(), integer);
            if (res.ptr != text.data() + text.size())
                Fail("Invalid integer value " + text, FLine);
            // Beyond 64 bits a whole number can still be a float's value.
            isFloat = res.ec == std::errc::result_out_of_range;
        }
        if (isFloat) {
            long double value = 0;
            const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
            if (res.ec != std::errc() || res.ptr != text.data() + text.size())
                Fail("Invalid floating point value " + text, FLine);
            FToken.Kind = Token::Real;
            FToken.Float = value;
            FToken.Suffix = suffix;
            FToken.Text = text;
        } else {
            FToken.Kind = Token::Integer;
            FToken.Int = integer;
        }
    }

    const String& FText;
    size_t FPos = 0;
    int FLine = 1;
    Token FToken;
};

// Builds the object tree of a form text; raises EReadError on bad syntax.
class Parser {
public:
    explicit Parser(const String& text) : FLex(text) {}

    ObjectNode ParseRoot()
    {
        ObjectNode root = ParseObject();
        if (FLex.Current().Kind != Token::End)
            Fail("End of file expected", FLex.Current().Line);
        return root;
    }

private:
    // Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        Nesting(Parser& parser, int line) : FParser(parser)
        {
            if (++FParser.FDepth > MaxFormTextNesting)
                Fail("Nesting deeper than " + std::to_string(MaxFormTextNesting) + " levels", line);
        }
        ~Nesting() { --FParser.FDepth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& FParser;
    };

    const Token& Tok() const { return FLex.Current(); }

    bool IsKeyword(const char* word) const { return Tok().Kind == Token::Ident && SameText(Tok().Text, word); }

    bool IsSymbol(char c) const { return Tok().Kind == Token::Symbol && Tok().Text[0] == c; }

    void Expect(char c)
    {
        if (!IsSymbol(c))
            Fail(String("'") + c + "' expected", Tok().Line);
        FLex.Next();
    }

    String ExpectIdent(const char* what)
    {
        if (Tok().Kind != Token::Ident)
            Fail(String(what) + " expected", Tok().Line);
        String text = Tok().Text;
        FLex.Next();
        return text;
    }

    ObjectNode ParseObject()
    {
        const Nesting level(*this, Tok().Line);
        ObjectNode node;
        node.Line = Tok().Line;
        if (!IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline"))
            Fail("'object' expected", Tok().Line);
        node.Inherited = IsKeyword("inherited");
        FLex.Next();
        String first = ExpectIdent("Identifier");
        if (IsSymbol(':')) {
            FLex.Next();
            node.Name = first;
            node.ClassName = ExpectIdent("Class name");
        } else {
            node.ClassName = first;
        }
        if (IsSymbol('[')) {  // the position of an inherited child; not needed here
            FLex.Next();
            if (Tok().Kind != Token::Integer)
                Fail("Integer expected", Tok().Line);
            FLex.Next();
            Expect(']');
        }
        while (!IsKeyword("end") && !IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline")) {
            if (Tok().Kind == Token::End)
                Fail("'end' expected", Tok().Line);
            node.Props.push_back(ParseProperty());
        }
        while (!IsKeyword("end")) {
            if (Tok().Kind == Token::End)
                Fail("'end' expected", Tok().Line);
            if (!IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline"))
                Fail("'end' expected", Tok().Line);
            node.Children.push_back(ParseObject());
        }
        FLex.Next();
        return node;
    }

    PropNode ParseProperty()
    {
        PropNode prop;
        prop.Line = Tok().Line;
        prop.Path = ExpectIdent("Identifier");
        while (IsSymbol('.')) {
            FLex.Next();
            prop.Path += "." + ExpectIdent("Identifier");
        }
        Expect('=');
        prop.Val = ParseValue();
        return prop;
    }

    Value ParseValue()
    {
        Value v;
        v.Line = Tok().Line;
        switch (Tok().Kind) {
        case Token::Str:
            v.Kind = Value::String_;
            v.Text = Tok().Text;
            FLex.Next();
            while (IsSymbol('+')) {
                FLex.Next();
                if (Tok().Kind != Token::Str)
                    Fail("String expected", Tok().Line);
                v.Text += Tok().Text;
                FLex.Next();
            }
            return v;
        case Token::Integer:
            v.Kind = Value::Integer_;
            v.Int = Tok().Int;
            FLex.Next();
            return v;
        case Token::Real:
            v.Kind = Value::Float_;
            v.Float = Tok().Float;
            v.Suffix = Tok().Suffix;
            v.Text = Tok().Text;
            FLex.Next();
            return v;
        case Token::Ident:
            v.Kind = Value::Ident_;
            v.Text = Tok().Text;
            FLex.Next();
            while (IsSymbol('.')) {  // a reference to a component of another form
                FLex.Next();
                v.Text += "." + ExpectIdent("Identifier");
            }
            return v;
        case Token::Symbol:
            if (IsSymbol('[')) {
                v.Kind = Value::Set_;
                FLex.Next();
                if (!IsSymbol(']')) {
                    v.Elements.push_back(ExpectIdent("Identifier"));
                    while (IsSymbol(',')) {
                        FLex.Next();
                        v.Elements.push_back(ExpectIdent("Identifier"));
                    }
                }
                Expect(']');
                return v;
            }
            if (IsSymbol('(')) {
                const Nesting level(*this, Tok().Line);
                v.Kind = Value::List_;
                FLex.Next();
                while (!IsSymbol(')')) {
                    if (Tok().Kind == Token::End)
                        Fail("')' expected", Tok().Line);
                    v.Items.push_back(ParseValue());
                }
                FLex.Next();
                return v;
            }
            if (IsSymbol('{') || IsSymbol('<'))
                Fail("Binary data and collections are not supported", Tok().Line);
            break;
        case Token::End: break;
        }
        Fail("Property value expected", Tok().Line);
    }

    Lexer FLex;
    int FDepth = 0;
};

// Raises EClassNotFound for the first unknown class before anything is made.
void CheckClasses(const ObjectNode& node)
{
    FindClass(node.ClassName);
    for (const ObjectNode& child : node.Children)
        CheckClasses(child);
}

}  // namespace

// ---------------------------------------------------------------- reader

// Applies a parsed form to components; a friend of TComponent for the
// loading and reading states.
class TReader {
public:
    explicit TReader(TComponent* Root) : FRoot(Root) {}

    // Reads the root's properties and children; on failure frees every
    // component this read created (except the root) and rethrows.
    void ReadRoot(const ObjectNode& node)
    {
        try {
            // Loading before naming, as the VCL's reader does: a root that
            // follows its name with its caption must not do so here.
            BeginLoading(FRoot);
            if (!node.Name.empty() && node.Name != FRoot->GetName())
                SetComponentName(FRoot, node.Name, node.Line);
            ReadObject(FRoot, node);
            ResolveReferences();
        } catch (...) {
            for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it)
                (*it)->Free();
            // What survives (the root, inherited children) leaves the
            // loading state it was put in.
            for (TComponent* c : FLoaded)
                if (std::find(FCreated.begin(), FCreated.end(), c) == FCreated.end()) {
                    c->SetLoading(false);
                    c->SetReading(false);
                }
            throw;
        }
        // Loaded runs once the whole form is there, in reading order.
        for (TComponent* c : FLoaded)
            c->Loaded();
    }

private:
    struct Reference {
        TObject* Instance;
        PPropInfo Prop;
        String Name;
        int Line;
    };

    void BeginLoading(TComponent* c)
    {
        c->SetLoading(true);
        FLoaded.push_back(c);
    }

    static void SetComponentName(TComponent* c, const String& name, int line)
    {
        try {
            c->SetName(name);
        } catch (const EComponentError& e) {
            Fail(e.Message(), line);
        }
    }

    void ReadObject(TComponent* instance, const ObjectNode& node)
    {
        instance->SetReading(true);
        for (const PropNode& prop : node.Props)
            ReadProperty(instance, prop);
        FEnclosing.push_back(instance);
        for (const ObjectNode& childNode : node.Children) {
            TComponent* child = childNode.Inherited ? ExistingChild(childNode) : NewChild(childNode);
            child->ReadState([&] {
                PlaceChild(child);
                ReadObject(child, childNode);
            });
        }
        FEnclosing.pop_back();
        instance->SetReading(false);
    }

    // A child goes to the component it is nested in. One that will not have
    // that parent (a control written inside a timer or a menu item) goes to
    // the nearest enclosing component that takes it, which is where the
    // writer will nest it, so a second round trip changes nothing.
    void PlaceChild(TComponent* child)
    {
        for (auto it = FEnclosing.rbegin(); it != FEnclosing.rend(); ++it) {
            child->SetParentComponent(*it);
            if (!child->HasParent() || child->GetParentComponent() == *it)
                return;
        }
    }

    TComponent* NewChild(const ObjectNode& node)
    {
        TComponent* child = FindClass(node.ClassName).CreateComponent(FRoot);
        FCreated.push_back(child);
        BeginLoading(child);
        SetComponentName(child, node.Name, node.Line);
        return child;
    }

    // An `inherited` child is one the root's constructor (or an ancestor's
    // form) made already; the text only changes its properties.
    TComponent* ExistingChild(const ObjectNode& node)
    {
        TComponent* child = FRoot->FindComponent(node.Name);
        if (!child)
            Fail("Ancestor for '" + node.Name + "' not found", node.Line);
        if (!SameText(child->ClassName(), node.ClassName))
            Fail("Class " + node.ClassName + " does not match " + child->ClassName(), node.Line);
        BeginLoading(child);
        return child;
    }

    void ReadProperty(TComponent* component, const PropNode& node)
    {
        TObject* object = component;
        size_t start = 0;
        while (true) {
            const size_t dot = node.Path.find('.', start);
            const String part = node.Path.substr(start, dot == String::npos ? String::npos : dot - start);
            if (dot == String::npos) {
                ApplyLast(component, object, part, node);
                return;
            }
            PPropInfo prop = GetPropInfo(object, part);
            if (!prop || prop->GetKind() != tkClass)
                Fail("Property " + node.Path + " does not exist", node.Line);
            object = GetObjectProp(object, prop);
            if (!object)
                Fail("Property " + node.Path.substr(0, dot) + " holds no object", node.Line);
            start = dot + 1;
        }
    }

    void ApplyLast(TComponent* component, TObject* object, const String& name, const PropNode& node)
    {
        if (auto* strings = dynamic_cast<TStrings*>(object); strings && SameText(name, "Strings")) {
            ReadStrings(*strings, node);
            return;
        }
        PPropInfo prop = GetPropInfo(object, name);
        if (!prop)
            Fail("Property " + node.Path + " does not exist", node.Line);
        try {
            Apply(object, prop, node.Val);
        } catch (const EReadError&) {
            throw;
        } catch (const EPropertyError& e) {
            // The TypInfo checks (range, element names, read-only) found
            // the file's value unfit for the property.
            Fail(e.Message() + " for " + node.Path, node.Line);
        } catch (Exception& e) {
            // Raised by the component's own setter: the VCL passes the
            // exception on, naming the property in its message.
            e.SetMessage("Error reading " + component->GetName() + "." + node.Path + ": " + e.Message());
            throw;
        }
    }

    static void ReadStrings(TStrings& strings, const PropNode& node)
    {
        if (node.Val.Kind != Value::List_)
            Fail("List of strings expected for " + node.Path, node.Line);
        for (const Value& item : node.Val.Items)
            if (item.Kind != Value::String_)
                Fail("String expected in " + node.Path, item.Line);
        strings.BeginUpdate();
        try {
            strings.Clear();
            for (const Value& item : node.Val.Items)
                strings.Add(item.Text);
        } catch (...) {
            strings.EndUpdate();
            throw;
        }
        strings.EndUpdate();
    }

    [[noreturn]] static void Unfit(const Value& v, PPropInfo prop)
    {
        Fail("Invalid property value for " + prop->GetName(), v.Line);
    }

    void Apply(TObject* object, PPropInfo prop, const Value& v)
    {
        const TTypeInfo& type = *prop->GetPropType();
        switch (type.Kind) {
        case tkInteger:
            if (v.Kind == Value::Integer_)
                return SetOrdProp(object, prop, v.Int);
            if (v.Kind == Value::Ident_) {
                int32_t value = 0;
                const IntegerConsts* consts = FindIntegerConsts(type.Name);
                if (consts && consts->IdentToInt && consts->IdentToInt(v.Text, value))
                    return SetOrdProp(object, prop, value);
            }
            Unfit(v, prop);
        case tkInt64:
            if (v.Kind != Value::Integer_)
                Unfit(v, prop);
            return SetInt64Prop(object, prop, v.Int);
        case tkChar:
            if (v.Kind == Value::String_ && v.Text.size() == 1)
                return SetOrdProp(object, prop, static_cast<unsigned char>(v.Text[0]));
            if (v.Kind == Value::Integer_)
                return SetOrdProp(object, prop, v.Int);
            Unfit(v, prop);
        case tkEnumeration:
            if (v.Kind != Value::Ident_)
                Unfit(v, prop);
            return SetEnumProp(object, prop, v.Text);
        case tkSet: {
            if (v.Kind != Value::Set_)
                Unfit(v, prop);
            String text;
            for (const String& e : v.Elements)
                text += (text.empty() ? "" : ",") + e;
            return SetSetProp(object, prop, text);
        }
        case tkFloat: return SetFloatProp(object, prop, FloatValue(v, prop, type.FloatType));
        case tkString:
        case tkLString:
        case tkWString:
            if (v.Kind != Value::String_)
                Unfit(v, prop);
            return SetStrProp(object, prop, v.Text);
        case tkClass:
            if (v.Kind != Value::Ident_)
                Unfit(v, prop);
            if (SameText(v.Text, "nil"))
                return SetObjectProp(object, prop, nullptr);
            // The component may come later in the file.
            FReferences.push_back(Reference{object, prop, v.Text, v.Line});
            return;
        case tkMethod:
            if (v.Kind != Value::Ident_)
                Unfit(v, prop);
            return BindMethodProp(object, prop, FRoot, v.Text);
        case tkVariant: return SetVariantProp(object, prop, VariantValue(v, prop));
        default: Unfit(v, prop);
        }
    }

    [[noreturn]] static void OutOfRange(const Value& v, PPropInfo prop)
    {
        const String text = v.Kind == Value::Integer_ ? String(std::to_string(v.Int))
                                                      : v.Text + (v.Suffix ? String(1, v.Suffix) : String());
        Fail("Value " + text + " is out of range for " + prop->GetName(), v.Line);
    }

    // A value with the suffix c is a Currency's count of ten-thousandths.
    static Currency CurrencyValue(const Value& v, PPropInfo prop)
    {
        const long double scaled = std::round(v.Float);
        if (!(scaled >= -0x1p63L && scaled < 0x1p63L))
            OutOfRange(v, prop);
        return Currency::FromScaled(static_cast<int64_t>(scaled));
    }

    static bool Fits(long double value, TFloatType type)
    {
        switch (type) {
        case ftSingle: return std::isfinite(static_cast<float>(value));
        case ftDouble: return std::isfinite(static_cast<double>(value));
        case ftComp: return std::fabs(value) < 0x1p63L;
        case ftCurr:
            try {
                (void)Currency(value);
                return true;
            } catch (const EInvalidOp&) {
                return false;
            }
        case ftExtended: break;
        }
        return true;
    }

    // The file's number as the property's float type holds it; a number
    // that type cannot hold is refused, not stored as infinity.
    static long double FloatValue(const Value& v, PPropInfo prop, TFloatType type)
    {
        if (v.Kind != Value::Integer_ && v.Kind != Value::Float_)
            Unfit(v, prop);
        if (v.Suffix == 'c')
            return CurrencyValue(v, prop).ToExtended();
        const long double value = v.Kind == Value::Integer_ ? static_cast<long double>(v.Int) : v.Float;
        if (!Fits(value, type))
            OutOfRange(v, prop);
        return value;
    }

    static Variant VariantValue(const Value& v, PPropInfo prop)
    {
        switch (v.Kind) {
        case Value::String_: return Variant(v.Text);
        case Value::Integer_:
            if (v.Int >= INT32_MIN && v.Int <= INT32_MAX)
                return Variant(static_cast<Integer>(v.Int));
            return Variant(static_cast<Int64>(v.Int));
        case Value::Float_:
            if (v.Suffix == 'c')
                return Variant(CurrencyValue(v, prop));
            if (v.Suffix == 'd')
                return VarFromDateTime(static_cast<double>(FloatValue(v, prop, ftDouble)));
            return Variant(static_cast<double>(FloatValue(v, prop, ftDouble)));
        case Value::Ident_:
            if (SameText(v.Text, "True") || SameText(v.Text, "False"))
                return Variant(SameText(v.Text, "True"));
            if (SameText(v.Text, "Null"))
                return Variant::Null();
            break;
        default: break;
        }
        Unfit(v, prop);
    }

    TComponent* FindReference(const String& name) const
    {
        const size_t dot = name.find('.');
        if (dot == String::npos)
            return SameText(name, FRoot->GetName()) ? FRoot : FRoot->FindComponent(name);
        const String formName = name.substr(0, dot);
        const String compName = name.substr(dot + 1);
        if (SameText(formName, FRoot->GetName()))
            return FRoot->FindComponent(compName);
        TComponent* owner = FRoot->GetOwner();
        TComponent* form = owner ? owner->FindComponent(formName) : nullptr;
        return form ? form->FindComponent(compName) : nullptr;
    }

    void ResolveReferences()
    {
        for (const Reference& r : FReferences) {
            TComponent* target = FindReference(r.Name);
            if (!target)
                Fail("Component " + r.Name + " not found", r.Line);
            try {
                SetObjectProp(r.Instance, r.Prop, target);
            } catch (const EPropertyError& e) {
                Fail(e.Message(), r.Line);
            }
        }
    }

    TComponent* FRoot;
    std::vector<TComponent*> FCreated;
    std::vector<TComponent*> FLoaded;
    std::vector<Reference> FReferences;
    std::vector<TComponent*> FEnclosing;  // the components the current one is nested in, innermost last
};

TComponent* ReadComponentText(const String& Text, TComponent* Owner)
{
    const ObjectNode root = Parser(Text).ParseRoot();
    CheckClasses(root);
    TComponent* component = FindClass(root.ClassName).CreateComponent(Owner);
    try {
        TReader(component).ReadRoot(root);
    } catch (...) {
        component->Free();
        throw;
    }
    return component;
}

void ReadComponentTextInto(TComponent* Root, const String& Text)
{
    const ObjectNode root = Parser(Text).ParseRoot();
    if (!SameText(root.ClassName, Root->ClassName()))
        Fail("Class " + root.ClassName + " does not match " + Root->ClassName(), root.Line);
    for (const ObjectNode& child : root.Children)
        CheckClasses(child);
    TReader(Root).ReadRoot(root);
}

}  // namespace vcl
