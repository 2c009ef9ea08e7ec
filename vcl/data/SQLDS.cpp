#include "vcl/data/SQLDS.h"

#include "vcl/data/SQLValues.h"

#include <algorithm>
#include <unordered_map>

namespace vcl {

namespace {

const String SRecordChanged = "The record was changed or deleted by another user";
const String SBadColumnValue = "Value '%s' of column '%s' cannot be read as %s";

}  // namespace

TCustomSQLDataSet::TCustomSQLDataSet(TComponent* AOwner)
    : TCustomMemDataSet(AOwner), FSQL(new TStringList())
{
}

TCustomSQLDataSet::~TCustomSQLDataSet() { FSQL->Free(); }

void TCustomSQLDataSet::SetDatabaseName(const String& Value)
{
    if (FDatabaseName == Value)
        return;
    CheckInactive();
    CloseConnection();
    FDatabaseName = Value;
}

void TCustomSQLDataSet::SetTableName(const String& Value)
{
    CheckInactive();
    FTableName = Value;
}

void TCustomSQLDataSet::SetSQL(TStrings* Value)
{
    CheckInactive();
    FSQL->Assign(Value);
}

bool TCustomSQLDataSet::GetCanModify() const { return TCustomMemDataSet::GetCanModify() && !FPlan.Table.empty(); }

void TCustomSQLDataSet::InternalOpen()
{
    FQueryText = Trim(FSQL->GetText()).empty() ? String() : FSQL->GetText();
    LoadRows(true);
}

void TCustomSQLDataSet::InternalRefresh() { LoadRows(false); }

void TCustomSQLDataSet::InternalClose()
{
    ClearStore();
    FPlan = TWritePlan{};
}

void TCustomSQLDataSet::RaiseUnreadable(const std::string& Utf8Text, int32_t Column) const
{
    const TFieldDef* def = GetFieldDefs()->GetItems(Column);
    DatabaseErrorFmt(SBadColumnValue, {Utf8ToAnsi(Utf8Text), def->GetName(), FieldTypeName(def->GetDataType())}, this);
}

uint64_t TCustomSQLDataSet::RowIdentity(TRowOriginView Origin) const
{
    if (!FPlan.Locator.empty())
        return static_cast<uint64_t>(Origin.Locator);
    uint64_t identity = 0;
    for (size_t c = 0; c < FPlan.Columns.size() && c < Origin.Digests.size(); ++c)
        if (FPlan.Columns[c].Key)
            identity = identity * 0x100000001B3ull ^ Origin.Digests[c];
    return identity;
}

void TCustomSQLDataSet::StoreRows(TRecordStore Rows, bool Refreshing)
{
    const int32_t count = Rows.GetCount();
    if (FPlan.LocatorIsRecordId) {
        for (int32_t r = 0; r < count; ++r)
            Rows.SetId(r, Rows.Origin(r).Locator);
    } else {
        const TRecordStore& stored = GetStore();
        std::unordered_map<uint64_t, int64_t> previous;
        int64_t next = 1;
        const bool identified = Refreshing && (!FPlan.Locator.empty() || !FPlan.Table.empty());
        for (int32_t i = 0; identified && i < stored.GetCount(); ++i) {
            previous.emplace(RowIdentity(stored.Origin(i)), stored.Id(i));
            next = std::max(next, stored.Id(i) + 1);
        }
        for (int32_t r = 0; r < count; ++r) {
            // Each old Id is taken once, so rows that share a key (a null
            // one) still get Ids of their own.
            const auto found = identified ? previous.find(RowIdentity(Rows.Origin(r))) : previous.end();
            if (found == previous.end()) {
                Rows.SetId(r, next++);
            } else {
                Rows.SetId(r, found->second);
                previous.erase(found);
            }
        }
    }
    ReplaceStore(std::move(Rows));
}

// ---------------------------------------------------------------- writing back

std::vector<size_t> TCustomSQLDataSet::WrittenColumns(const TRecordView* Stored, const TRecordData& Values) const
{
    // A value read with replacement characters is never written back unless
    // the user changed it.
    std::vector<size_t> written;
    for (size_t c = 0; c < FPlan.Columns.size(); ++c)
        if (Stored ? !(Values[c] == (*Stored)[c]) : !Values[c].IsNull())
            written.push_back(c);
    return written;
}

void TCustomSQLDataSet::CheckUnchanged(TRowOriginView Origin, const std::optional<TRowImage>& Current,
                                       const std::vector<size_t>& Columns) const
{
    // Digests compare the values exactly as the database holds them, so a
    // value the fields show rounded or with replacement characters is still
    // told apart from another one that looks the same.
    bool same = Current.has_value() && Current->Origin.Digests.size() == Origin.Digests.size();
    for (size_t i = 0; same && i < Columns.size(); ++i)
        same = Current->Origin.Digests[Columns[i]] == Origin.Digests[Columns[i]];
    if (!same)
        DatabaseError(SRecordChanged, this);
}

template <class F>
void TCustomSQLDataSet::InWrite(F&& Body)
{
    BeginWrite();
    try {
        Body();
        CommitWrite();
    } catch (...) {
        RollbackWrite();
        throw;
    }
}

void TCustomSQLDataSet::WriteRecord(const TRecordView* Stored, TRecordData& Values, int64_t& Id, TRowOrigin& Origin)
{
    if (FPlan.Table.empty())
        DatabaseError(SDataSetReadOnly, this);
    const std::vector<size_t> written = WrittenColumns(Stored, Values);
    if (Stored && written.empty())
        return;
    std::optional<TRowImage> row;
    InWrite([&] {
        if (Stored)
            CheckUnchanged(Origin, RunCommand(SelectRow(*Stored, Origin)), written);
        row = RunCommand(Stored ? UpdateRow(*Stored, Origin, Values, written) : InsertRow(Values, written));
        // An update always finds the row it just read; an insert that
        // returns nothing was turned away by the database (a rule or an
        // INSTEAD trigger), and claiming it was stored would be false.
        if (!row)
            DatabaseError(SRecordChanged, this);
    });
    if (!Stored && FPlan.LocatorIsRecordId)
        Id = row->Origin.Locator;
    Values = std::move(row->Values);
    Origin = std::move(row->Origin);
}

void TCustomSQLDataSet::EraseRecord(TRecordView Stored, int64_t /*Id*/, TRowOriginView Origin)
{
    if (FPlan.Table.empty())
        DatabaseError(SDataSetReadOnly, this);
    std::vector<size_t> all(FPlan.Columns.size());
    for (size_t c = 0; c < all.size(); ++c)
        all[c] = c;
    InWrite([&] {
        CheckUnchanged(Origin, RunCommand(SelectRow(Stored, Origin)), all);
        RunCommand(DeleteRow(Stored, Origin));
    });
}

// ---------------------------------------------------------------- statements

std::string TCustomSQLDataSet::ColumnList(bool WithLocator) const
{
    std::string list = WithLocator ? FPlan.Locator : "";
    for (const TColumn& c : FPlan.Columns)
        list += (list.empty() ? "" : ", ") + sqlvalues::QuoteIdent(c.Name);
    return list;
}

void TCustomSQLDataSet::AddArgument(TCommand& Command, TArgument Argument) const
{
    Command.Arguments.push_back(Argument);
    Command.Text += Placeholder(static_cast<int32_t>(Command.Arguments.size()));
}

void TCustomSQLDataSet::RowCondition(TCommand& Command, TRecordView Stored, TRowOriginView Origin) const
{
    Command.Text += " WHERE ";
    if (!FPlan.Locator.empty()) {
        Command.Text += FPlan.Locator + " = ";
        AddArgument(Command, TArgument{nullptr, ftUnknown, Origin.Locator});
        return;
    }
    bool first = true;
    for (size_t c = 0; c < FPlan.Columns.size(); ++c) {
        if (!FPlan.Columns[c].Key)
            continue;
        Command.Text += (first ? "" : " AND ") + sqlvalues::QuoteIdent(FPlan.Columns[c].Name) + " = ";
        AddArgument(Command, TArgument{&Stored[c], GetFieldDefs()->GetItems(static_cast<int32_t>(c))->GetDataType()});
        first = false;
    }
}

TCustomSQLDataSet::TCommand TCustomSQLDataSet::SelectRow(TRecordView Stored, TRowOriginView Origin) const
{
    TCommand command;
    command.ReturnsRow = true;
    command.WithLocator = !FPlan.Locator.empty();
    command.Text = "SELECT " + ColumnList(command.WithLocator) + " FROM " + FPlan.Table;
    RowCondition(command, Stored, Origin);
    command.Text += RowLockClause();
    return command;
}

TCustomSQLDataSet::TCommand TCustomSQLDataSet::UpdateRow(TRecordView Stored, TRowOriginView Origin,
                                                         const TRecordData& Values,
                                                         const std::vector<size_t>& Written) const
{
    TCommand command;
    command.ReturnsRow = true;
    command.WithLocator = !FPlan.Locator.empty();
    command.Text = "UPDATE " + FPlan.Table + " SET ";
    for (size_t i = 0; i < Written.size(); ++i) {
        const size_t c = Written[i];
        command.Text += (i ? ", " : "") + sqlvalues::QuoteIdent(FPlan.Columns[c].Name) + " = ";
        AddArgument(command, TArgument{&Values[c], GetFieldDefs()->GetItems(static_cast<int32_t>(c))->GetDataType()});
    }
    RowCondition(command, Stored, Origin);
    command.Text += " RETURNING " + ColumnList(command.WithLocator);
    return command;
}

TCustomSQLDataSet::TCommand TCustomSQLDataSet::InsertRow(const TRecordData& Values,
                                                         const std::vector<size_t>& Written) const
{
    TCommand command;
    command.ReturnsRow = true;
    command.WithLocator = !FPlan.Locator.empty();
    command.Text = "INSERT INTO " + FPlan.Table;
    if (Written.empty()) {
        command.Text += " DEFAULT VALUES";
    } else {
        std::string names;
        for (size_t c : Written)
            names += (names.empty() ? "" : ", ") + sqlvalues::QuoteIdent(FPlan.Columns[c].Name);
        command.Text += " (" + names + ") VALUES (";
        for (size_t i = 0; i < Written.size(); ++i) {
            const size_t c = Written[i];
            command.Text += i ? ", " : "";
            AddArgument(command,
                        TArgument{&Values[c], GetFieldDefs()->GetItems(static_cast<int32_t>(c))->GetDataType()});
        }
        command.Text += ")";
    }
    command.Text += " RETURNING " + ColumnList(command.WithLocator);
    return command;
}

TCustomSQLDataSet::TCommand TCustomSQLDataSet::DeleteRow(TRecordView Stored, TRowOriginView Origin) const
{
    TCommand command;
    command.Text = "DELETE FROM " + FPlan.Table;
    RowCondition(command, Stored, Origin);
    return command;
}

// ---------------------------------------------------------------- published properties

void TCustomSQLDataSet::RegisterProperties(TypInfo::ClassBuilder<TCustomSQLDataSet>& c)
{
    c.Property("DatabaseName", &TCustomSQLDataSet::GetDatabaseName, &TCustomSQLDataSet::SetDatabaseName);
    c.Property("SQL", &TCustomSQLDataSet::GetSQL);
    c.Property("TableName", &TCustomSQLDataSet::GetTableName, &TCustomSQLDataSet::SetTableName);
}

}  // namespace vcl
