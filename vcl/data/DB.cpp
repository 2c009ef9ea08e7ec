#include "vcl/data/DB.h"
#include "vcl/data/DBImpl.h"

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

namespace {

constexpr TFieldTypeTrait kFixed = fttFixedAlignment;

// One row per TFieldType, in declaration order.
const TFieldTypeInfo kFieldTypes[] = {
    {ftUnknown, "Unknown", {}},
    {ftString, "String", {fttString}},
    {ftSmallint, "SmallInt", {fttInteger, kFixed}},
    {ftInteger, "Integer", {fttInteger, kFixed}},
    {ftWord, "Word", {fttInteger, kFixed}},
    {ftBoolean, "Boolean", {fttBoolean}},
    {ftFloat, "Float", {fttFloat, kFixed}},
    {ftCurrency, "Currency", {fttFloat, kFixed}},
    {ftBCD, "BCD", {fttFloat, kFixed}},
    {ftDate, "Date", {fttDate, kFixed}},
    {ftTime, "Time", {fttTime, kFixed}},
    {ftDateTime, "DateTime", {fttDate, fttTime, kFixed}},
    {ftBytes, "Bytes", {fttBinary}},
    {ftVarBytes, "VarBytes", {fttBinary}},
    {ftAutoInc, "AutoInc", {fttAutoInc, kFixed}},
    {ftBlob, "Blob", {fttBinary}},
    {ftMemo, "Memo", {fttMemo}},
    {ftGraphic, "Graphic", {fttBinary}},
    {ftFmtMemo, "FmtMemo", {fttMemo}},
    {ftParadoxOle, "ParadoxOle", {fttBinary}},
    {ftDBaseOle, "dBaseOle", {fttBinary}},
    {ftTypedBinary, "TypedBinary", {fttBinary}},
    {ftCursor, "Cursor", {}},
    {ftFixedChar, "FixedChar", {fttString}},
    {ftWideString, "WideString", {fttString}},
    // The VCL's right-to-left rule lists the number types by ordinal range
    // and so mirrors the large integer, which came later.
    {ftLargeint, "LargeInt", {fttInteger}},
    {ftADT, "ADT", {}},
    {ftArray, "Array", {}},
    {ftReference, "Reference", {}},
    {ftDataSet, "DataSet", {}},
    {ftOraBlob, "OraBlob", {fttBinary}},
    {ftOraClob, "OraClob", {fttMemo}},
    {ftVariant, "Variant", {}},
    {ftInterface, "Interface", {}},
    {ftIDispatch, "IDispatch", {}},
    {ftGuid, "Guid", {}},
    {ftTimeStamp, "TimeStamp", {}},
    {ftFMTBcd, "FMTBcd", {kFixed}},
};

}  // namespace

const TFieldTypeInfo& FieldTypeInfo(TFieldType Type)
{
    const auto index = static_cast<size_t>(Type);
    return index < std::size(kFieldTypes) ? kFieldTypes[index] : kFieldTypes[0];
}

namespace dbimpl {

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

extern const TSysCharSet IntegerChars;
const TSysCharSet IntegerChars{'+', '-', {'0', '9'}};

}  // namespace dbimpl

// ---------------------------------------------------------------- TFieldData

TFieldData TFieldData::OfInt(int64_t v)
{
    TFieldData d;
    d.FKind = TKind::Number;
    d.FInt = v;
    return d;
}

TFieldData TFieldData::OfFloat(double v)
{
    TFieldData d;
    d.FKind = TKind::Number;
    d.FFloat = v;
    return d;
}

TFieldData TFieldData::OfBytes(String v)
{
    TFieldData d;
    d.FKind = TKind::Bytes;
    d.FBytes = v.empty() ? nullptr : new String(std::move(v));
    return d;
}

const String& TFieldData::Bytes() const
{
    static const String kNoBytes;
    return FKind == TKind::Bytes && FBytes ? *FBytes : kNoBytes;
}

bool operator==(const TFieldData& a, const TFieldData& b)
{
    if (a.FKind != b.FKind)
        return false;
    switch (a.FKind) {
    case TFieldData::TKind::Null:
        return true;
    case TFieldData::TKind::Number:
        return a.FInt == b.FInt;
    default:
        return a.Bytes() == b.Bytes();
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
