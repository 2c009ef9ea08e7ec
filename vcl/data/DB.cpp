#include "vcl/data/DB.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vcl {

// ---------------------------------------------------------------- messages

const String SFieldNotFound = "Field '%s' not found";
const String SFieldRequired = "Field '%s' must have a value";
const String SNotEditing = "Dataset not in edit or insert mode";
const String SDataSetClosed = "Cannot perform this operation on a closed dataset";
const String SDataSetOpen = "Cannot perform this operation on an open dataset";
const String SDataSetEmpty = "Cannot perform this operation on an empty dataset";
const String SDataSetReadOnly = "Cannot modify a read-only dataset";
const String SFieldReadOnly = "Field '%s' cannot be modified";
const String SDataSetMissing = "Field '%s' has no dataset";
const String SInvalidIntegerValue = "'%s' is not a valid integer value for field '%s'";
const String SInvalidFloatValue = "'%s' is not a valid floating point value for field '%s'";
const String SInvalidBoolValue = "'%s' is not a valid boolean value for field '%s'";
const String SFieldRangeError = "%g is not a valid value for field '%s'. The allowed range is %g to %g";
const String SFieldAccessError = "Cannot access field '%s' as type %s";
const String SDataSourceChange = "DataSource cannot be changed";
const String SRecordNotFound = "Record not found";
const String SFieldTypeMismatch = "Type mismatch for field '%s', expecting: %s actual: %s";
const String SDuplicateFieldName = "Duplicate field name '%s'";
const String SNotBlobField = "Field '%s' is not a blob field";
const String SUnknownFieldType = "Field '%s' is of an unknown type";
const String SFieldValueCount = "%d values given for %d fields";

void DatabaseError(const String& Message, const TComponent* Component)
{
    if (Component && !Component->GetName().empty())
        throw EDatabaseError(Component->GetName() + ": " + Message);
    throw EDatabaseError(Message);
}

void DatabaseErrorFmt(const String& Message, std::initializer_list<TVarRec> Args,
                      const TComponent* Component)
{
    DatabaseError(Format(Message, Args), Component);
}

String FieldTypeName(TFieldType Type)
{
    static const char* const Names[] = {
        "Unknown", "String", "SmallInt", "Integer", "Word", "Boolean", "Float", "Currency", "BCD",
        "Date", "Time", "DateTime", "Bytes", "VarBytes", "AutoInc", "Blob", "Memo", "Graphic",
        "FmtMemo", "ParadoxOle", "dBaseOle", "TypedBinary", "Cursor", "FixedChar", "WideString",
        "LargeInt", "ADT", "Array", "Reference", "DataSet", "OraBlob", "OraClob", "Variant",
        "Interface", "IDispatch", "Guid", "TimeStamp", "FMTBcd"};
    const auto index = static_cast<size_t>(Type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

namespace {

// Field names compare ignoring case, without allocating: FieldByName runs
// once per record in a typical walk.
bool SameName(const String& a, const String& b)
{
    if (a.size() != b.size())
        return false;
    if (std::memcmp(a.data(), b.data(), a.size()) == 0)
        return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && AnsiUpperChar(a[i]) != AnsiUpperChar(b[i]))
            return false;
    return true;
}

// The field type a field class stands for: the types one class serves
// count as one when persistent fields are tied to their definitions.
TFieldType ClassDataType(TFieldType Type)
{
    switch (Type) {
    case ftFixedChar:
    case ftWideString:
        return ftString;
    case ftFmtMemo:
        return ftMemo;
    case ftGraphic:
    case ftBytes:
    case ftVarBytes:
    case ftTypedBinary:
        return ftBlob;
    default:
        return Type;
    }
}

const TSysCharSet IntegerChars{'+', '-', {'0', '9'}};

}  // namespace

// ---------------------------------------------------------------- TFieldData

TFieldData TFieldData::OfInt(int64_t v)
{
    TFieldData d;
    d.IsNull = false;
    d.Int = v;
    return d;
}

TFieldData TFieldData::OfFloat(double v)
{
    TFieldData d;
    d.IsNull = false;
    d.Float = v;
    return d;
}

TFieldData TFieldData::OfBytes(String v)
{
    TFieldData d;
    d.IsNull = false;
    d.Bytes = std::move(v);
    return d;
}

bool operator==(const TFieldData& a, const TFieldData& b)
{
    if (a.IsNull || b.IsNull)
        return a.IsNull == b.IsNull;
    return a.Int == b.Int && a.Bytes == b.Bytes;
}

// ---------------------------------------------------------------- TFieldDef / TFieldDefs

TFieldDef::TFieldDef(TFieldDefs* Owner, const String& Name, TFieldType DataType, int32_t Size,
                     bool Required)
    : FOwner(Owner), FName(Name), FDataType(DataType), FSize(Size), FRequired(Required)
{
}

int32_t TFieldDef::GetFieldNo() const
{
    const auto& items = FOwner->FItems;
    return static_cast<int32_t>(std::find(items.begin(), items.end(), this) - items.begin()) + 1;
}

TField* TFieldDef::CreateField(TComponent* Owner)
{
    TField* field = nullptr;
    switch (FDataType) {
    case ftString:
    case ftFixedChar:
        field = new TStringField(Owner);
        break;
    case ftWideString:
        field = new TWideStringField(Owner);
        break;
    case ftSmallint:
        field = new TSmallintField(Owner);
        break;
    case ftInteger:
        field = new TIntegerField(Owner);
        break;
    case ftWord:
        field = new TWordField(Owner);
        break;
    case ftAutoInc:
        field = new TAutoIncField(Owner);
        break;
    case ftLargeint:
        field = new TLargeintField(Owner);
        break;
    case ftBoolean:
        field = new TBooleanField(Owner);
        break;
    case ftFloat:
        field = new TFloatField(Owner);
        break;
    case ftCurrency:
        field = new TCurrencyField(Owner);
        break;
    case ftBCD:
        field = new TBCDField(Owner);
        break;
    case ftDate:
        field = new TDateField(Owner);
        break;
    case ftTime:
        field = new TTimeField(Owner);
        break;
    case ftDateTime:
        field = new TDateTimeField(Owner);
        break;
    case ftBlob:
    case ftGraphic:
    case ftBytes:
    case ftVarBytes:
    case ftTypedBinary:
        field = new TBlobField(Owner);
        break;
    case ftMemo:
    case ftFmtMemo:
        field = new TMemoField(Owner);
        break;
    default:
        DatabaseErrorFmt(SUnknownFieldType, {FName});
    }
    try {
        field->SetDataType(FDataType);
        field->FFieldName = FName;
        field->FRequired = FRequired;
        if (FDataType == ftString || FDataType == ftFixedChar || FDataType == ftWideString
            || FDataType == ftBCD || (field->GetIsBlob() && FSize > 0))
            field->SetSizeUnchecked(FSize > 0 || FDataType == ftBCD ? FSize : field->GetSize());
        field->SetDataSet(FOwner->GetDataSet());
    } catch (...) {
        field->Free();
        throw;
    }
    return field;
}

void TFieldDef::Assign(TPersistent* Source)
{
    if (auto* def = dynamic_cast<TFieldDef*>(Source)) {
        FName = def->FName;
        FDataType = def->FDataType;
        FSize = def->FSize;
        FRequired = def->FRequired;
        FPrecision = def->FPrecision;
        return;
    }
    TPersistent::Assign(Source);
}

TFieldDefs::TFieldDefs(TDataSet* DataSet)
    : FDataSet(DataSet)
{
}

TFieldDefs::~TFieldDefs() { Clear(); }

TFieldDef* TFieldDefs::Add(const String& Name, TFieldType DataType, int32_t Size, bool Required)
{
    // The records of an open dataset have one value per definition.
    if (FDataSet && FDataSet->GetActive())
        DatabaseError(SDataSetOpen, FDataSet);
    if (IndexOf(Name) >= 0)
        DatabaseErrorFmt(SDuplicateFieldName, {Name}, FDataSet);
    FItems.push_back(new TFieldDef(this, Name, DataType, Size, Required));
    return FItems.back();
}

void TFieldDefs::Clear()
{
    if (FDataSet && FDataSet->GetActive())
        DatabaseError(SDataSetOpen, FDataSet);
    for (TFieldDef* def : FItems)
        def->Free();
    FItems.clear();
}

TFieldDef* TFieldDefs::GetItems(int32_t Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(Format("List index out of bounds (%d)", {Index}));
    return FItems[static_cast<size_t>(Index)];
}

int32_t TFieldDefs::IndexOf(const String& Name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (SameName(FItems[i]->FName, Name))
            return static_cast<int32_t>(i);
    return -1;
}

TFieldDef* TFieldDefs::Find(const String& Name) const
{
    const int32_t i = IndexOf(Name);
    return i < 0 ? nullptr : FItems[static_cast<size_t>(i)];
}

void TFieldDefs::Assign(TPersistent* Source)
{
    if (auto* defs = dynamic_cast<TFieldDefs*>(Source)) {
        if (defs == this)
            return;
        Clear();
        for (TFieldDef* def : defs->FItems)
            Add(def->GetName(), def->GetDataType(), def->GetSize(), def->GetRequired())
                ->SetPrecision(def->GetPrecision());
        return;
    }
    TPersistent::Assign(Source);
}

// ---------------------------------------------------------------- TField

TField::TField(TComponent* AOwner)
    : TComponent(AOwner)
{
    FValidChars.Include(0, 255);
}

TField::~TField()
{
    if (FDataSet)
        FDataSet->FFields->Remove(this);
}

void TField::BeforeDestruction()
{
    TComponent::BeforeDestruction();
    // The VCL closes the dataset of a field that dies while it is open, so
    // that no data link keeps the field. Close's own events may raise; a
    // destruction cannot, so their exceptions end here.
    if (FDataSet && FDataSet->GetActive()) {
        try {
            FDataSet->Close();
        } catch (...) {
        }
    }
}

TComponent* TField::GetParentComponent() const { return FDataSet; }

void TField::SetParentComponent(TComponent* Value)
{
    if (auto* dataSet = dynamic_cast<TDataSet*>(Value))
        SetDataSet(dataSet);
}

void TField::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    PropertyChanged(false);
}

void TField::SetDisplayLabel(const String& Value)
{
    const String stored = Value == FFieldName ? String() : Value;
    if (FDisplayLabel == stored)
        return;
    FDisplayLabel = stored;
    PropertyChanged(true);
}

int32_t TField::GetDisplayWidth() const
{
    if (FDisplayWidth > 0)
        return FDisplayWidth;
    return FSize > 0 && !GetIsBlob() ? FSize : 10;
}

void TField::SetDisplayWidth(int32_t Value)
{
    if (FDisplayWidth == Value)
        return;
    FDisplayWidth = Value;
    PropertyChanged(true);
}

void TField::SetFieldName(const String& Value)
{
    if (FDataSet && FDataSet->GetActive())
        DatabaseError(SDataSetOpen, FDataSet);
    if (FDataSet) {
        TField* other = FDataSet->FFields->FindField(Value);
        if (other && other != this)
            DatabaseErrorFmt(SDuplicateFieldName, {Value}, FDataSet);
    }
    FFieldName = Value;
}

int32_t TField::GetIndex() const { return FDataSet ? FDataSet->FFields->IndexOf(this) : -1; }

void TField::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    PropertyChanged(true);
}

void TField::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    FVisible = Value;
    PropertyChanged(true);
}

void TField::SetDataSet(TDataSet* Value)
{
    if (Value == FDataSet)
        return;
    if (FDataSet)
        FDataSet->CheckInactive();
    if (Value) {
        Value->CheckInactive();
        if (!FFieldName.empty() && Value->FFields->FindField(FFieldName))
            DatabaseErrorFmt(SDuplicateFieldName, {FFieldName}, Value);
    }
    if (FDataSet)
        FDataSet->FFields->Remove(this);
    if (Value)
        Value->FFields->Add(this);
}

void TField::SetSize(int32_t Value)
{
    if (FDataSet)
        FDataSet->CheckInactive();
    FSize = Value;
}

bool TField::GetIsNull() const
{
    const TFieldData* d = GetData();
    return !d || d->IsNull;
}

bool TField::GetCanModify() const
{
    return FFieldNo > 0 && !FReadOnly && FDataSet && FDataSet->GetCanModify();
}

Variant TField::GetAsVariant() const { return GetIsNull() ? Variant::Null() : ReadAsVariant(); }

void TField::SetAsVariant(const Variant& Value)
{
    if (Value.IsNull() || Value.IsEmpty())
        Clear();
    else
        WriteAsVariant(Value);
}

String TField::GetText() const
{
    String text;
    if (FOnGetText)
        FOnGetText(const_cast<TField*>(this), text, false);
    else
        text = FormatText(false);
    return text;
}

void TField::SetText(const String& Value)
{
    if (FOnSetText)
        FOnSetText(this, Value);
    else
        ParseText(Value);
}

String TField::GetDisplayText() const
{
    String text;
    if (FOnGetText)
        FOnGetText(const_cast<TField*>(this), text, true);
    else
        text = FormatText(true);
    return text;
}

void TField::Clear() { SetData(TFieldData::Null()); }

void TField::Validate()
{
    if (FOnValidate)
        FOnValidate(this);
}

void TField::FocusControl()
{
    if (!FDataSet || !FDataSet->GetActive())
        return;
    TField* field = this;
    FDataSet->DataEvent(deFocusControl, reinterpret_cast<intptr_t>(&field));
}

void TField::Assign(TPersistent* Source)
{
    if (!Source) {
        Clear();
        return;
    }
    if (auto* field = dynamic_cast<TField*>(Source)) {
        SetAsVariant(field->GetAsVariant());
        return;
    }
    TComponent::Assign(Source);
}

void TField::AccessError(const char* TypeName) const
{
    DatabaseErrorFmt(SFieldAccessError, {GetDisplayName(), TypeName});
}

String TField::ReadAsString() const { AccessError("String"); }
int32_t TField::ReadAsInteger() const { AccessError("Integer"); }
double TField::ReadAsFloat() const { AccessError("Float"); }
// The VCL's TField reads and writes Currency through the float accessors.
Currency TField::ReadAsCurrency() const { return Currency(ReadAsFloat()); }
TDateTime TField::ReadAsDateTime() const { AccessError("DateTime"); }
bool TField::ReadAsBoolean() const { AccessError("Boolean"); }
Variant TField::ReadAsVariant() const { AccessError("Variant"); }
void TField::WriteAsString(const String&) { AccessError("String"); }
void TField::WriteAsInteger(int32_t) { AccessError("Integer"); }
void TField::WriteAsFloat(double) { AccessError("Float"); }
void TField::WriteAsCurrency(Currency Value) { WriteAsFloat(Value.ToDouble()); }
void TField::WriteAsDateTime(TDateTime) { AccessError("DateTime"); }
void TField::WriteAsBoolean(bool) { AccessError("Boolean"); }
void TField::WriteAsVariant(const Variant&) { AccessError("Variant"); }

String TField::FormatText(bool /*DisplayText*/) const
{
    return GetIsNull() ? String() : ReadAsString();
}

const TFieldData* TField::GetData() const { return FDataSet ? FDataSet->GetFieldData(this) : nullptr; }

void TField::SetData(TFieldData Value)
{
    if (!FDataSet)
        DatabaseErrorFmt(SDataSetMissing, {GetDisplayName()});
    FDataSet->SetFieldData(this, std::move(Value));
    // After the links have seen deFieldChange; not while filtering.
    const TDataSetState state = FDataSet->GetState();
    if (FOnChange && state != dsSetKey && state != dsFilter)
        FOnChange(this);
}

void TField::PropertyChanged(bool LayoutAffected)
{
    if (FDataSet && FDataSet->GetActive())
        FDataSet->DataEvent(LayoutAffected ? deLayoutChange : deDataSetChange, 0);
}

// ---------------------------------------------------------------- TStringField

TStringField::TStringField(TComponent* AOwner)
    : TField(AOwner)
{
    SetDataType(ftString);
    SetSizeUnchecked(DefaultSize);
}

String TStringField::ReadAsString() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? d->Bytes : String();
}

int32_t TStringField::ReadAsInteger() const { return StrToInt(ReadAsString()); }
double TStringField::ReadAsFloat() const { return static_cast<double>(StrToFloat(ReadAsString())); }
TDateTime TStringField::ReadAsDateTime() const { return StrToDateTime(ReadAsString()); }

bool TStringField::ReadAsBoolean() const
{
    const String s = ReadAsString();
    return !s.empty() && (s[0] == 'T' || s[0] == 't' || s[0] == 'Y' || s[0] == 'y');
}

Variant TStringField::ReadAsVariant() const { return Variant(ReadAsString()); }

void TStringField::WriteAsString(const String& Value)
{
    // An empty text is null here, as most drivers store it; a longer text
    // is cut to Size without an error.
    if (Value.empty())
        SetData(TFieldData::Null());
    else
        SetData(TFieldData::OfBytes(GetSize() > 0 ? Value.substr(0, static_cast<size_t>(GetSize())) : Value));
}

void TStringField::WriteAsInteger(int32_t Value) { WriteAsString(IntToStr(Value)); }
void TStringField::WriteAsFloat(double Value) { WriteAsString(FloatToStr(Value)); }
void TStringField::WriteAsDateTime(TDateTime Value) { WriteAsString(DateTimeToStr(Value)); }
void TStringField::WriteAsBoolean(bool Value) { WriteAsString(Value ? "T" : "F"); }
void TStringField::WriteAsVariant(const Variant& Value) { WriteAsString(Value.AsString()); }

TWideStringField::TWideStringField(TComponent* AOwner)
    : TStringField(AOwner)
{
    SetDataType(ftWideString);
}

// ---------------------------------------------------------------- TNumericField

TNumericField::TNumericField(TComponent* AOwner)
    : TField(AOwner)
{
    SetAlignment(taRightJustify);
}

void TNumericField::SetDisplayFormat(const String& Value)
{
    if (FDisplayFormat == Value)
        return;
    FDisplayFormat = Value;
    PropertyChanged(false);
}

void TNumericField::SetEditFormat(const String& Value)
{
    if (FEditFormat == Value)
        return;
    FEditFormat = Value;
    PropertyChanged(false);
}

const String& TNumericField::TextFormat(bool DisplayText) const
{
    return DisplayText || FEditFormat.empty() ? FDisplayFormat : FEditFormat;
}

// ---------------------------------------------------------------- TIntegerField

TIntegerField::TIntegerField(TComponent* AOwner)
    : TNumericField(AOwner)
{
    SetDataType(ftInteger);
    SetRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    SetValidChars(IntegerChars);
}

void TIntegerField::SetRange(int64_t MinRange, int64_t MaxRange)
{
    FMinRange = MinRange;
    FMaxRange = MaxRange;
}

void TIntegerField::CheckRange(int64_t Value) const
{
    const bool custom = FMinValue != 0 || FMaxValue != 0;
    const int64_t lo = custom ? FMinValue : FMinRange;
    const int64_t hi = custom ? FMaxValue : FMaxRange;
    if (Value < lo || Value > hi)
        DatabaseErrorFmt(SFieldRangeError,
                         {static_cast<double>(Value), GetDisplayName(), static_cast<double>(lo),
                          static_cast<double>(hi)});
}

void TIntegerField::WriteInt64(int64_t Value)
{
    CheckRange(Value);
    SetData(TFieldData::OfInt(Value));
}

String TIntegerField::ReadAsString() const { return GetIsNull() ? String() : IntToStr(ReadAsInteger()); }

int32_t TIntegerField::ReadAsInteger() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? static_cast<int32_t>(d->Int) : 0;
}

double TIntegerField::ReadAsFloat() const { return ReadAsInteger(); }
Currency TIntegerField::ReadAsCurrency() const { return Currency(ReadAsInteger()); }
Variant TIntegerField::ReadAsVariant() const { return Variant(ReadAsInteger()); }

void TIntegerField::WriteAsString(const String& Value)
{
    if (Value.empty()) {
        Clear();
        return;
    }
    int32_t v = 0;
    if (!TryStrToInt(Value, v))
        DatabaseErrorFmt(SInvalidIntegerValue, {Value, GetDisplayName()});
    WriteInt64(v);
}

void TIntegerField::WriteAsInteger(int32_t Value) { WriteInt64(Value); }

void TIntegerField::WriteAsFloat(double Value)
{
    // Out of the 64-bit range the value cannot pass any integer range.
    // (Beyond 2^52 every double is whole, so rounding cannot cross the bound.)
    if (!(Value >= -9.2e18 && Value <= 9.2e18)) {
        const bool custom = GetMinValue() != 0 || GetMaxValue() != 0;
        DatabaseErrorFmt(SFieldRangeError,
                         {Value, GetDisplayName(),
                          static_cast<double>(custom ? GetMinValue() : FMinRange),
                          static_cast<double>(custom ? GetMaxValue() : FMaxRange)});
    }
    WriteInt64(Round(Value));
}

void TIntegerField::WriteAsCurrency(Currency Value) { WriteAsFloat(Value.ToDouble()); }

void TIntegerField::WriteAsVariant(const Variant& Value)
{
    if (Value.Type() == varDouble || Value.Type() == varSingle || Value.Type() == varCurrency)
        WriteAsFloat(Value.AsDouble());
    else
        WriteInt64(Value.AsInt64());
}

String TIntegerField::FormatText(bool DisplayText) const
{
    if (GetIsNull())
        return String();
    const String& format = TextFormat(DisplayText);
    return format.empty() ? IntToStr(ReadAsInteger()) : FormatFloat(format, ReadAsInteger());
}

TSmallintField::TSmallintField(TComponent* AOwner)
    : TIntegerField(AOwner)
{
    SetDataType(ftSmallint);
    SetRange(-32768, 32767);
}

TWordField::TWordField(TComponent* AOwner)
    : TIntegerField(AOwner)
{
    SetDataType(ftWord);
    SetRange(0, 65535);
}

TAutoIncField::TAutoIncField(TComponent* AOwner)
    : TIntegerField(AOwner)
{
    SetDataType(ftAutoInc);
}

// ---------------------------------------------------------------- TLargeintField

TLargeintField::TLargeintField(TComponent* AOwner)
    : TNumericField(AOwner)
{
    SetDataType(ftLargeint);
    SetValidChars(IntegerChars);
}

int64_t TLargeintField::GetAsLargeInt() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? d->Int : 0;
}

void TLargeintField::SetAsLargeInt(int64_t Value)
{
    if ((FMinValue != 0 || FMaxValue != 0) && (Value < FMinValue || Value > FMaxValue))
        DatabaseErrorFmt(SFieldRangeError,
                         {static_cast<double>(Value), GetDisplayName(), static_cast<double>(FMinValue),
                          static_cast<double>(FMaxValue)});
    SetData(TFieldData::OfInt(Value));
}

String TLargeintField::ReadAsString() const { return GetIsNull() ? String() : IntToStr(GetAsLargeInt()); }
int32_t TLargeintField::ReadAsInteger() const { return static_cast<int32_t>(GetAsLargeInt()); }
double TLargeintField::ReadAsFloat() const { return static_cast<double>(GetAsLargeInt()); }
Variant TLargeintField::ReadAsVariant() const { return Variant(GetAsLargeInt()); }

void TLargeintField::WriteAsString(const String& Value)
{
    if (Value.empty()) {
        Clear();
        return;
    }
    int64_t v = 0;
    if (!TryStrToInt64(Value, v))
        DatabaseErrorFmt(SInvalidIntegerValue, {Value, GetDisplayName()});
    SetAsLargeInt(v);
}

void TLargeintField::WriteAsInteger(int32_t Value) { SetAsLargeInt(Value); }

void TLargeintField::WriteAsVariant(const Variant& Value)
{
    if (Value.Type() == varDouble || Value.Type() == varSingle || Value.Type() == varCurrency)
        WriteAsFloat(Value.AsDouble());
    else
        SetAsLargeInt(Value.AsInt64());
}

void TLargeintField::WriteAsFloat(double Value)
{
    if (!(Value >= -9.2e18 && Value <= 9.2e18))
        DatabaseErrorFmt(SFieldRangeError,
                         {Value, GetDisplayName(), -9.2233720368547758e18, 9.2233720368547758e18});
    SetAsLargeInt(Round(Value));
}

String TLargeintField::FormatText(bool DisplayText) const
{
    if (GetIsNull())
        return String();
    const String& format = TextFormat(DisplayText);
    return format.empty() ? IntToStr(GetAsLargeInt())
                          : FormatFloat(format, static_cast<Extended>(GetAsLargeInt()));
}

// ---------------------------------------------------------------- TFloatField

TFloatField::TFloatField(TComponent* AOwner)
    : TNumericField(AOwner)
{
    SetDataType(ftFloat);
    // The decimal separator is taken when the field is made and not
    // followed later, as in the VCL.
    SetValidChars(TSysCharSet{'+', '-', {'0', '9'}, 'E', 'e', DecimalSeparator});
}

void TFloatField::SetCurrency(bool Value)
{
    if (FCurrency == Value)
        return;
    FCurrency = Value;
    PropertyChanged(false);
}

void TFloatField::SetPrecision(int32_t Value)
{
    const int32_t clamped = std::clamp(Value, 2, 15);
    if (FPrecision == clamped)
        return;
    FPrecision = clamped;
    PropertyChanged(false);
}

String TFloatField::ReadAsString() const { return GetIsNull() ? String() : FloatToStr(ReadAsFloat()); }

double TFloatField::ReadAsFloat() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? d->Float : 0.0;
}

int32_t TFloatField::ReadAsInteger() const { return static_cast<int32_t>(Round(ReadAsFloat())); }
Currency TFloatField::ReadAsCurrency() const { return Currency(ReadAsFloat()); }
Variant TFloatField::ReadAsVariant() const { return Variant(ReadAsFloat()); }

void TFloatField::WriteAsString(const String& Value)
{
    if (Value.empty()) {
        Clear();
        return;
    }
    double v = 0;
    if (!TryStrToFloat(Value, v))
        DatabaseErrorFmt(SInvalidFloatValue, {Value, GetDisplayName()});
    WriteAsFloat(v);
}

void TFloatField::WriteAsInteger(int32_t Value) { WriteAsFloat(Value); }

void TFloatField::WriteAsFloat(double Value)
{
    if ((FMinValue != 0 || FMaxValue != 0) && (Value < FMinValue || Value > FMaxValue))
        DatabaseErrorFmt(SFieldRangeError, {Value, GetDisplayName(), FMinValue, FMaxValue});
    SetData(TFieldData::OfFloat(Value));
}

void TFloatField::WriteAsCurrency(Currency Value) { WriteAsFloat(Value.ToDouble()); }
void TFloatField::WriteAsVariant(const Variant& Value) { WriteAsFloat(Value.AsDouble()); }

String TFloatField::FormatText(bool DisplayText) const
{
    if (GetIsNull())
        return String();
    const String& format = TextFormat(DisplayText);
    if (!format.empty())
        return FormatFloat(format, ReadAsFloat());
    if (FCurrency)
        return FloatToStrF(ReadAsFloat(), DisplayText ? ffCurrency : ffFixed, FPrecision, CurrencyDecimals);
    return FloatToStrF(ReadAsFloat(), ffGeneral, FPrecision, 0);
}

TCurrencyField::TCurrencyField(TComponent* AOwner)
    : TFloatField(AOwner)
{
    SetDataType(ftCurrency);
    SetCurrency(true);
}

// ---------------------------------------------------------------- TBCDField

TBCDField::TBCDField(TComponent* AOwner)
    : TNumericField(AOwner)
{
    SetDataType(ftBCD);
    SetSizeUnchecked(DefaultSize);
    SetValidChars(TSysCharSet{'+', '-', {'0', '9'}, DecimalSeparator});
}

void TBCDField::SetCurrency(bool Value)
{
    if (FCurrency == Value)
        return;
    FCurrency = Value;
    PropertyChanged(false);
}

Currency TBCDField::Value() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? Currency::FromScaled(d->Int) : Currency();
}

String TBCDField::ReadAsString() const { return GetIsNull() ? String() : CurrToStr(Value()); }
int32_t TBCDField::ReadAsInteger() const { return static_cast<int32_t>(Round(Value().ToDouble())); }
double TBCDField::ReadAsFloat() const { return Value().ToDouble(); }
Currency TBCDField::ReadAsCurrency() const { return Value(); }
Variant TBCDField::ReadAsVariant() const { return Variant(Value()); }

void TBCDField::WriteAsString(const String& Value)
{
    if (Value.empty()) {
        Clear();
        return;
    }
    Currency v;
    if (!TryStrToCurr(Value, v))
        DatabaseErrorFmt(SInvalidFloatValue, {Value, GetDisplayName()});
    WriteAsCurrency(v);
}

void TBCDField::WriteAsInteger(int32_t Value) { WriteAsCurrency(Currency(Value)); }
void TBCDField::WriteAsFloat(double Value) { WriteAsCurrency(Currency(Value)); }
void TBCDField::WriteAsVariant(const Variant& Value) { WriteAsCurrency(Value.AsCurrency()); }

void TBCDField::WriteAsCurrency(Currency Value)
{
    if ((FMinValue != Currency() || FMaxValue != Currency()) && (Value < FMinValue || Value > FMaxValue))
        DatabaseErrorFmt(SFieldRangeError,
                         {Value.ToDouble(), GetDisplayName(), FMinValue.ToDouble(), FMaxValue.ToDouble()});
    // Keep Size decimal places, rounding half to even like the FPU.
    int64_t scaled = Value.Scaled();
    const int32_t decimals = std::clamp(GetSize(), 0, 4);
    int64_t unit = 1;
    for (int32_t i = decimals; i < 4; ++i)
        unit *= 10;
    if (unit > 1) {
        int64_t q = scaled / unit;
        const int64_t rem = scaled % unit;
        const int64_t twice = rem < 0 ? -2 * rem : 2 * rem;
        if (twice > unit || (twice == unit && (q & 1)))
            q += scaled < 0 ? -1 : 1;
        scaled = q * unit;
    }
    SetData(TFieldData::OfInt(scaled));
}

String TBCDField::FormatText(bool DisplayText) const
{
    if (GetIsNull())
        return String();
    const String& format = TextFormat(DisplayText);
    if (!format.empty())
        return FormatCurr(format, Value());
    if (FCurrency)
        return CurrToStrF(Value(), DisplayText ? ffCurrency : ffFixed, CurrencyDecimals);
    return CurrToStrF(Value(), ffGeneral, 0);
}

// ---------------------------------------------------------------- TBooleanField

TBooleanField::TBooleanField(TComponent* AOwner)
    : TField(AOwner)
{
    SetDataType(ftBoolean);
}

void TBooleanField::SetDisplayValues(const String& Value)
{
    if (FDisplayValues == Value)
        return;
    FDisplayValues = Value;
    if (Value.empty()) {
        FTrueText = "True";
        FFalseText = "False";
    } else {
        const size_t semi = Value.find(';');
        FTrueText = Value.substr(0, semi);
        FFalseText = semi == String::npos ? String() : Value.substr(semi + 1);
    }
    PropertyChanged(false);
}

bool TBooleanField::ReadAsBoolean() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull && d->Int != 0;
}

String TBooleanField::ReadAsString() const
{
    if (GetIsNull())
        return String();
    return ReadAsBoolean() ? FTrueText : FFalseText;
}

Variant TBooleanField::ReadAsVariant() const { return Variant(ReadAsBoolean()); }

void TBooleanField::WriteAsString(const String& Value)
{
    if (Value.empty()) {
        if (FFalseText.empty())
            WriteAsBoolean(false);
        else if (FTrueText.empty())
            WriteAsBoolean(true);
        else
            Clear();
        return;
    }
    // A case-insensitive prefix match, the false text first.
    if (AnsiSameText(Value, FFalseText.substr(0, Value.size())))
        WriteAsBoolean(false);
    else if (AnsiSameText(Value, FTrueText.substr(0, Value.size())))
        WriteAsBoolean(true);
    else
        DatabaseErrorFmt(SInvalidBoolValue, {Value, GetDisplayName()});
}

void TBooleanField::WriteAsBoolean(bool Value) { SetData(TFieldData::OfInt(Value ? 1 : 0)); }
void TBooleanField::WriteAsVariant(const Variant& Value) { WriteAsBoolean(Value.AsBoolean()); }

// ---------------------------------------------------------------- TDateTimeField

TDateTimeField::TDateTimeField(TComponent* AOwner)
    : TField(AOwner)
{
    SetDataType(ftDateTime);
}

void TDateTimeField::SetDisplayFormat(const String& Value)
{
    if (FDisplayFormat == Value)
        return;
    FDisplayFormat = Value;
    PropertyChanged(false);
}

TDateTime TDateTimeField::ReadAsDateTime() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? d->Float : 0.0;
}

double TDateTimeField::ReadAsFloat() const { return ReadAsDateTime(); }
String TDateTimeField::ReadAsString() const { return FormatText(false); }
Variant TDateTimeField::ReadAsVariant() const { return VarFromDateTime(ReadAsDateTime()); }

void TDateTimeField::WriteAsString(const String& Value)
{
    if (Value.empty()) {
        Clear();
        return;
    }
    // Parse errors are the RTL's EConvertError, without the field's name.
    switch (GetDataType()) {
    case ftDate:
        WriteAsDateTime(StrToDate(Value));
        break;
    case ftTime:
        WriteAsDateTime(StrToTime(Value));
        break;
    default:
        WriteAsDateTime(StrToDateTime(Value));
    }
}

void TDateTimeField::WriteAsFloat(double Value) { WriteAsDateTime(Value); }
void TDateTimeField::WriteAsVariant(const Variant& Value) { WriteAsDateTime(Value.AsDateTime()); }

void TDateTimeField::WriteAsDateTime(TDateTime Value)
{
    double stored = Value;
    if (GetDataType() == ftDate)
        stored = std::trunc(Value);
    else if (GetDataType() == ftTime)
        stored = std::fabs(Value - std::trunc(Value));
    SetData(TFieldData::OfFloat(stored));
}

String TDateTimeField::FormatText(bool DisplayText) const
{
    if (GetIsNull())
        return String();
    String format = "c";
    if (DisplayText && !FDisplayFormat.empty())
        format = FDisplayFormat;
    else if (GetDataType() == ftDate)
        format = ShortDateFormat;
    else if (GetDataType() == ftTime)
        format = LongTimeFormat;
    return FormatDateTime(format, ReadAsDateTime());
}

TDateField::TDateField(TComponent* AOwner)
    : TDateTimeField(AOwner)
{
    SetDataType(ftDate);
}

TTimeField::TTimeField(TComponent* AOwner)
    : TDateTimeField(AOwner)
{
    SetDataType(ftTime);
}

// ---------------------------------------------------------------- TBlobField

TBlobField::TBlobField(TComponent* AOwner)
    : TField(AOwner)
{
    SetDataType(ftBlob);
}

int32_t TBlobField::GetBlobSize() const { return static_cast<int32_t>(ReadAsString().size()); }

String TBlobField::ReadAsString() const
{
    const TFieldData* d = GetData();
    return d && !d->IsNull ? d->Bytes : String();
}

Variant TBlobField::ReadAsVariant() const { return Variant(ReadAsString()); }

void TBlobField::WriteAsString(const String& Value)
{
    SetData(Value.empty() ? TFieldData::Null() : TFieldData::OfBytes(Value));
}

void TBlobField::WriteAsVariant(const Variant& Value) { WriteAsString(Value.AsString()); }

String TBlobField::FormatText(bool /*DisplayText*/) const
{
    String word = ClassWord();
    if (!GetIsNull())
        word = UpperCase(word);
    return "(" + word + ")";
}

void TBlobField::LoadFromStream(TStream* Stream)
{
    const int64_t size = Stream->GetSize() - Stream->GetPosition();
    String content(static_cast<size_t>(std::max<int64_t>(size, 0)), '\0');
    if (!content.empty())
        Stream->ReadBuffer(content.data(), static_cast<int32_t>(content.size()));
    WriteAsString(content);
}

void TBlobField::SaveToStream(TStream* Stream) const
{
    const String content = ReadAsString();
    if (!content.empty())
        Stream->WriteBuffer(content.data(), static_cast<int32_t>(content.size()));
}

void TBlobField::LoadFromFile(const String& FileName)
{
    Owned<TFileStream> stream(new TFileStream(FileName, fmOpenRead));
    LoadFromStream(stream.get());
}

void TBlobField::SaveToFile(const String& FileName) const
{
    Owned<TFileStream> stream(new TFileStream(FileName, fmCreate));
    SaveToStream(stream.get());
}

void TBlobField::Assign(TPersistent* Source)
{
    if (auto* blob = dynamic_cast<TBlobField*>(Source)) {
        WriteAsString(blob->ReadAsString());
        return;
    }
    if (auto* strings = dynamic_cast<TStrings*>(Source)) {
        Owned<TStringStream> stream(new TStringStream());
        strings->SaveToStream(stream.get());
        WriteAsString(stream->GetDataString());
        return;
    }
    TField::Assign(Source);
}

void TBlobField::AssignTo(TPersistent* Dest)
{
    if (auto* strings = dynamic_cast<TStrings*>(Dest)) {
        Owned<TStringStream> stream(new TStringStream(ReadAsString()));
        strings->LoadFromStream(stream.get());
        return;
    }
    TField::AssignTo(Dest);
}

TMemoField::TMemoField(TComponent* AOwner)
    : TBlobField(AOwner)
{
    SetDataType(ftMemo);
}

// ---------------------------------------------------------------- TFields

TFields::~TFields() { Clear(); }

TField* TFields::GetFields(int32_t Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(Format("List index out of bounds (%d)", {Index}));
    return FList[static_cast<size_t>(Index)];
}

TField* TFields::FindField(const String& FieldName) const
{
    for (TField* field : FList)
        if (SameName(field->FFieldName, FieldName))
            return field;
    return nullptr;
}

TField* TFields::FieldByName(const String& FieldName) const
{
    TField* field = FindField(FieldName);
    if (!field)
        DatabaseErrorFmt(SFieldNotFound, {FieldName}, FDataSet);
    return field;
}

int32_t TFields::IndexOf(const TField* Field) const
{
    const auto it = std::find(FList.begin(), FList.end(), Field);
    return it == FList.end() ? -1 : static_cast<int32_t>(it - FList.begin());
}

void TFields::Clear()
{
    while (!FList.empty()) {
        TField* field = FList.back();
        FList.pop_back();
        field->FDataSet = nullptr;
        // A field whose own destruction closed the dataset is already
        // dying: it is only detached here.
        if (!field->GetComponentState().Contains(csDestroying))
            field->Free();
    }
}

void TFields::Add(TField* Field)
{
    FList.push_back(Field);
    Field->FDataSet = FDataSet;
}

void TFields::Remove(TField* Field)
{
    const auto it = std::find(FList.begin(), FList.end(), Field);
    if (it != FList.end())
        FList.erase(it);
    Field->FDataSet = nullptr;
}

// ---------------------------------------------------------------- TDataSet

struct TBookmarkData {
    int64_t Id;
};

namespace {

// Sets a temporary internal state (dsFilter) with the record the handler or
// the search looks at, without notifying anyone, and restores both after.
class TempRecordState {
public:
    TempRecordState(TDataSetState& state, const TRecordData*& record, const TRecordData* value)
        : FState(state), FRecord(record), FPriorState(state), FPriorRecord(record)
    {
        FState = dsFilter;
        FRecord = value;
    }
    ~TempRecordState()
    {
        FState = FPriorState;
        FRecord = FPriorRecord;
    }
    TempRecordState(const TempRecordState&) = delete;
    TempRecordState& operator=(const TempRecordState&) = delete;

private:
    TDataSetState& FState;
    const TRecordData*& FRecord;
    TDataSetState FPriorState;
    const TRecordData* FPriorRecord;
};

// A stream over a blob field's value. Reading works on a copy taken when the
// stream is made; every write reaches the field at once, with the checks and
// notifications of any field write, so that an error surfaces at the call
// that caused it and never from the stream's destruction.
class TBlobStream : public TStringStream {
public:
    TBlobStream(TField* Field, TBlobStreamMode Mode)
        : TStringStream(Mode == bmWrite ? String() : Field->GetAsString()), FField(Field)
    {
        if (Mode == bmWrite && !Field->GetIsNull())
            Field->Clear();
    }

    int32_t Write(const void* Buffer, int32_t Count) override
    {
        const int32_t written = TStringStream::Write(Buffer, Count);
        FField->SetAsString(GetDataString());
        return written;
    }

    void SetSize(int64_t NewSize) override
    {
        TStringStream::SetSize(NewSize);
        FField->SetAsString(GetDataString());
    }

protected:
    ~TBlobStream() override = default;

private:
    TField* FField;
};

std::vector<String> SplitFieldNames(const String& names)
{
    std::vector<String> result;
    size_t start = 0;
    for (;;) {
        const size_t semi = names.find(';', start);
        String name = Trim(names.substr(start, semi == String::npos ? String::npos : semi - start));
        if (!name.empty())
            result.push_back(std::move(name));
        if (semi == String::npos)
            break;
        start = semi + 1;
    }
    return result;
}

}  // namespace

TDataSet::TDataSet(TComponent* AOwner)
    : TComponent(AOwner), FFields(new TFields(this)), FFieldDefs(new TFieldDefs(this))
{
}

TDataSet::~TDataSet()
{
    while (!FDataSources.empty())
        RemoveDataSource(FDataSources.back());
    FFields->Free();
    FFieldDefs->Free();
}

void TDataSet::BeforeDestruction()
{
    TComponent::BeforeDestruction();
    // Destruction closes without BeforeClose/AfterClose; an exception from
    // a link's handler must not escape a destruction.
    try {
        SetActive(false);
    } catch (...) {
    }
}

void TDataSet::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        TField* field = FFields->GetFields(i);
        if (field->GetOwner() == Root)
            Proc(field);
    }
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (FStreamedActive)
        SetActive(true);
}

void TDataSet::SetActive(bool Value)
{
    if (GetComponentState().Contains(csLoading)) {
        FStreamedActive = Value;
        return;
    }
    if (Value == GetActive())
        return;
    if (Value) {
        DoBeforeOpen();
        OpenCursor();
        SetState(dsBrowse);
        DoAfterOpen();
        if (!IsEmpty())
            DoAfterScroll();
    } else {
        const bool destroying = GetComponentState().Contains(csDestroying);
        if (!destroying)
            DoBeforeClose();
        SetState(dsInactive);
        CloseCursor();
        if (!destroying)
            DoAfterClose();
    }
}

void TDataSet::OpenCursor()
{
    try {
        InternalOpen();
        if (FFields->GetCount() == 0) {
            CreateFields();
            FDefaultFields = true;
        } else {
            BindFields();
        }
        FFound = false;
        MoveToFirstVisible();
    } catch (...) {
        CloseCursor();
        throw;
    }
}

void TDataSet::CloseCursor()
{
    FEditBuffer.clear();
    FCurrent = -1;
    FBof = FEof = true;
    InternalClose();
    DestroyDefaultFields();
}

void TDataSet::DestroyDefaultFields()
{
    if (FDefaultFields)
        FFields->Clear();
    FDefaultFields = false;
}

void TDataSet::CreateFields()
{
    for (int32_t i = 0; i < FFieldDefs->GetCount(); ++i) {
        TField* field = FFieldDefs->GetItems(i)->CreateField(this);
        field->SetFieldNo(i + 1);
    }
}

void TDataSet::BindFields()
{
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        TField* field = FFields->GetFields(i);
        const int32_t index = FFieldDefs->IndexOf(field->GetFieldName());
        if (index < 0)
            DatabaseErrorFmt(SFieldNotFound, {field->GetFieldName()}, this);
        const TFieldType defType = FFieldDefs->GetItems(index)->GetDataType();
        if (ClassDataType(defType) != ClassDataType(field->GetDataType()))
            DatabaseErrorFmt(SFieldTypeMismatch, {field->GetFieldName(), FieldTypeName(field->GetDataType()),
                                                  FieldTypeName(defType)});
        field->SetFieldNo(index + 1);
    }
}

void TDataSet::InitFieldDefsFromFields()
{
    FFieldDefs->Clear();
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        const TField* field = FFields->GetFields(i);
        const bool sized = field->GetDataType() == ftString || field->GetDataType() == ftFixedChar
                           || field->GetDataType() == ftWideString || field->GetDataType() == ftBCD;
        FFieldDefs->Add(field->GetFieldName(), field->GetDataType(), sized ? field->GetSize() : 0,
                        field->GetRequired());
    }
}

void TDataSet::SetState(TDataSetState Value)
{
    if (FState == Value)
        return;
    FState = Value;
    FModified = false;
    DataEvent(deUpdateState, 0);
}

void TDataSet::CheckActive() const
{
    if (!GetActive())
        DatabaseError(SDataSetClosed, this);
}

void TDataSet::CheckInactive() const
{
    if (GetActive())
        DatabaseError(SDataSetOpen, this);
}

void TDataSet::DataEvent(TDataEvent Event, intptr_t Info)
{
    if (Event == deFieldChange) {
        const auto* field = reinterpret_cast<const TField*>(Info);
        if (field->GetFieldKind() == fkData || field->GetFieldKind() == fkInternalCalc)
            FModified = true;
    }
    if (FDisableCount == 0) {
        if (!FDataSources.empty())
            NotifyDataSources(Event, Info);
    } else if ((Event == deUpdateState && FState == dsInactive) || Event == deLayoutChange) {
        FEnableEvent = deLayoutChange;
    }
}

void TDataSet::NotifyDataSources(TDataEvent Event, intptr_t Info)
{
    // A handler may detach or free a source; deliver only to sources still
    // attached.
    const std::vector<TDataSource*> sources = FDataSources;
    for (TDataSource* source : sources)
        if (std::find(FDataSources.begin(), FDataSources.end(), source) != FDataSources.end())
            source->DataEvent(Event, Info);
}

void TDataSet::DisableControls()
{
    if (FDisableCount == 0) {
        FDisableState = FState;
        FEnableEvent = deDataSetChange;
    }
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount > 0)
        return;
    if (FDisableState != FState)
        DataEvent(deUpdateState, 0);
    if (FDisableState != dsInactive && FState != dsInactive)
        DataEvent(FEnableEvent, 0);
}

// ---- records and fields

inline const TRecordData* TDataSet::ActiveRecord() const
{
    switch (FState) {
    case dsInactive:
        return nullptr;
    case dsEdit:
    case dsInsert:
    case dsSetKey:
        return &FEditBuffer;
    case dsFilter:
        return FFilterRecord;
    default:
        return FCurrent >= 0 ? &InternalRecord(FCurrent) : nullptr;
    }
}

TRecordData* TDataSet::WritableRecord()
{
    return FState == dsEdit || FState == dsInsert || FState == dsSetKey ? &FEditBuffer : nullptr;
}

inline const TFieldData* TDataSet::GetFieldData(const TField* Field) const
{
    const TRecordData* record = ActiveRecord();
    const int32_t no = Field->GetFieldNo();
    if (!record || no <= 0 || static_cast<size_t>(no) > record->size())
        return nullptr;
    return &(*record)[static_cast<size_t>(no - 1)];
}

void TDataSet::SetFieldData(TField* Field, TFieldData Value)
{
    if (!dsWriteModes.Contains(FState))
        DatabaseError(SNotEditing, this);
    TRecordData* record = WritableRecord();
    const int32_t no = Field->GetFieldNo();
    if ((Field->GetReadOnly() && FState != dsSetKey && FState != dsFilter) || !record || no <= 0
        || static_cast<size_t>(no) > record->size())
        DatabaseErrorFmt(SFieldReadOnly, {Field->GetDisplayName()});
    TFieldData& cell = (*record)[static_cast<size_t>(no - 1)];
    // OnValidate sees the new value through the field; when it raises, the
    // old value comes back.
    TFieldData old = std::exchange(cell, std::move(Value));
    try {
        Field->Validate();
    } catch (...) {
        cell = std::move(old);
        throw;
    }
    if (FState != dsCalcFields && FState != dsFilter && FState != dsNewValue)
        DataEvent(deFieldChange, reinterpret_cast<intptr_t>(Field));
}

// ---- filtering and positions

inline bool TDataSet::RecordAccepted(int32_t Index, bool ForceFilter) const
{
    if (!(ForceFilter ? FOnFilterRecord.Assigned() : FilterActive()))
        return true;
    // The filter handler reads fields in dsFilter; the state is internal
    // and reaches no link, as in the VCL.
    auto* self = const_cast<TDataSet*>(this);
    TempRecordState temp(self->FState, FFilterRecord, &InternalRecord(Index));
    bool accept = true;
    FOnFilterRecord(self, accept);
    return accept;
}

inline int32_t TDataSet::NextVisible(int32_t From, int32_t Direction, bool ForceFilter) const
{
    const int32_t count = InternalRecordCount();
    for (int32_t i = From + Direction; i >= 0 && i < count; i += Direction)
        if (RecordAccepted(i, ForceFilter))
            return i;
    return -1;
}

void TDataSet::MoveToFirstVisible()
{
    FCurrent = NextVisible(-1, 1, false);
    FBof = true;
    FEof = FCurrent < 0;
}

void TDataSet::Resync()
{
    if (FCurrent >= InternalRecordCount())
        FCurrent = NextVisible(InternalRecordCount(), -1, false);
    if (FCurrent < 0)
        FCurrent = NextVisible(-1, 1, false);
    FBof = FEof = FCurrent < 0;
    DataEvent(deDataSetChange, 0);
}

void TDataSet::GoToRecord(int32_t Index)
{
    DoBeforeScroll();
    FCurrent = Index;
    FBof = FEof = false;
    DataEvent(deDataSetChange, 0);
    DoAfterScroll();
}

int32_t TDataSet::GetRecordCount() const
{
    CheckActive();
    if (!FilterActive())
        return InternalRecordCount();
    int32_t count = 0;
    for (int32_t i = NextVisible(-1, 1, false); i >= 0; i = NextVisible(i, 1, false))
        ++count;
    return count;
}

int32_t TDataSet::GetRecNo() const
{
    if (!GetActive() || FCurrent < 0 || FState == dsInsert)
        return -1;
    if (!FilterActive())
        return FCurrent + 1;
    int32_t no = 0;
    for (int32_t i = 0; i <= FCurrent; ++i)
        if (RecordAccepted(i, false))
            ++no;
    return no;
}

void TDataSet::SetRecNo(int32_t Value)
{
    CheckBrowseMode();
    if (Value < 1)
        return;
    int32_t index = NextVisible(-1, 1, false);
    for (int32_t n = 1; index >= 0 && n < Value; ++n)
        index = NextVisible(index, 1, false);
    if (index >= 0 && index != FCurrent)
        GoToRecord(index);
}

void TDataSet::SetFiltered(bool Value)
{
    if (FFiltered == Value)
        return;
    if (GetActive()) {
        CheckBrowseMode();
        FFiltered = Value;
        MoveToFirstVisible();
        DataEvent(deDataSetChange, 0);
    } else {
        FFiltered = Value;
    }
}

void TDataSet::SetOnFilterRecord(const TFilterRecordEvent& Value)
{
    if (GetActive() && FFiltered) {
        CheckBrowseMode();
        FOnFilterRecord = Value;
        MoveToFirstVisible();
        DataEvent(deDataSetChange, 0);
    } else {
        FOnFilterRecord = Value;
    }
}

// ---- navigation

void TDataSet::First()
{
    CheckBrowseMode();
    DoBeforeScroll();
    MoveToFirstVisible();
    DataEvent(deDataSetChange, 0);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    FCurrent = NextVisible(InternalRecordCount(), -1, false);
    FEof = true;
    FBof = FCurrent < 0;
    DataEvent(deDataSetChange, 0);
    DoAfterScroll();
}

int32_t TDataSet::MoveBy(int32_t Distance)
{
    CheckBrowseMode();
    int32_t moved = 0;
    DoBeforeScroll();
    if ((Distance > 0 && !FEof) || (Distance < 0 && !FBof)) {
        FBof = FEof = false;
        const int32_t step = Distance > 0 ? 1 : -1;
        while (Distance != 0) {
            const int32_t next = NextVisible(FCurrent, step, false);
            if (next < 0) {
                (step > 0 ? FEof : FBof) = true;
                break;
            }
            FCurrent = next;
            moved += step;
            Distance -= step;
        }
        DataEvent(deDataSetScroll, moved);
        DoAfterScroll();
    }
    return moved;
}

// ---- editing

template <class F>
void TDataSet::CheckOperation(F&& Operation, const TDataSetErrorEvent& ErrorEvent)
{
    for (;;) {
        try {
            Operation();
            return;
        } catch (EDatabaseError& e) {
            if (!ErrorEvent)
                throw;
            TDataAction action = daFail;
            ErrorEvent(this, e, action);
            if (action == daFail)
                throw;
            if (action == daAbort)
                Abort();
        }
    }
}

void TDataSet::Edit()
{
    if (FState == dsEdit || FState == dsInsert)
        return;
    // With no record to edit, the VCL inserts one (and a closed dataset
    // raises its error from there).
    if (FCurrent < 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    if (!GetCanModify())
        DatabaseError(SDataSetReadOnly, this);
    DoBeforeEdit();
    CheckOperation([this] { FEditBuffer = InternalRecord(FCurrent); }, FOnEditError);
    SetState(dsEdit);
    DataEvent(deRecordChange, 0);
    DoAfterEdit();
}

void TDataSet::BeginInsertAppend()
{
    CheckBrowseMode();
    if (!GetCanModify())
        DatabaseError(SDataSetReadOnly, this);
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend(bool Append)
{
    FPriorCurrent = FCurrent;
    FInsertIndex = Append || FCurrent < 0 ? InternalRecordCount() : FCurrent;
    FEditBuffer.assign(static_cast<size_t>(FFieldDefs->GetCount()), TFieldData());
    SetState(dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        FEditBuffer.clear();
        FCurrent = FPriorCurrent;
        SetState(dsBrowse);
        Resync();
        throw;
    }
    // Values set by OnNewRecord are not modifications.
    FModified = false;
    FBof = false;
    FEof = Append;
    DataEvent(deDataSetChange, 0);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    EndInsertAppend(false);
}

void TDataSet::Append()
{
    BeginInsertAppend();
    EndInsertAppend(true);
}

void TDataSet::CheckRequiredFields()
{
    for (int32_t i = 0; i < FFields->GetCount(); ++i) {
        TField* field = FFields->GetFields(i);
        if (field->GetRequired() && !field->GetReadOnly() && field->GetFieldKind() == fkData
            && field->GetIsNull()) {
            field->FocusControl();
            DatabaseErrorFmt(SFieldRequired, {field->GetDisplayName()});
        }
    }
}

void TDataSet::Post()
{
    UpdateRecord();
    if (FState != dsEdit && FState != dsInsert)
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforePost();
    const bool inserting = FState == dsInsert;
    CheckOperation(
        [&] {
            // The required check is part of the write, after BeforePost, so a
            // BeforePost handler can still fill required fields.
            CheckRequiredFields();
            FCurrent = InternalPost(FEditBuffer, inserting ? FInsertIndex : FCurrent, inserting);
        },
        FOnPostError);
    FEditBuffer.clear();
    SetState(dsBrowse);
    Resync();
    DoAfterPost();
}

void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    DataEvent(deCheckBrowseMode, 0);
    DoBeforeCancel();
    const bool scrolls = FState == dsInsert;
    if (scrolls) {
        DoBeforeScroll();
        FCurrent = FPriorCurrent;
    }
    FEditBuffer.clear();
    SetState(dsBrowse);
    Resync();
    DoAfterCancel();
    if (scrolls)
        DoAfterScroll();
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == dsInsert || FState == dsSetKey) {
        Cancel();
        return;
    }
    if (FCurrent < 0)
        DatabaseError(SDataSetEmpty, this);
    if (!GetCanModify())
        DatabaseError(SDataSetReadOnly, this);
    DataEvent(deCheckBrowseMode, 0);
    DoBeforeDelete();
    DoBeforeScroll();
    const int32_t index = FCurrent;
    CheckOperation([&] { InternalDelete(index); }, FOnDeleteError);
    FEditBuffer.clear();
    // The record that followed takes the deleted one's place; after the
    // last record, the new last one becomes current.
    FCurrent = NextVisible(index - 1, 1, false);
    if (FCurrent < 0)
        FCurrent = NextVisible(InternalRecordCount(), -1, false);
    SetState(dsBrowse);
    Resync();
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(deCheckBrowseMode, 0);
    if (FState == dsEdit || FState == dsInsert) {
        UpdateRecord();
        // An untouched new record is cancelled, not posted.
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::UpdateRecord()
{
    if (!dsEditModes.Contains(FState))
        DatabaseError(SNotEditing, this);
    DataEvent(deUpdateRecord, 0);
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    DoBeforeRefresh();
    const bool hadRecord = FCurrent >= 0;
    const int64_t id = hadRecord ? InternalRecordId(FCurrent) : 0;
    InternalRefresh();
    const int32_t index = hadRecord ? InternalIndexOfId(id) : -1;
    if (index >= 0 && RecordAccepted(index, false))
        FCurrent = index;
    else if (hadRecord)
        FCurrent = NextVisible(std::min(FCurrent, InternalRecordCount()) - 1, 1, false);
    Resync();
    DoAfterRefresh();
}

void TDataSet::SetFields(std::initializer_list<Variant> Values)
{
    if (static_cast<int32_t>(Values.size()) > FFields->GetCount())
        DatabaseErrorFmt(SFieldValueCount,
                         {static_cast<int32_t>(Values.size()), FFields->GetCount()}, this);
    int32_t i = 0;
    for (const Variant& value : Values)
        FFields->GetFields(i++)->SetAsVariant(value);
}

void TDataSet::DoInsertAppendRecord(std::initializer_list<Variant> Values, bool Append)
{
    if (Append)
        this->Append();
    else
        Insert();
    SetFields(Values);
    Post();
}

void TDataSet::AppendRecord(std::initializer_list<Variant> Values) { DoInsertAppendRecord(Values, true); }
void TDataSet::InsertRecord(std::initializer_list<Variant> Values) { DoInsertAppendRecord(Values, false); }

// ---- searching

bool TDataSet::FindRecord(bool Restart, bool GoForward)
{
    CheckBrowseMode();
    DoBeforeScroll();
    const int32_t step = GoForward ? 1 : -1;
    const int32_t from = Restart ? (GoForward ? -1 : InternalRecordCount()) : FCurrent;
    const int32_t index = NextVisible(from, step, true);
    FFound = index >= 0;
    if (FFound) {
        FCurrent = index;
        FBof = FEof = false;
        DataEvent(deDataSetChange, 0);
        DoAfterScroll();
    }
    return FFound;
}

bool TDataSet::FindFirst() { return FindRecord(true, true); }
bool TDataSet::FindLast() { return FindRecord(true, false); }
bool TDataSet::FindNext() { return FindRecord(false, true); }
bool TDataSet::FindPrior() { return FindRecord(false, false); }

bool TDataSet::MatchesKey(const std::vector<TField*>& Fields, const std::vector<Variant>& Values,
                          TLocateOptions Options) const
{
    for (size_t i = 0; i < Fields.size(); ++i) {
        const TField* field = Fields[i];
        const Variant& key = Values[i];
        if (key.IsNull() || key.IsEmpty()) {
            if (!field->GetIsNull())
                return false;
            continue;
        }
        if (field->GetIsNull())
            return false;
        const TFieldType type = field->GetDataType();
        if (ClassDataType(type) == ftString || ClassDataType(type) == ftMemo) {
            String text = field->GetAsString();
            const String wanted = VarToStr(key);
            if (Options.Contains(loPartialKey) && text.size() > wanted.size())
                text.resize(wanted.size());
            const bool same = Options.Contains(loCaseInsensitive) ? AnsiSameText(text, wanted) : text == wanted;
            if (!same)
                return false;
        } else if (!(field->GetAsVariant() == key)) {
            return false;
        }
    }
    return true;
}

bool TDataSet::DoLocate(const String& KeyFields, const std::vector<Variant>& KeyValues,
                        TLocateOptions Options)
{
    CheckBrowseMode();
    std::vector<TField*> fields;
    for (const String& name : SplitFieldNames(KeyFields))
        fields.push_back(FieldByName(name));
    if (fields.size() != KeyValues.size())
        DatabaseErrorFmt(SFieldValueCount,
                         {static_cast<int32_t>(KeyValues.size()), static_cast<int32_t>(fields.size())}, this);
    for (int32_t i = NextVisible(-1, 1, false); i >= 0; i = NextVisible(i, 1, false)) {
        bool match;
        {
            TempRecordState temp(FState, FFilterRecord, &InternalRecord(i));
            match = MatchesKey(fields, KeyValues, Options);
        }
        if (match) {
            GoToRecord(i);
            return true;
        }
    }
    return false;
}

bool TDataSet::Locate(const String& KeyFields, const Variant& KeyValue, TLocateOptions Options)
{
    return DoLocate(KeyFields, std::vector<Variant>{KeyValue}, Options);
}

bool TDataSet::Locate(const String& KeyFields, std::initializer_list<Variant> KeyValues,
                      TLocateOptions Options)
{
    return DoLocate(KeyFields, std::vector<Variant>(KeyValues), Options);
}

// ---- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    if (!GetActive() || FCurrent < 0 || FState == dsInsert)
        return nullptr;
    return new TBookmarkData{InternalRecordId(FCurrent)};
}

void TDataSet::GotoBookmark(TBookmark Bookmark)
{
    if (!Bookmark)
        return;
    CheckBrowseMode();
    const int32_t index = InternalIndexOfId(Bookmark->Id);
    if (index < 0)
        DatabaseError(SRecordNotFound, this);
    GoToRecord(index);
}

void TDataSet::FreeBookmark(TBookmark Bookmark) const { delete Bookmark; }

bool TDataSet::BookmarkValid(TBookmark Bookmark) const
{
    return Bookmark && GetActive() && InternalIndexOfId(Bookmark->Id) >= 0;
}

int32_t TDataSet::CompareBookmarks(TBookmark Bookmark1, TBookmark Bookmark2) const
{
    if (!Bookmark1 || !Bookmark2)
        return Bookmark1 == Bookmark2 ? 0 : (Bookmark1 ? 1 : -1);
    const int32_t a = InternalIndexOfId(Bookmark1->Id);
    const int32_t b = InternalIndexOfId(Bookmark2->Id);
    if (a == b)
        return Bookmark1->Id == Bookmark2->Id ? 0 : (Bookmark1->Id < Bookmark2->Id ? -1 : 1);
    return a < b ? -1 : 1;
}

TBookmarkStr TDataSet::GetBookmarkStr() const
{
    if (!GetActive() || FCurrent < 0 || FState == dsInsert)
        return TBookmarkStr();
    const int64_t id = InternalRecordId(FCurrent);
    return TBookmarkStr(reinterpret_cast<const char*>(&id), sizeof id);
}

void TDataSet::SetBookmarkStr(const TBookmarkStr& Value)
{
    if (Value.empty())
        return;
    if (Value.size() != sizeof(int64_t))
        DatabaseError(SRecordNotFound, this);
    TBookmarkData data{};
    std::memcpy(&data.Id, Value.data(), sizeof data.Id);
    GotoBookmark(&data);
}

// ---- blobs

TStream* TDataSet::CreateBlobStream(TField* Field, TBlobStreamMode Mode)
{
    if (!Field->GetIsBlob())
        DatabaseErrorFmt(SNotBlobField, {Field->GetDisplayName()});
    if (Mode != bmRead && FState != dsEdit && FState != dsInsert)
        DatabaseError(SNotEditing, this);
    return new TBlobStream(Field, Mode);
}

// ---- events

void TDataSet::DoBeforeOpen() { if (FBeforeOpen) FBeforeOpen(this); }
void TDataSet::DoAfterOpen() { if (FAfterOpen) FAfterOpen(this); }
void TDataSet::DoBeforeClose() { if (FBeforeClose) FBeforeClose(this); }
void TDataSet::DoAfterClose() { if (FAfterClose) FAfterClose(this); }
void TDataSet::DoBeforeInsert() { if (FBeforeInsert) FBeforeInsert(this); }
void TDataSet::DoAfterInsert() { if (FAfterInsert) FAfterInsert(this); }
void TDataSet::DoBeforeEdit() { if (FBeforeEdit) FBeforeEdit(this); }
void TDataSet::DoAfterEdit() { if (FAfterEdit) FAfterEdit(this); }
void TDataSet::DoBeforePost() { if (FBeforePost) FBeforePost(this); }
void TDataSet::DoAfterPost() { if (FAfterPost) FAfterPost(this); }
void TDataSet::DoBeforeCancel() { if (FBeforeCancel) FBeforeCancel(this); }
void TDataSet::DoAfterCancel() { if (FAfterCancel) FAfterCancel(this); }
void TDataSet::DoBeforeDelete() { if (FBeforeDelete) FBeforeDelete(this); }
void TDataSet::DoAfterDelete() { if (FAfterDelete) FAfterDelete(this); }
void TDataSet::DoBeforeRefresh() { if (FBeforeRefresh) FBeforeRefresh(this); }
void TDataSet::DoAfterRefresh() { if (FAfterRefresh) FAfterRefresh(this); }
void TDataSet::DoBeforeScroll() { if (FBeforeScroll) FBeforeScroll(this); }
void TDataSet::DoAfterScroll() { if (FAfterScroll) FAfterScroll(this); }
void TDataSet::DoOnNewRecord() { if (FOnNewRecord) FOnNewRecord(this); }

// ---- data sources

void TDataSet::AddDataSource(TDataSource* Source)
{
    FDataSources.push_back(Source);
    Source->FDataSet = this;
    Source->DataEvent(deUpdateState, 0);
}

void TDataSet::RemoveDataSource(TDataSource* Source)
{
    Source->FDataSet = nullptr;
    FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), Source), FDataSources.end());
    Source->DataEvent(deUpdateState, 0);
}

// ---------------------------------------------------------------- TDataSource

TDataSource::TDataSource(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TDataSource::~TDataSource()
{
    // Handlers of the links may raise while they turn inactive; a
    // destruction must not.
    FOnStateChange = nullptr;
    try {
        SetDataSet(nullptr);
    } catch (...) {
    }
    while (!FDataLinks.empty()) {
        try {
            RemoveDataLink(FDataLinks.back());
        } catch (...) {
        }
    }
}

void TDataSource::SetDataSet(TDataSet* Value)
{
    if (Value == FDataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    if (Value)
        Value->AddDataSource(this);
}

void TDataSource::SetEnabled(bool Value)
{
    FEnabled = Value;
    UpdateState();
}

void TDataSource::Edit()
{
    if (FAutoEdit && FState == dsBrowse)
        FDataSet->Edit();
}

void TDataSource::UpdateState() { SetState(FEnabled && FDataSet ? FDataSet->GetState() : dsInactive); }

void TDataSource::SetState(TDataSetState Value)
{
    if (FState == Value)
        return;
    const TDataSetState prior = FState;
    FState = Value;
    NotifyDataLinks(deUpdateState, 0);
    if (GetComponentState().Contains(csDestroying))
        return;
    if (FOnStateChange)
        FOnStateChange(this);
    if (prior == dsInactive && FOnDataChange)
        FOnDataChange(this, nullptr);
}

void TDataSource::DataEvent(TDataEvent Event, intptr_t Info)
{
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == dsInactive)
        return;
    NotifyDataLinks(Event, Info);
    switch (Event) {
    case deFieldChange:
        if (FOnDataChange)
            FOnDataChange(this, reinterpret_cast<TField*>(Info));
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (FOnDataChange)
            FOnDataChange(this, nullptr);
        break;
    case deUpdateRecord:
        if (FOnUpdateData)
            FOnUpdateData(this);
        break;
    default:
        break;
    }
}

void TDataSource::NotifyDataLinks(TDataEvent Event, intptr_t Info)
{
    // Links are served in attachment order; one that a handler detached
    // in the meantime is skipped.
    const std::vector<TDataLink*> links = FDataLinks;
    for (TDataLink* link : links)
        if (std::find(FDataLinks.begin(), FDataLinks.end(), link) != FDataLinks.end())
            link->DataEvent(Event, Info);
}

void TDataSource::AddDataLink(TDataLink* Link)
{
    FDataLinks.push_back(Link);
    Link->FDataSource = this;
    Link->UpdateState();
}

void TDataSource::RemoveDataLink(TDataLink* Link)
{
    Link->FDataSource = nullptr;
    FDataLinks.erase(std::remove(FDataLinks.begin(), FDataLinks.end(), Link), FDataLinks.end());
    Link->UpdateState();
}

// ---------------------------------------------------------------- TDataLink

TDataLink::~TDataLink()
{
    // Cleared first so that detaching calls no virtual of a dying object.
    FActive = false;
    FEditing = false;
    FDataSourceFixed = false;
    SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* Value)
{
    if (Value == FDataSource)
        return;
    if (FDataSourceFixed)
        DatabaseError(SDataSourceChange, FDataSource);
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
    if (Value)
        Value->AddDataLink(this);
}

void TDataLink::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    UpdateState();
}

bool TDataLink::Edit()
{
    if (!FReadOnly && FDataSource)
        FDataSource->Edit();
    return FEditing;
}

bool TDataLink::ExecuteAction(TBasicAction* Action)
{
    if (!Action->HandlesTarget(FDataSource))
        return false;
    Action->ExecuteTarget(FDataSource);
    return true;
}

bool TDataLink::UpdateAction(TBasicAction* Action)
{
    if (!Action->HandlesTarget(FDataSource))
        return false;
    Action->UpdateTarget(FDataSource);
    return true;
}

void TDataLink::UpdateRecord()
{
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{FUpdating};
    FUpdating = true;
    UpdateData();
}

void TDataLink::UpdateState()
{
    const TDataSetState state = FDataSource ? FDataSource->GetState() : dsInactive;
    SetActive(state != dsInactive);
    SetEditing(dsEditModes.Contains(state));
}

void TDataLink::SetActive(bool Value)
{
    if (FActive == Value)
        return;
    FActive = Value;
    ActiveChanged();
}

void TDataLink::SetEditing(bool Value)
{
    if (FEditing == Value)
        return;
    FEditing = Value;
    EditingChanged();
}

void TDataLink::DataEvent(TDataEvent Event, intptr_t Info)
{
    if (Event == deUpdateState) {
        UpdateState();
        return;
    }
    if (!FActive)
        return;
    switch (Event) {
    case deFieldChange:
    case deRecordChange:
        // A link does not hear of the field writes of its own UpdateData.
        if (!FUpdating)
            RecordChanged(reinterpret_cast<TField*>(Info));
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled(static_cast<int32_t>(Info));
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case deFocusControl:
        FocusControl(reinterpret_cast<TFieldRef>(Info));
        break;
    default:
        break;
    }
}


// ---------------------------------------------------------------- published properties

namespace {

const auto& kFieldKindType = TypInfo::RegisterEnum<TFieldKind>(
    "TFieldKind", {"fkData", "fkCalculated", "fkLookup", "fkInternalCalc", "fkAggregate"});

}  // namespace

void TField::RegisterProperties(TypInfo::ClassBuilder<TField>& c)
{
    c.Property("Alignment", &TField::GetAlignment, &TField::SetAlignment, taLeftJustify);
    c.Property("DisplayLabel", &TField::GetDisplayLabel, &TField::SetDisplayLabel).Stored(&TField::IsDisplayLabelStored);
    c.Property("DisplayWidth", &TField::GetDisplayWidth, &TField::SetDisplayWidth).Stored(&TField::IsDisplayWidthStored);
    c.Property("FieldKind", &TField::GetFieldKind, &TField::SetFieldKind, fkData);
    c.Property("FieldName", &TField::GetFieldName, &TField::SetFieldName);
    c.Property("ReadOnly", &TField::GetReadOnly, &TField::SetReadOnly, false);
    c.Property("Required", &TField::GetRequired, &TField::SetRequired, false);
    c.Property("Visible", &TField::GetVisible, &TField::SetVisible, true);
    c.Property("OnChange", &TField::GetOnChange, &TField::SetOnChange).TypeName("TFieldNotifyEvent");
    c.Property("OnGetText", &TField::GetOnGetText, &TField::SetOnGetText).TypeName("TFieldGetTextEvent");
    c.Property("OnSetText", &TField::GetOnSetText, &TField::SetOnSetText).TypeName("TFieldSetTextEvent");
    c.Property("OnValidate", &TField::GetOnValidate, &TField::SetOnValidate).TypeName("TFieldNotifyEvent");
}

void TStringField::RegisterProperties(TypInfo::ClassBuilder<TStringField>& c)
{
    c.Property("Size", &TField::GetSize, &TField::SetSize, DefaultSize);
}

void TWideStringField::RegisterProperties(TypInfo::ClassBuilder<TWideStringField>&) {}

void TNumericField::RegisterProperties(TypInfo::ClassBuilder<TNumericField>& c)
{
    c.Property("Alignment", &TField::GetAlignment, &TField::SetAlignment, taRightJustify);
    c.Property("DisplayFormat", &TNumericField::GetDisplayFormat, &TNumericField::SetDisplayFormat);
    c.Property("EditFormat", &TNumericField::GetEditFormat, &TNumericField::SetEditFormat);
}

void TIntegerField::RegisterProperties(TypInfo::ClassBuilder<TIntegerField>& c)
{
    c.Property("MaxValue", &TIntegerField::GetMaxValue, &TIntegerField::SetMaxValue, 0);
    c.Property("MinValue", &TIntegerField::GetMinValue, &TIntegerField::SetMinValue, 0);
}

void TSmallintField::RegisterProperties(TypInfo::ClassBuilder<TSmallintField>&) {}
void TWordField::RegisterProperties(TypInfo::ClassBuilder<TWordField>&) {}
void TAutoIncField::RegisterProperties(TypInfo::ClassBuilder<TAutoIncField>&) {}

void TLargeintField::RegisterProperties(TypInfo::ClassBuilder<TLargeintField>& c)
{
    c.Property("MaxValue", &TLargeintField::GetMaxValue, &TLargeintField::SetMaxValue, 0);
    c.Property("MinValue", &TLargeintField::GetMinValue, &TLargeintField::SetMinValue, 0);
}

void TFloatField::RegisterProperties(TypInfo::ClassBuilder<TFloatField>& c)
{
    c.Property("Currency", &TFloatField::GetCurrency, &TFloatField::SetCurrency, false);
    c.Property("MaxValue", &TFloatField::GetMaxValue, &TFloatField::SetMaxValue, 0.0);
    c.Property("MinValue", &TFloatField::GetMinValue, &TFloatField::SetMinValue, 0.0);
    c.Property("Precision", &TFloatField::GetPrecision, &TFloatField::SetPrecision, DefaultPrecision);
}

void TCurrencyField::RegisterProperties(TypInfo::ClassBuilder<TCurrencyField>& c)
{
    c.Property("Currency", &TFloatField::GetCurrency, &TFloatField::SetCurrency, true);
}

void TBCDField::RegisterProperties(TypInfo::ClassBuilder<TBCDField>& c)
{
    c.Property("Currency", &TBCDField::GetCurrency, &TBCDField::SetCurrency, false);
    c.Property("MaxValue", &TBCDField::GetMaxValue, &TBCDField::SetMaxValue, Currency());
    c.Property("MinValue", &TBCDField::GetMinValue, &TBCDField::SetMinValue, Currency());
    c.Property("Precision", &TBCDField::GetPrecision, &TBCDField::SetPrecision, DefaultPrecision);
    c.Property("Size", &TField::GetSize, &TField::SetSize, DefaultSize);
}

void TBooleanField::RegisterProperties(TypInfo::ClassBuilder<TBooleanField>& c)
{
    c.Property("DisplayValues", &TBooleanField::GetDisplayValues, &TBooleanField::SetDisplayValues);
}

void TDateTimeField::RegisterProperties(TypInfo::ClassBuilder<TDateTimeField>& c)
{
    c.Property("DisplayFormat", &TDateTimeField::GetDisplayFormat, &TDateTimeField::SetDisplayFormat);
}

void TDateField::RegisterProperties(TypInfo::ClassBuilder<TDateField>&) {}
void TTimeField::RegisterProperties(TypInfo::ClassBuilder<TTimeField>&) {}

void TBlobField::RegisterProperties(TypInfo::ClassBuilder<TBlobField>& c)
{
    c.Property("Size", &TField::GetSize, &TField::SetSize, 0);
}

void TMemoField::RegisterProperties(TypInfo::ClassBuilder<TMemoField>&) {}

void TDataSet::RegisterProperties(TypInfo::ClassBuilder<TDataSet>& c)
{
    c.Property("Active", &TDataSet::GetActive, &TDataSet::SetActive, false);
    c.Property("Filtered", &TDataSet::GetFiltered, &TDataSet::SetFiltered, false);
    const String notify = "TDataSetNotifyEvent";
    c.Property("BeforeOpen", &TDataSet::GetBeforeOpen, &TDataSet::SetBeforeOpen).TypeName(notify);
    c.Property("AfterOpen", &TDataSet::GetAfterOpen, &TDataSet::SetAfterOpen).TypeName(notify);
    c.Property("BeforeClose", &TDataSet::GetBeforeClose, &TDataSet::SetBeforeClose).TypeName(notify);
    c.Property("AfterClose", &TDataSet::GetAfterClose, &TDataSet::SetAfterClose).TypeName(notify);
    c.Property("BeforeInsert", &TDataSet::GetBeforeInsert, &TDataSet::SetBeforeInsert).TypeName(notify);
    c.Property("AfterInsert", &TDataSet::GetAfterInsert, &TDataSet::SetAfterInsert).TypeName(notify);
    c.Property("BeforeEdit", &TDataSet::GetBeforeEdit, &TDataSet::SetBeforeEdit).TypeName(notify);
    c.Property("AfterEdit", &TDataSet::GetAfterEdit, &TDataSet::SetAfterEdit).TypeName(notify);
    c.Property("BeforePost", &TDataSet::GetBeforePost, &TDataSet::SetBeforePost).TypeName(notify);
    c.Property("AfterPost", &TDataSet::GetAfterPost, &TDataSet::SetAfterPost).TypeName(notify);
    c.Property("BeforeCancel", &TDataSet::GetBeforeCancel, &TDataSet::SetBeforeCancel).TypeName(notify);
    c.Property("AfterCancel", &TDataSet::GetAfterCancel, &TDataSet::SetAfterCancel).TypeName(notify);
    c.Property("BeforeDelete", &TDataSet::GetBeforeDelete, &TDataSet::SetBeforeDelete).TypeName(notify);
    c.Property("AfterDelete", &TDataSet::GetAfterDelete, &TDataSet::SetAfterDelete).TypeName(notify);
    c.Property("BeforeRefresh", &TDataSet::GetBeforeRefresh, &TDataSet::SetBeforeRefresh).TypeName(notify);
    c.Property("AfterRefresh", &TDataSet::GetAfterRefresh, &TDataSet::SetAfterRefresh).TypeName(notify);
    c.Property("BeforeScroll", &TDataSet::GetBeforeScroll, &TDataSet::SetBeforeScroll).TypeName(notify);
    c.Property("AfterScroll", &TDataSet::GetAfterScroll, &TDataSet::SetAfterScroll).TypeName(notify);
    c.Property("OnDeleteError", &TDataSet::GetOnDeleteError, &TDataSet::SetOnDeleteError).TypeName("TDataSetErrorEvent");
    c.Property("OnEditError", &TDataSet::GetOnEditError, &TDataSet::SetOnEditError).TypeName("TDataSetErrorEvent");
    c.Property("OnFilterRecord", &TDataSet::GetOnFilterRecord, &TDataSet::SetOnFilterRecord).TypeName("TFilterRecordEvent");
    c.Property("OnNewRecord", &TDataSet::GetOnNewRecord, &TDataSet::SetOnNewRecord).TypeName(notify);
    c.Property("OnPostError", &TDataSet::GetOnPostError, &TDataSet::SetOnPostError).TypeName("TDataSetErrorEvent");
}

void TDataSource::RegisterProperties(TypInfo::ClassBuilder<TDataSource>& c)
{
    c.Property("AutoEdit", &TDataSource::GetAutoEdit, &TDataSource::SetAutoEdit, true);
    c.Property("DataSet", &TDataSource::GetDataSet, &TDataSource::SetDataSet);
    c.Property("Enabled", &TDataSource::GetEnabled, &TDataSource::SetEnabled, true);
    c.Property("OnDataChange", &TDataSource::GetOnDataChange, &TDataSource::SetOnDataChange).TypeName("TDataChangeEvent");
    c.Property("OnStateChange", &TDataSource::GetOnStateChange, &TDataSource::SetOnStateChange);
    c.Property("OnUpdateData", &TDataSource::GetOnUpdateData, &TDataSource::SetOnUpdateData);
}

namespace {

// The unit's classes are known to the form reader from the start.
const bool kDBClassesRegistered = [] {
    RegisterClass<TDataSource>();
    RegisterClass<TStringField>();
    RegisterClass<TWideStringField>();
    RegisterClass<TIntegerField>();
    RegisterClass<TSmallintField>();
    RegisterClass<TWordField>();
    RegisterClass<TAutoIncField>();
    RegisterClass<TLargeintField>();
    RegisterClass<TFloatField>();
    RegisterClass<TCurrencyField>();
    RegisterClass<TBCDField>();
    RegisterClass<TBooleanField>();
    RegisterClass<TDateTimeField>();
    RegisterClass<TDateField>();
    RegisterClass<TTimeField>();
    RegisterClass<TBlobField>();
    RegisterClass<TMemoField>();
    return true;
}();

}  // namespace

}  // namespace vcl
