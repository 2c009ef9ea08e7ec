// Data access: the dataset state machine with its navigation, editing and
// notification rules, the field classes with their text and conversion
// rules, field definitions, data sources and data links. Concrete datasets
// (MemDS, SQLiteDS) supply the record storage.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/System.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/rtl/Variants.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vcl {

class TDataSet;
class TDataSource;
class TDataLink;
class TField;
class TFieldDefs;
class TFields;

// ---------------------------------------------------------------- enumerations

// The VCL's field types, in declaration order so that ordinals match.
enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
    ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString,
    ftLargeint, ftADT, ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant,
    ftInterface, ftIDispatch, ftGuid, ftTimeStamp, ftFMTBcd
};

enum TDataSetState {
    dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue,
    dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening
};
using TDataSetStates = Set<TDataSetState>;

// The states TDataLink.Editing and CheckBrowseMode treat as editing.
inline const TDataSetStates dsEditModes{dsEdit, dsInsert, dsSetKey};
// The states in which a field may be written.
inline const TDataSetStates dsWriteModes{dsEdit,   dsInsert,   dsSetKey,      dsCalcFields,
                                         dsFilter, dsNewValue, dsInternalCalc};

enum TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
    deUpdateRecord, deUpdateState, deCheckBrowseMode, dePropertyChange, deFieldListChange,
    deFocusControl, deParentScroll, deConnectChange, deReconcileError, deDisabledStateChange
};

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

enum TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

enum TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = Set<TLocateOption>;

enum TDataAction { daFail, daAbort, daRetry };

// ---------------------------------------------------------------- events

using TDataSetNotifyEvent = Event<void(TDataSet* DataSet)>;
using TFilterRecordEvent = Event<void(TDataSet* DataSet, bool& Accept)>;
using TDataSetErrorEvent = Event<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
using TFieldNotifyEvent = Event<void(TField* Sender)>;
using TFieldGetTextEvent = Event<void(TField* Sender, String& Text, bool DisplayText)>;
using TFieldSetTextEvent = Event<void(TField* Sender, const String& Text)>;
using TDataChangeEvent = Event<void(TObject* Sender, TField* Field)>;

// The pointer a deFocusControl notification carries: the first link that
// focuses its control clears it, so later links do nothing.
using TFieldRef = TField**;

// ---------------------------------------------------------------- errors

// Message texts of the DB unit.
extern const String SFieldNotFound;
extern const String SFieldRequired;
extern const String SNotEditing;
extern const String SDataSetClosed;
extern const String SDataSetOpen;
extern const String SDataSetEmpty;
extern const String SDataSetReadOnly;
extern const String SFieldReadOnly;
extern const String SDataSetMissing;
extern const String SInvalidIntegerValue;
extern const String SInvalidFloatValue;
extern const String SInvalidBoolValue;
extern const String SFieldRangeError;
extern const String SFieldAccessError;
extern const String SDataSourceChange;
extern const String SRecordNotFound;
extern const String SFieldTypeMismatch;
extern const String SDuplicateFieldName;
extern const String SNotBlobField;
extern const String SUnknownFieldType;
extern const String SFieldValueCount;

// Raises EDatabaseError; the text is "Name: Message" when Component has a
// name, as the VCL's DatabaseError does.
[[noreturn]] void DatabaseError(const String& Message, const TComponent* Component = nullptr);
[[noreturn]] void DatabaseErrorFmt(const String& Message, std::initializer_list<TVarRec> Args,
                                   const TComponent* Component = nullptr);

// ---------------------------------------------------------------- field type classification

// What a field type holds. One table (FieldTypeInfo) answers it for every
// field type, so that the data-aware controls' type tests, the datasets'
// storage rules, the right-to-left rule and the statistics programs cannot
// disagree about a type (ftAutoInc is a whole number, but not an integer
// field a user types into).
enum TFieldTypeTrait {
    fttString,          // single-line text: ftString, ftFixedChar, ftWideString
    fttMemo,            // multi-line text: ftMemo, ftFmtMemo, ftOraClob
    fttInteger,         // a whole number the user enters: ftSmallint, ftInteger, ftWord, ftLargeint
    fttAutoInc,         // a whole number the database assigns: ftAutoInc
    fttFloat,           // a number with a fraction: ftFloat, ftCurrency, ftBCD
    fttDate,            // holds a date: ftDate, ftDateTime
    fttTime,            // holds a time of day: ftTime, ftDateTime
    fttBoolean,         // ftBoolean
    fttBinary,          // bytes: ftBytes, ftVarBytes, ftBlob, ftGraphic, ftTypedBinary, the OLE blobs, ftOraBlob
    fttFixedAlignment,  // the VCL never mirrors its alignment for right-to-left reading
};
using TFieldTypeTraits = Set<TFieldTypeTrait>;

struct TFieldTypeInfo {
    TFieldType Type;
    // The field class's type name, e.g. "String" for ftString.
    const char* Name;
    TFieldTypeTraits Traits;
};

// The row of Type; a value outside the enumeration gets ftUnknown's.
const TFieldTypeInfo& FieldTypeInfo(TFieldType Type);
inline bool FieldTypeHas(TFieldType Type, TFieldTypeTrait Trait) { return FieldTypeInfo(Type).Traits.Contains(Trait); }
inline String FieldTypeName(TFieldType Type) { return FieldTypeInfo(Type).Name; }

// The questions callers ask, each answered from the table.
inline bool IsStringFieldType(TFieldType Type) { return FieldTypeHas(Type, fttString); }
// Single-line or multi-line text.
inline bool IsTextFieldType(TFieldType Type) { return IsStringFieldType(Type) || FieldTypeHas(Type, fttMemo); }
// ftSmallint, ftInteger, ftWord, ftLargeint; not ftAutoInc.
inline bool IsIntegerFieldType(TFieldType Type) { return FieldTypeHas(Type, fttInteger); }
// What an integer is stored as: the integer types and ftAutoInc.
inline bool IsWholeNumberFieldType(TFieldType Type)
{
    return IsIntegerFieldType(Type) || FieldTypeHas(Type, fttAutoInc);
}
inline bool IsFloatFieldType(TFieldType Type) { return FieldTypeHas(Type, fttFloat); }
// Any number, ftAutoInc included.
inline bool IsNumericFieldType(TFieldType Type) { return IsWholeNumberFieldType(Type) || IsFloatFieldType(Type); }
inline bool IsDateFieldType(TFieldType Type) { return FieldTypeHas(Type, fttDate); }
inline bool IsTimeFieldType(TFieldType Type) { return FieldTypeHas(Type, fttTime); }
// ftDateTime: a date and a time of day.
inline bool IsDateTimeFieldType(TFieldType Type) { return IsDateFieldType(Type) && IsTimeFieldType(Type); }

// ---------------------------------------------------------------- record values

// One stored value of a record. Which value it holds depends on the field
// class: integers, booleans and scaled BCD values an integer, floats and
// date-times a float, strings, memos and blobs bytes. Sixteen bytes: a
// number is held in place, bytes on the heap, so a record of numbers costs
// only its numbers.
class TFieldData {
public:
    TFieldData() = default;
    TFieldData(const TFieldData& Other) { CopyFrom(Other); }
    TFieldData(TFieldData&& Other) noexcept { TakeFrom(Other); }
    TFieldData& operator=(const TFieldData& Other)
    {
        if (this != &Other) {
            Release();
            CopyFrom(Other);
        }
        return *this;
    }
    TFieldData& operator=(TFieldData&& Other) noexcept
    {
        if (this != &Other) {
            Release();
            TakeFrom(Other);
        }
        return *this;
    }
    ~TFieldData() { Release(); }

    static TFieldData Null() { return TFieldData(); }
    static TFieldData OfInt(int64_t v);
    static TFieldData OfFloat(double v);
    static TFieldData OfBytes(String v);

    bool IsNull() const { return FKind == TKind::Null; }
    // The number's bits as an integer or a float (0 for a null or bytes).
    int64_t Int() const { return FKind == TKind::Number ? FInt : 0; }
    double Float() const { return FKind == TKind::Number ? FFloat : 0.0; }
    // Empty unless the value is bytes.
    const String& Bytes() const;

    // Same null flag and the same bits: an unchanged value compares equal.
    friend bool operator==(const TFieldData& a, const TFieldData& b);

private:
    enum class TKind : uint8_t { Null, Number, Bytes };

    void Release() noexcept
    {
        if (FKind == TKind::Bytes)
            delete FBytes;
        FKind = TKind::Null;
        FInt = 0;
    }
    void CopyFrom(const TFieldData& Other)
    {
        if (Other.FKind == TKind::Bytes && Other.FBytes)
            FBytes = new String(*Other.FBytes);
        else
            FInt = Other.FInt;
        FKind = Other.FKind;
    }
    void TakeFrom(TFieldData& Other) noexcept
    {
        FInt = Other.FInt;
        FKind = Other.FKind;
        Other.FKind = TKind::Null;
        Other.FInt = 0;
    }

    union {
        int64_t FInt = 0;
        double FFloat;
        String* FBytes;  // owned; nullptr for no bytes
    };
    TKind FKind = TKind::Null;
};

// A record being edited or built: one value per field definition, in
// field-definition order.
using TRecordData = std::vector<TFieldData>;
// A record where it is stored (or an edit buffer), as the fields read it.
using TRecordView = std::span<const TFieldData>;

// An opaque bookmark handle: GetBookmark allocates it, FreeBookmark releases it.
struct TBookmarkData;
using TBookmark = TBookmarkData*;
// The value form of a bookmark; an empty string means no bookmark.
using TBookmarkStr = String;

// ---------------------------------------------------------------- field definitions

// The description of one column: name, type, size and whether it needs a value.
class TFieldDef : public TPersistent {
public:
    TFieldDef(TFieldDefs* Owner, const String& Name, TFieldType DataType, int32_t Size, bool Required);

    const String& GetName() const { return FName; }
    void SetName(const String& Value) { FName = Value; }
    TFieldType GetDataType() const { return FDataType; }
    void SetDataType(TFieldType Value) { FDataType = Value; }
    int32_t GetSize() const { return FSize; }
    void SetSize(int32_t Value) { FSize = Value; }
    bool GetRequired() const { return FRequired; }
    void SetRequired(bool Value) { FRequired = Value; }
    int32_t GetPrecision() const { return FPrecision; }
    void SetPrecision(int32_t Value) { FPrecision = Value; }
    // 1-based position among the definitions.
    int32_t GetFieldNo() const;

    // Creates a field object of the class for the data type, owned by the
    // dataset and added to its Fields.
    TField* CreateField(TComponent* Owner);
    void Assign(TPersistent* Source) override;

protected:
    ~TFieldDef() override = default;

private:
    friend class TFieldDefs;
    TFieldDefs* FOwner;
    String FName;
    TFieldType FDataType;
    int32_t FSize;
    bool FRequired;
    int32_t FPrecision = 0;
};

// The column descriptions of a dataset, in column order.
class TFieldDefs : public TPersistent {
public:
    explicit TFieldDefs(TDataSet* DataSet);

    // Raises EDatabaseError "Duplicate field name '%s'" for a taken name.
    TFieldDef* Add(const String& Name, TFieldType DataType, int32_t Size = 0, bool Required = false);
    void Clear();
    int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
    TFieldDef* GetItems(int32_t Index) const;
    TFieldDef* operator[](int32_t Index) const { return GetItems(Index); }
    // Case-insensitive; -1 or nullptr when absent.
    int32_t IndexOf(const String& Name) const;
    TFieldDef* Find(const String& Name) const;
    TDataSet* GetDataSet() const { return FDataSet; }
    void Assign(TPersistent* Source) override;

protected:
    ~TFieldDefs() override;

private:
    friend class TFieldDef;
    TDataSet* FDataSet;
    std::vector<TFieldDef*> FItems;
};

// ---------------------------------------------------------------- TField

// A column of the current record, read and written through the dataset.
// Descendants fix the storage type, the text forms and the conversions.
class TField : public TComponent {
public:
    using inherited = TComponent;
    static void RegisterProperties(TypInfo::ClassBuilder<TField>& c);
    explicit TField(TComponent* AOwner);

    // Published.
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // The stored label, or FieldName when none was set.
    String GetDisplayLabel() const { return FDisplayLabel.empty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const String& Value);
    int32_t GetDisplayWidth() const;
    void SetDisplayWidth(int32_t Value);
    const String& GetFieldName() const { return FFieldName; }
    void SetFieldName(const String& Value);
    TFieldKind GetFieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind Value) { FFieldKind = Value; }
    int32_t GetIndex() const;
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool GetRequired() const { return FRequired; }
    void SetRequired(bool Value) { FRequired = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    const TFieldNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TFieldNotifyEvent& Value) { FOnChange = Value; }
    const TFieldGetTextEvent& GetOnGetText() const { return FOnGetText; }
    void SetOnGetText(const TFieldGetTextEvent& Value) { FOnGetText = Value; }
    const TFieldSetTextEvent& GetOnSetText() const { return FOnSetText; }
    void SetOnSetText(const TFieldSetTextEvent& Value) { FOnSetText = Value; }
    const TFieldNotifyEvent& GetOnValidate() const { return FOnValidate; }
    void SetOnValidate(const TFieldNotifyEvent& Value) { FOnValidate = Value; }

    // Public.
    TDataSet* GetDataSet() const { return FDataSet; }
    // Adds the field to the dataset's Fields (a persistent field); only
    // while the dataset is closed.
    void SetDataSet(TDataSet* Value);
    TFieldType GetDataType() const { return FDataType; }
    int32_t GetFieldNo() const { return FFieldNo; }
    int32_t GetSize() const { return FSize; }
    // Raises SDataSetOpen while the dataset is open.
    void SetSize(int32_t Value);
    String GetDisplayName() const { return GetDisplayLabel(); }
    virtual bool GetIsBlob() const { return false; }
    bool GetIsNull() const;
    bool GetCanModify() const;

    String GetAsString() const { return ReadAsString(); }
    void SetAsString(const String& Value) { WriteAsString(Value); }
    int32_t GetAsInteger() const { return ReadAsInteger(); }
    void SetAsInteger(int32_t Value) { WriteAsInteger(Value); }
    double GetAsFloat() const { return ReadAsFloat(); }
    void SetAsFloat(double Value) { WriteAsFloat(Value); }
    Currency GetAsCurrency() const { return ReadAsCurrency(); }
    void SetAsCurrency(Currency Value) { WriteAsCurrency(Value); }
    TDateTime GetAsDateTime() const { return ReadAsDateTime(); }
    void SetAsDateTime(TDateTime Value) { WriteAsDateTime(Value); }
    bool GetAsBoolean() const { return ReadAsBoolean(); }
    void SetAsBoolean(bool Value) { WriteAsBoolean(Value); }
    // Null reads as a Null variant; writing Null or Empty clears the field.
    Variant GetAsVariant() const;
    void SetAsVariant(const Variant& Value);
    Variant GetValue() const { return GetAsVariant(); }
    void SetValue(const Variant& Value) { SetAsVariant(Value); }

    // The edit text: OnGetText(DisplayText False) when assigned, else the
    // class's edit form. Writing goes through OnSetText when assigned, else
    // AsString.
    String GetText() const;
    void SetText(const String& Value);
    // The same property under the name the editors use for it.
    String GetEditText() const { return GetText(); }
    void SetEditText(const String& Value) { SetText(Value); }
    // The display text: OnGetText(DisplayText True) when assigned, else the
    // class's display form.
    String GetDisplayText() const;

    const TSysCharSet& GetValidChars() const { return FValidChars; }
    void SetValidChars(const TSysCharSet& Value) { FValidChars = Value; }
    bool IsValidChar(char InputChar) const { return FValidChars.Contains(InputChar); }

    // Writes null, with the checks of every write.
    void Clear();
    // Fires OnValidate; called by every write while the new value is visible.
    void Validate();
    // Sends deFocusControl: the first data link bound to this field that can
    // focus its control does so.
    void FocusControl();
    // A field copies another field's value; nil clears.
    void Assign(TPersistent* Source) override;
    void BeforeDestruction() override;
    // Form files nest a persistent field inside its dataset.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

protected:
    ~TField() override;

    bool IsDisplayLabelStored() const { return !FDisplayLabel.empty(); }
    bool IsDisplayWidthStored() const { return FDisplayWidth > 0; }

    // The value accessors a descendant supports; the defaults raise
    // "Cannot access field '%s' as type %s".
    virtual String ReadAsString() const;
    virtual int32_t ReadAsInteger() const;
    virtual double ReadAsFloat() const;
    virtual Currency ReadAsCurrency() const;
    virtual TDateTime ReadAsDateTime() const;
    virtual bool ReadAsBoolean() const;
    virtual Variant ReadAsVariant() const;
    virtual void WriteAsString(const String& Value);
    virtual void WriteAsInteger(int32_t Value);
    virtual void WriteAsFloat(double Value);
    virtual void WriteAsCurrency(Currency Value);
    virtual void WriteAsDateTime(TDateTime Value);
    virtual void WriteAsBoolean(bool Value);
    virtual void WriteAsVariant(const Variant& Value);

    // The class's own text forms, used when no OnGetText/OnSetText is set.
    virtual String FormatText(bool DisplayText) const;
    virtual void ParseText(const String& Text) { WriteAsString(Text); }

    // The value in the dataset's active record; nullptr when there is none.
    const TFieldData* GetData() const;
    // Writes through the dataset with the VCL's checks, then fires OnChange.
    void SetData(TFieldData Value);
    [[noreturn]] void AccessError(const char* TypeName) const;
    // Tells the dataset's links that a display property changed.
    void PropertyChanged(bool LayoutAffected);
    void SetDataType(TFieldType Value) { FDataType = Value; }
    void SetFieldNo(int32_t Value) { FFieldNo = Value; }
    void SetSizeUnchecked(int32_t Value) { FSize = Value; }

private:
    friend class TDataSet;
    friend class TFields;
    friend class TFieldDef;

    TDataSet* FDataSet = nullptr;
    String FFieldName;
    String FDisplayLabel;
    TFieldType FDataType = ftUnknown;
    TFieldKind FFieldKind = fkData;
    int32_t FFieldNo = 0;
    int32_t FSize = 0;
    int32_t FDisplayWidth = 0;
    TAlignment FAlignment = taLeftJustify;
    bool FReadOnly = false;
    bool FRequired = false;
    bool FVisible = true;
    TSysCharSet FValidChars;
    TFieldNotifyEvent FOnChange;
    TFieldGetTextEvent FOnGetText;
    TFieldSetTextEvent FOnSetText;
    TFieldNotifyEvent FOnValidate;
};

// Text of at most Size characters; an empty text stores null.
class TStringField : public TField {
public:
    using inherited = TField;
    static void RegisterProperties(TypInfo::ClassBuilder<TStringField>& c);
    static constexpr int32_t DefaultSize = 20;
    explicit TStringField(TComponent* AOwner);

protected:
    String ReadAsString() const override;
    int32_t ReadAsInteger() const override;
    double ReadAsFloat() const override;
    TDateTime ReadAsDateTime() const override;
    bool ReadAsBoolean() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsInteger(int32_t Value) override;
    void WriteAsFloat(double Value) override;
    void WriteAsDateTime(TDateTime Value) override;
    void WriteAsBoolean(bool Value) override;
    void WriteAsVariant(const Variant& Value) override;
};

// Stored as the same single-byte text as TStringField here.
class TWideStringField : public TStringField {
public:
    using inherited = TStringField;
    static void RegisterProperties(TypInfo::ClassBuilder<TWideStringField>& c);
    explicit TWideStringField(TComponent* AOwner);
};

// The base of the number fields: display and edit formats, right aligned.
class TNumericField : public TField {
public:
    using inherited = TField;
    static void RegisterProperties(TypInfo::ClassBuilder<TNumericField>& c);
    explicit TNumericField(TComponent* AOwner);

    const String& GetDisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const String& Value);
    const String& GetEditFormat() const { return FEditFormat; }
    void SetEditFormat(const String& Value);

protected:
    // The format GetText uses: DisplayFormat for the display text and for
    // the edit text when EditFormat is empty, else EditFormat.
    const String& TextFormat(bool DisplayText) const;

private:
    String FDisplayFormat;
    String FEditFormat;
};

// A 32-bit integer (and, through MinRange/MaxRange, its narrower kin).
class TIntegerField : public TNumericField {
public:
    using inherited = TNumericField;
    static void RegisterProperties(TypInfo::ClassBuilder<TIntegerField>& c);
    explicit TIntegerField(TComponent* AOwner);

    int32_t GetMinValue() const { return FMinValue; }
    void SetMinValue(int32_t Value) { FMinValue = Value; }
    int32_t GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(int32_t Value) { FMaxValue = Value; }
    // Raises the field's range error unless Value lies in MinValue..MaxValue,
    // or in the type's own range while both are 0: what a write of Value
    // would refuse.
    void CheckRange(int64_t Value) const;

protected:
    String ReadAsString() const override;
    int32_t ReadAsInteger() const override;
    double ReadAsFloat() const override;
    Currency ReadAsCurrency() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsInteger(int32_t Value) override;
    void WriteAsFloat(double Value) override;
    void WriteAsCurrency(Currency Value) override;
    void WriteAsVariant(const Variant& Value) override;
    String FormatText(bool DisplayText) const override;

    // The type's own range, used while MinValue and MaxValue are both 0.
    void SetRange(int64_t MinRange, int64_t MaxRange);
    void WriteInt64(int64_t Value);

private:
    int64_t FMinRange;
    int64_t FMaxRange;
    int32_t FMinValue = 0;
    int32_t FMaxValue = 0;
};

class TSmallintField : public TIntegerField {
public:
    using inherited = TIntegerField;
    static void RegisterProperties(TypInfo::ClassBuilder<TSmallintField>& c);
    explicit TSmallintField(TComponent* AOwner);
};

class TWordField : public TIntegerField {
public:
    using inherited = TIntegerField;
    static void RegisterProperties(TypInfo::ClassBuilder<TWordField>& c);
    explicit TWordField(TComponent* AOwner);
};

class TAutoIncField : public TIntegerField {
public:
    using inherited = TIntegerField;
    static void RegisterProperties(TypInfo::ClassBuilder<TAutoIncField>& c);
    explicit TAutoIncField(TComponent* AOwner);
};

class TLargeintField : public TNumericField {
public:
    using inherited = TNumericField;
    static void RegisterProperties(TypInfo::ClassBuilder<TLargeintField>& c);
    explicit TLargeintField(TComponent* AOwner);

    int64_t GetAsLargeInt() const;
    void SetAsLargeInt(int64_t Value);
    int64_t GetMinValue() const { return FMinValue; }
    void SetMinValue(int64_t Value) { FMinValue = Value; }
    int64_t GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(int64_t Value) { FMaxValue = Value; }

protected:
    String ReadAsString() const override;
    int32_t ReadAsInteger() const override;
    double ReadAsFloat() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsInteger(int32_t Value) override;
    void WriteAsFloat(double Value) override;
    void WriteAsVariant(const Variant& Value) override;
    String FormatText(bool DisplayText) const override;

private:
    int64_t FMinValue = 0;
    int64_t FMaxValue = 0;
};

// A double; with Currency set it displays as money.
class TFloatField : public TNumericField {
public:
    using inherited = TNumericField;
    static void RegisterProperties(TypInfo::ClassBuilder<TFloatField>& c);
    static constexpr int32_t DefaultPrecision = 15;
    explicit TFloatField(TComponent* AOwner);

    bool GetCurrency() const { return FCurrency; }
    void SetCurrency(bool Value);
    int32_t GetPrecision() const { return FPrecision; }
    // Clamped to 2..15.
    void SetPrecision(int32_t Value);
    double GetMinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }

protected:
    String ReadAsString() const override;
    int32_t ReadAsInteger() const override;
    double ReadAsFloat() const override;
    Currency ReadAsCurrency() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsInteger(int32_t Value) override;
    void WriteAsFloat(double Value) override;
    void WriteAsCurrency(Currency Value) override;
    void WriteAsVariant(const Variant& Value) override;
    String FormatText(bool DisplayText) const override;

private:
    bool FCurrency = false;
    int32_t FPrecision = DefaultPrecision;
    double FMinValue = 0;
    double FMaxValue = 0;
};

// A double shown as money by default.
class TCurrencyField : public TFloatField {
public:
    using inherited = TFloatField;
    static void RegisterProperties(TypInfo::ClassBuilder<TCurrencyField>& c);
    explicit TCurrencyField(TComponent* AOwner);
};

// A Currency value (scaled 64-bit integer) keeping Size decimal places.
class TBCDField : public TNumericField {
public:
    using inherited = TNumericField;
    static void RegisterProperties(TypInfo::ClassBuilder<TBCDField>& c);
    static constexpr int32_t DefaultSize = 4;
    static constexpr int32_t DefaultPrecision = 18;
    explicit TBCDField(TComponent* AOwner);

    bool GetCurrency() const { return FCurrency; }
    void SetCurrency(bool Value);
    int32_t GetPrecision() const { return FPrecision; }
    void SetPrecision(int32_t Value) { FPrecision = Value; }
    Currency GetMinValue() const { return FMinValue; }
    void SetMinValue(Currency Value) { FMinValue = Value; }
    Currency GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(Currency Value) { FMaxValue = Value; }

protected:
    String ReadAsString() const override;
    int32_t ReadAsInteger() const override;
    double ReadAsFloat() const override;
    Currency ReadAsCurrency() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsInteger(int32_t Value) override;
    void WriteAsFloat(double Value) override;
    void WriteAsCurrency(Currency Value) override;
    void WriteAsVariant(const Variant& Value) override;
    String FormatText(bool DisplayText) const override;

private:
    Currency Value() const;
    bool FCurrency = false;
    int32_t FPrecision = DefaultPrecision;
    Currency FMinValue;
    Currency FMaxValue;
};

// True or False, shown through DisplayValues ("TrueText;FalseText").
class TBooleanField : public TField {
public:
    using inherited = TField;
    static void RegisterProperties(TypInfo::ClassBuilder<TBooleanField>& c);
    explicit TBooleanField(TComponent* AOwner);

    const String& GetDisplayValues() const { return FDisplayValues; }
    void SetDisplayValues(const String& Value);

protected:
    String ReadAsString() const override;
    bool ReadAsBoolean() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsBoolean(bool Value) override;
    void WriteAsVariant(const Variant& Value) override;

private:
    String FDisplayValues;
    String FTrueText = "True";
    String FFalseText = "False";
};

// A TDateTime; the date and time kinds keep only their part.
class TDateTimeField : public TField {
public:
    using inherited = TField;
    static void RegisterProperties(TypInfo::ClassBuilder<TDateTimeField>& c);
    explicit TDateTimeField(TComponent* AOwner);

    const String& GetDisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const String& Value);

protected:
    String ReadAsString() const override;
    double ReadAsFloat() const override;
    TDateTime ReadAsDateTime() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsFloat(double Value) override;
    void WriteAsDateTime(TDateTime Value) override;
    void WriteAsVariant(const Variant& Value) override;
    String FormatText(bool DisplayText) const override;

private:
    String FDisplayFormat;
};

class TDateField : public TDateTimeField {
public:
    using inherited = TDateTimeField;
    static void RegisterProperties(TypInfo::ClassBuilder<TDateField>& c);
    explicit TDateField(TComponent* AOwner);
};

class TTimeField : public TDateTimeField {
public:
    using inherited = TDateTimeField;
    static void RegisterProperties(TypInfo::ClassBuilder<TTimeField>& c);
    explicit TTimeField(TComponent* AOwner);
};

// Bytes of any length; shown as "(Blob)", or "(BLOB)" when it has content.
class TBlobField : public TField {
public:
    using inherited = TField;
    static void RegisterProperties(TypInfo::ClassBuilder<TBlobField>& c);
    explicit TBlobField(TComponent* AOwner);

    bool GetIsBlob() const override { return true; }
    int32_t GetBlobSize() const;
    void LoadFromStream(TStream* Stream);
    void SaveToStream(TStream* Stream) const;
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName) const;
    // Copies a blob field's content, saves a TStrings into the blob, clears
    // for nil, takes another field's value.
    void Assign(TPersistent* Source) override;

protected:
    String ReadAsString() const override;
    Variant ReadAsVariant() const override;
    void WriteAsString(const String& Value) override;
    void WriteAsVariant(const Variant& Value) override;
    String FormatText(bool DisplayText) const override;
    // Loads the content into a TStrings (Lines.Assign(Field)).
    void AssignTo(TPersistent* Dest) override;
    // "Blob", "Memo", ...: the word of the "(Blob)" text.
    virtual const char* ClassWord() const { return "Blob"; }
};

// Text of any length.
class TMemoField : public TBlobField {
public:
    using inherited = TBlobField;
    static void RegisterProperties(TypInfo::ClassBuilder<TMemoField>& c);
    explicit TMemoField(TComponent* AOwner);

protected:
    const char* ClassWord() const override { return "Memo"; }
};

// ---------------------------------------------------------------- TFields

// The field objects of a dataset, in column order.
class TFields : public TObject {
public:
    explicit TFields(TDataSet* DataSet) : FDataSet(DataSet) {}

    int32_t GetCount() const { return static_cast<int32_t>(FList.size()); }
    TField* GetFields(int32_t Index) const;
    TField* operator[](int32_t Index) const { return GetFields(Index); }
    // Case-insensitive; nullptr when absent.
    TField* FindField(const String& FieldName) const;
    // Raises "Field '%s' not found" with the dataset's name.
    TField* FieldByName(const String& FieldName) const;
    int32_t IndexOf(const TField* Field) const;
    // Frees every field.
    void Clear();

protected:
    ~TFields() override;

private:
    friend class TField;
    void Add(TField* Field);
    void Remove(TField* Field);

    TDataSet* FDataSet;
    std::vector<TField*> FList;
    // The field the last lookup found: a walk asks for the same name on
    // every record, and names are unique, so a field that still carries the
    // name asked for is the answer without a scan.
    mutable TField* FLastFound = nullptr;
};

// ---------------------------------------------------------------- TListenerList

// The receivers of a dataset's or a data source's notifications, in
// attachment order. ForEach serves those attached when it starts and still
// attached when their turn comes, without copying the list: a receiver
// detached meanwhile leaves a hole that is closed once no notification runs
// any more, one attached meanwhile waits for the next notification, and a
// list destroyed by a receiver (its owner freed) ends the notification.
template <class T>
class TListenerList {
public:
    TListenerList() = default;
    TListenerList(const TListenerList&) = delete;
    TListenerList& operator=(const TListenerList&) = delete;
    ~TListenerList()
    {
        if (FGone)
            *FGone = true;
    }

    bool Empty() const { return FCount == 0; }
    // The last receiver attached; nullptr when there is none.
    T* Last() const
    {
        for (size_t i = FItems.size(); i > 0; --i)
            if (FItems[i - 1])
                return FItems[i - 1];
        return nullptr;
    }
    void Add(T* Item)
    {
        FItems.push_back(Item);
        ++FCount;
    }
    void Remove(T* Item)
    {
        for (size_t i = 0; i < FItems.size(); ++i) {
            if (FItems[i] != Item)
                continue;
            --FCount;
            if (FGone) {
                FItems[i] = nullptr;
                FHoles = true;
            } else {
                FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }
    // Calls Notify for each receiver; false when a receiver destroyed the
    // list (and with it its owner), which the caller must not touch then.
    template <class F>
    bool ForEach(F&& Notify)
    {
        const size_t end = FItems.size();
        if (end == 0)
            return true;
        // Nested runs share the outermost run's flag, which the destructor
        // raises.
        bool gone = false;
        bool* const outer = FGone;
        bool* const flag = outer ? outer : &gone;
        FGone = flag;
        try {
            for (size_t i = 0; i < end; ++i) {
                if (T* item = FItems[i]) {
                    Notify(item);
                    if (*flag)
                        return false;
                }
            }
        } catch (...) {
            if (!*flag)
                EndRun(outer);
            throw;
        }
        EndRun(outer);
        return true;
    }

private:
    void EndRun(bool* Outer)
    {
        FGone = Outer;
        if (!Outer && FHoles) {
            std::erase(FItems, nullptr);
            FHoles = false;
        }
    }

    std::vector<T*> FItems;
    size_t FCount = 0;
    bool* FGone = nullptr;  // while a notification runs: raised when the list dies
    bool FHoles = false;    // detached while a notification ran
};

// ---------------------------------------------------------------- TDataSet

// The VCL dataset: states, navigation with Bof/Eof, editing with its checks
// and events, filtering and searching, bookmarks, and the notifications that
// reach every data source and data link. Descendants supply the records
// through the protected storage interface.
class TDataSet : public TComponent {
public:
    using inherited = TComponent;
    static void RegisterProperties(TypInfo::ClassBuilder<TDataSet>& c);
    explicit TDataSet(TComponent* AOwner);

    // Published.
    bool GetActive() const { return FState != dsInactive; }
    void SetActive(bool Value);
    bool GetFiltered() const { return FFiltered; }
    void SetFiltered(bool Value);
    const TDataSetNotifyEvent& GetBeforeOpen() const { return FBeforeOpen; }
    void SetBeforeOpen(const TDataSetNotifyEvent& Value) { FBeforeOpen = Value; }
    const TDataSetNotifyEvent& GetAfterOpen() const { return FAfterOpen; }
    void SetAfterOpen(const TDataSetNotifyEvent& Value) { FAfterOpen = Value; }
    const TDataSetNotifyEvent& GetBeforeClose() const { return FBeforeClose; }
    void SetBeforeClose(const TDataSetNotifyEvent& Value) { FBeforeClose = Value; }
    const TDataSetNotifyEvent& GetAfterClose() const { return FAfterClose; }
    void SetAfterClose(const TDataSetNotifyEvent& Value) { FAfterClose = Value; }
    const TDataSetNotifyEvent& GetBeforeInsert() const { return FBeforeInsert; }
    void SetBeforeInsert(const TDataSetNotifyEvent& Value) { FBeforeInsert = Value; }
    const TDataSetNotifyEvent& GetAfterInsert() const { return FAfterInsert; }
    void SetAfterInsert(const TDataSetNotifyEvent& Value) { FAfterInsert = Value; }
    const TDataSetNotifyEvent& GetBeforeEdit() const { return FBeforeEdit; }
    void SetBeforeEdit(const TDataSetNotifyEvent& Value) { FBeforeEdit = Value; }
    const TDataSetNotifyEvent& GetAfterEdit() const { return FAfterEdit; }
    void SetAfterEdit(const TDataSetNotifyEvent& Value) { FAfterEdit = Value; }
    const TDataSetNotifyEvent& GetBeforePost() const { return FBeforePost; }
    void SetBeforePost(const TDataSetNotifyEvent& Value) { FBeforePost = Value; }
    const TDataSetNotifyEvent& GetAfterPost() const { return FAfterPost; }
    void SetAfterPost(const TDataSetNotifyEvent& Value) { FAfterPost = Value; }
    const TDataSetNotifyEvent& GetBeforeCancel() const { return FBeforeCancel; }
    void SetBeforeCancel(const TDataSetNotifyEvent& Value) { FBeforeCancel = Value; }
    const TDataSetNotifyEvent& GetAfterCancel() const { return FAfterCancel; }
    void SetAfterCancel(const TDataSetNotifyEvent& Value) { FAfterCancel = Value; }
    const TDataSetNotifyEvent& GetBeforeDelete() const { return FBeforeDelete; }
    void SetBeforeDelete(const TDataSetNotifyEvent& Value) { FBeforeDelete = Value; }
    const TDataSetNotifyEvent& GetAfterDelete() const { return FAfterDelete; }
    void SetAfterDelete(const TDataSetNotifyEvent& Value) { FAfterDelete = Value; }
    const TDataSetNotifyEvent& GetBeforeRefresh() const { return FBeforeRefresh; }
    void SetBeforeRefresh(const TDataSetNotifyEvent& Value) { FBeforeRefresh = Value; }
    const TDataSetNotifyEvent& GetAfterRefresh() const { return FAfterRefresh; }
    void SetAfterRefresh(const TDataSetNotifyEvent& Value) { FAfterRefresh = Value; }
    const TDataSetNotifyEvent& GetBeforeScroll() const { return FBeforeScroll; }
    void SetBeforeScroll(const TDataSetNotifyEvent& Value) { FBeforeScroll = Value; }
    const TDataSetNotifyEvent& GetAfterScroll() const { return FAfterScroll; }
    void SetAfterScroll(const TDataSetNotifyEvent& Value) { FAfterScroll = Value; }
    const TDataSetNotifyEvent& GetOnNewRecord() const { return FOnNewRecord; }
    void SetOnNewRecord(const TDataSetNotifyEvent& Value) { FOnNewRecord = Value; }
    const TFilterRecordEvent& GetOnFilterRecord() const { return FOnFilterRecord; }
    void SetOnFilterRecord(const TFilterRecordEvent& Value);
    const TDataSetErrorEvent& GetOnEditError() const { return FOnEditError; }
    void SetOnEditError(const TDataSetErrorEvent& Value) { FOnEditError = Value; }
    const TDataSetErrorEvent& GetOnPostError() const { return FOnPostError; }
    void SetOnPostError(const TDataSetErrorEvent& Value) { FOnPostError = Value; }
    const TDataSetErrorEvent& GetOnDeleteError() const { return FOnDeleteError; }
    void SetOnDeleteError(const TDataSetErrorEvent& Value) { FOnDeleteError = Value; }

    // Public.
    TDataSetState GetState() const { return FState; }
    bool GetBof() const { return FBof; }
    bool GetEof() const { return FEof; }
    bool IsEmpty() const { return FBof && FEof; }
    bool GetModified() const { return FModified; }
    bool GetFound() const { return FFound; }
    virtual bool GetCanModify() const { return true; }
    // The number of records that pass the filter; raises when closed.
    int32_t GetRecordCount() const;
    // 1-based position among the visible records; -1 without a current
    // posted record.
    int32_t GetRecNo() const;
    void SetRecNo(int32_t Value);
    TFields* GetFields() const { return FFields; }
    int32_t GetFieldCount() const { return FFields->GetCount(); }
    TFieldDefs* GetFieldDefs() const { return FFieldDefs; }
    bool GetDefaultFields() const { return FDefaultFields; }
    bool ControlsDisabled() const { return FDisableCount > 0; }

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int32_t MoveBy(int32_t Distance);

    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();
    void UpdateRecord();
    // Reads the records again (posting a pending edit first) and stays on
    // the current record when it still exists.
    void Refresh();
    // Appends (or inserts before the current record) a record with these
    // values in field order, and posts it.
    void AppendRecord(std::initializer_list<Variant> Values);
    void InsertRecord(std::initializer_list<Variant> Values);
    // The current record's values in field order.
    void SetFields(std::initializer_list<Variant> Values);

    void DisableControls();
    void EnableControls();

    TField* FieldByName(const String& FieldName) const { return FFields->FieldByName(FieldName); }
    TField* FindField(const String& FieldName) const { return FFields->FindField(FieldName); }

    // The find routines apply OnFilterRecord even while Filtered is off.
    bool FindFirst();
    bool FindLast();
    bool FindNext();
    bool FindPrior();
    // KeyFields is one field name or several separated by ';', with as many
    // values. Strings compare by text (loCaseInsensitive, loPartialKey),
    // other fields by value.
    bool Locate(const String& KeyFields, const Variant& KeyValue, TLocateOptions Options = {});
    bool Locate(const String& KeyFields, std::initializer_list<Variant> KeyValues,
                TLocateOptions Options = {});
    // Locate whose search starts at the current record rather than the
    // first: a search that narrows the previous one (a longer prefix) need
    // not look again at the records before the one that previous search
    // found. Not in the VCL.
    bool LocateFromCurrent(const String& KeyFields, const Variant& KeyValue, TLocateOptions Options = {});
    // The fields named in FieldNames (separated by ';'); raises "Field 'X'
    // not found" for a name the dataset does not hold.
    void GetFieldList(std::vector<TField*>& List, const String& FieldNames) const;

    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark Bookmark);
    void FreeBookmark(TBookmark Bookmark) const;
    bool BookmarkValid(TBookmark Bookmark) const;
    int32_t CompareBookmarks(TBookmark Bookmark1, TBookmark Bookmark2) const;
    TBookmarkStr GetBookmarkStr() const;
    void SetBookmarkStr(const TBookmarkStr& Value);

    // A stream over the blob field's value in the active record. Write modes
    // need an editing state; freeing a stream that wrote sends the field
    // change. The caller frees the stream.
    TStream* CreateBlobStream(TField* Field, TBlobStreamMode Mode);

    // Runs the dataset's own reaction to the event and forwards it to every
    // data source, unless controls are disabled.
    void DataEvent(TDataEvent Event, intptr_t Info);

    // Closes the dataset while the descendant's storage still exists.
    void BeforeDestruction() override;
    // The persistent fields Root owns are written inside the dataset.
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

protected:
    ~TDataSet() override;

    void Loaded() override;

    // ---- storage interface of the descendants
    // Prepares FieldDefs and the records; throws to refuse the open.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual int32_t InternalRecordCount() const = 0;
    virtual TRecordView InternalRecord(int32_t Index) const = 0;
    // Stores Buffer: over the record at Index, or as a new record before
    // Index (Index = count appends). Returns the record's index. Must leave
    // everything unchanged when it throws.
    virtual int32_t InternalPost(TRecordData& Buffer, int32_t Index, bool Inserting) = 0;
    virtual void InternalDelete(int32_t Index) = 0;
    // A stable identity of the record at Index, for bookmarks; and back
    // (-1 when the record is gone).
    virtual int64_t InternalRecordId(int32_t Index) const = 0;
    virtual int32_t InternalIndexOfId(int64_t Id) const = 0;
    // Reloads the records from their source; the default keeps them.
    virtual void InternalRefresh() {}

    // ---- hooks
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoBeforeInsert();
    virtual void DoAfterInsert();
    virtual void DoBeforeEdit();
    virtual void DoAfterEdit();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeCancel();
    virtual void DoAfterCancel();
    virtual void DoBeforeDelete();
    virtual void DoAfterDelete();
    virtual void DoBeforeRefresh();
    virtual void DoAfterRefresh();
    virtual void DoBeforeScroll();
    virtual void DoAfterScroll();
    virtual void DoOnNewRecord();

    void SetState(TDataSetState Value);
    void CheckActive() const;
    void CheckInactive() const;
    // "Field 'X' must have a value" for the first required field that is null.
    void CheckRequiredFields();
    // Creates a field object per definition (the default fields).
    void CreateFields();
    // Ties persistent fields to their definitions by name.
    void BindFields();
    // Builds FieldDefs from persistent fields (for datasets created from them).
    void InitFieldDefsFromFields();

private:
    friend class TField;
    friend class TDataSource;
    friend class TDataLink;

    // The window of a buffered link: Window gets up to Size record indexes
    // holding the current record, First (the window's first record before
    // the move, -1 for none) becomes its new first. A scroll slides the
    // window by as little as it can; a jump centres the current record; a
    // window that would run past the last record shows earlier ones.
    void MoveLinkWindow(int32_t& First, int32_t Size, std::vector<int32_t>& Window) const;

    void OpenCursor();
    void CloseCursor();
    void DestroyDefaultFields();
    void BeginInsertAppend();
    void EndInsertAppend(bool Append);
    void DoInsertAppendRecord(std::initializer_list<Variant> Values, bool Append);
    void Resync();
    // Runs Operation, asking the error event whether to retry, abort or fail.
    template <class F>
    void CheckOperation(F&& Operation, const TDataSetErrorEvent& ErrorEvent);

    // The hot paths of a walk; defined in DBImpl.h for the DB unit's sources.
    inline TRecordView ActiveRecord() const;
    TRecordData* WritableRecord();
    inline const TFieldData* GetFieldData(const TField* Field) const;
    void SetFieldData(TField* Field, TFieldData Value);

    // The record filter: OnFilterRecord run in dsFilter on the record.
    bool FilterActive() const { return FFiltered && FOnFilterRecord.Assigned(); }
    inline bool RecordAccepted(int32_t Index, bool ForceFilter) const;
    // The next record passing the filter after From in Direction (+1/-1);
    // -1 when there is none.
    inline int32_t NextVisible(int32_t From, int32_t Direction, bool ForceFilter) const;
    void MoveToFirstVisible();
    bool FindRecord(bool Restart, bool GoForward);
    bool MatchesKey(const std::vector<TField*>& Fields, const std::vector<Variant>& Values,
                    TLocateOptions Options) const;
    bool DoLocate(const String& KeyFields, const std::vector<Variant>& KeyValues,
                  TLocateOptions Options, bool FromCurrent);
    void GoToRecord(int32_t Index);

    void NotifyDataSources(TDataEvent Event, intptr_t Info);
    void AddDataSource(TDataSource* Source);
    void RemoveDataSource(TDataSource* Source);

    TFields* FFields;
    TFieldDefs* FFieldDefs;
    TListenerList<TDataSource> FDataSources;
    TDataSetState FState = dsInactive;
    bool FDefaultFields = false;
    bool FBof = true;
    bool FEof = true;
    bool FModified = false;
    bool FFound = false;
    bool FFiltered = false;
    bool FStreamedActive = false;
    int32_t FCurrent = -1;        // index of the current record, -1 when none
    int32_t FInsertIndex = -1;    // where an inserted record goes
    int32_t FPriorCurrent = -1;   // the current record before Insert/Append
    TRecordData FEditBuffer;      // the record being edited or inserted
    int32_t FReadIndex = -1;      // a record a buffered link reads instead of the current one
    mutable TRecordView FFilterRecord;  // the record OnFilterRecord sees
    int32_t FDisableCount = 0;
    TDataSetState FDisableState = dsInactive;
    TDataEvent FEnableEvent = deDataSetChange;

    TDataSetNotifyEvent FBeforeOpen, FAfterOpen, FBeforeClose, FAfterClose;
    TDataSetNotifyEvent FBeforeInsert, FAfterInsert, FBeforeEdit, FAfterEdit;
    TDataSetNotifyEvent FBeforePost, FAfterPost, FBeforeCancel, FAfterCancel;
    TDataSetNotifyEvent FBeforeDelete, FAfterDelete, FBeforeScroll, FAfterScroll;
    TDataSetNotifyEvent FBeforeRefresh, FAfterRefresh;
    TDataSetNotifyEvent FOnNewRecord;
    TFilterRecordEvent FOnFilterRecord;
    TDataSetErrorEvent FOnEditError, FOnPostError, FOnDeleteError;
};

// ---------------------------------------------------------------- TDataSource

// Connects a dataset to data links, forwarding the dataset's notifications
// while it is enabled.
class TDataSource : public TComponent {
public:
    using inherited = TComponent;
    static void RegisterProperties(TypInfo::ClassBuilder<TDataSource>& c);
    explicit TDataSource(TComponent* AOwner);

    // Published.
    bool GetAutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool Value) { FAutoEdit = Value; }
    TDataSet* GetDataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const TDataChangeEvent& GetOnDataChange() const { return FOnDataChange; }
    void SetOnDataChange(const TDataChangeEvent& Value) { FOnDataChange = Value; }
    const TNotifyEvent& GetOnStateChange() const { return FOnStateChange; }
    void SetOnStateChange(const TNotifyEvent& Value) { FOnStateChange = Value; }
    const TNotifyEvent& GetOnUpdateData() const { return FOnUpdateData; }
    void SetOnUpdateData(const TNotifyEvent& Value) { FOnUpdateData = Value; }

    // Public. The dataset's state while enabled and attached, else dsInactive.
    TDataSetState GetState() const { return FState; }
    // DataSet.Edit when AutoEdit is on and the state is dsBrowse.
    void Edit();

protected:
    ~TDataSource() override;

private:
    friend class TDataSet;
    friend class TDataLink;

    inline void DataEvent(TDataEvent Event, intptr_t Info);
    // False when a link's handler freed this source.
    inline bool NotifyDataLinks(TDataEvent Event, intptr_t Info);
    void UpdateState();
    void SetState(TDataSetState Value);
    void AddDataLink(TDataLink* Link);
    void RemoveDataLink(TDataLink* Link);

    TDataSet* FDataSet = nullptr;
    TListenerList<TDataLink> FDataLinks;
    TDataSetState FState = dsInactive;
    bool FEnabled = true;
    bool FAutoEdit = true;
    TDataChangeEvent FOnDataChange;
    TNotifyEvent FOnStateChange;
    TNotifyEvent FOnUpdateData;
};

// ---------------------------------------------------------------- TDataLink

// The receiving end of a data source's notifications. Descendants override
// the protected virtuals; this class tracks Active and Editing.
class TDataLink : public TPersistent {
public:
    TDataLink() = default;

    bool GetActive() const { return FActive; }
    // A buffered link (a grid, a lookup list) sees a window of BufferCount
    // records around the current one; RecordCount is how many the window
    // holds, and setting ActiveRecord makes the fields read the record at
    // that position of it until it is set back (or the dataset changes).
    int32_t GetActiveRecord() const { return FActiveRecord; }
    void SetActiveRecord(int32_t Value);
    int32_t GetBufferCount() const { return FBufferCount; }
    void SetBufferCount(int32_t Value);
    int32_t GetRecordCount() const { return static_cast<int32_t>(FWindow.size()); }
    TDataSet* GetDataSet() const { return FDataSource ? FDataSource->GetDataSet() : nullptr; }
    TDataSource* GetDataSource() const { return FDataSource; }
    // Raises "DataSource cannot be changed" while DataSourceFixed is set.
    void SetDataSource(TDataSource* Value);
    bool GetDataSourceFixed() const { return FDataSourceFixed; }
    void SetDataSourceFixed(bool Value) { FDataSourceFixed = Value; }
    bool GetEditing() const { return FEditing; }
    bool GetReadOnly() const { return FReadOnly; }
    // Re-evaluates the state, which leaves Editing as it is (the VCL's rule).
    void SetReadOnly(bool Value);

    // DataSource.Edit unless read-only; returns Editing.
    bool Edit();
    // Calls UpdateData with the link's own field changes suppressed.
    void UpdateRecord();
    // Offers the data source as the action's target: true when the action
    // handles it and has executed (updated) it.
    bool ExecuteAction(TBasicAction* Action);
    bool UpdateAction(TBasicAction* Action);

protected:
    ~TDataLink() override;

    // The link dies with its control, which the handlers it runs (the
    // dataset's events, the control's) may free: a path that runs them and
    // then touches the link watches it.
    LifetimeWatch Watch() const { return LifetimeWatch(FLifetime); }

    virtual void ActiveChanged() {}
    virtual void CheckBrowseMode() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int32_t /*Distance*/) { DataSetChanged(); }
    virtual void EditingChanged() {}
    virtual void FocusControl(TFieldRef /*Field*/) {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*Field*/) {}
    virtual void UpdateData() {}

private:
    friend class TDataSource;

    inline void DataEvent(TDataEvent Event, intptr_t Info);
    void UpdateState();
    void SetActive(bool Value);
    void SetEditing(bool Value);
    // Moves the window so that it holds the current record: inline for the
    // unbuffered link that already shows one (every event of a walk), which
    // needs only the current record's index; RebuildWindow otherwise.
    inline void UpdateWindow();
    void RebuildWindow();

    TDataSource* FDataSource = nullptr;
    int32_t FBufferCount = 1;
    // The window: the dataset's record indexes, and where the current
    // record and the one being read are in it.
    std::vector<int32_t> FWindow;
    int32_t FCurrentSlot = 0;
    int32_t FActiveRecord = 0;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FDataSourceFixed = false;
    bool FUpdating = false;
    Lifetime FLifetime;
};

}  // namespace vcl
