// Field definitions, the field classes and the field list.
#include "vcl/data/DB.h"
#include "vcl/data/DBImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vcl {

using dbimpl::ClassDataType;
using dbimpl::IntegerChars;
using dbimpl::SameName;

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
    return !d || d->IsNull();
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
    return d && !d->IsNull() ? d->Bytes() : String();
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
    return d && !d->IsNull() ? static_cast<int32_t>(d->Int()) : 0;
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
    return d && !d->IsNull() ? d->Int() : 0;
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
    return d && !d->IsNull() ? d->Float() : 0.0;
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
    return d && !d->IsNull() ? Currency::FromScaled(d->Int()) : Currency();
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
    return d && !d->IsNull() && d->Int() != 0;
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
    return d && !d->IsNull() ? d->Float() : 0.0;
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
    return d && !d->IsNull() ? d->Bytes() : String();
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
    if (FLastFound && SameName(FLastFound->FFieldName, FieldName))
        return FLastFound;
    for (TField* field : FList)
        if (SameName(field->FFieldName, FieldName))
            return FLastFound = field;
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
        FLastFound = nullptr;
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
    if (FLastFound == Field)
        FLastFound = nullptr;
    Field->FDataSet = nullptr;
}

}  // namespace vcl
