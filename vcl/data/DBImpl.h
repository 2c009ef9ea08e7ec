// Private to the DB unit's sources (DB.cpp, DBFields.cpp, DBDataSet.cpp,
// DBDataSource.cpp): helpers more than one of them uses.
#pragma once

#include "vcl/data/DB.h"

namespace vcl::dbimpl {

// Field names compare ignoring case, without allocating: FieldByName runs
// once per record in a typical walk.
bool SameName(const String& a, const String& b);

// The field type a field class stands for: the types one class serves
// count as one when persistent fields are tied to their definitions.
TFieldType ClassDataType(TFieldType Type);

// The characters an integer field accepts.
extern const TSysCharSet IntegerChars;

}  // namespace vcl::dbimpl

namespace vcl {

// Inline here because the field classes read through them on every access.
inline const TRecordData* TDataSet::ActiveRecord() const
{
    switch (FState) {
    case dsInactive:
        return nullptr;
    case dsEdit:
    case dsInsert:
    case dsSetKey:
        return FReadIndex >= 0 ? &InternalRecord(FReadIndex) : &FEditBuffer;
    case dsFilter:
        return FFilterRecord;
    default: {
        const int32_t index = FReadIndex >= 0 ? FReadIndex : FCurrent;
        return index >= 0 ? &InternalRecord(index) : nullptr;
    }
    }
}

inline const TFieldData* TDataSet::GetFieldData(const TField* Field) const
{
    const TRecordData* record = ActiveRecord();
    const int32_t no = Field->GetFieldNo();
    if (!record || no <= 0 || static_cast<size_t>(no) > record->size())
        return nullptr;
    return &(*record)[static_cast<size_t>(no - 1)];
}

}  // namespace vcl
