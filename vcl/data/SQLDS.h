// The part the SQL datasets share: a table or a query of a database, kept
// in memory, and the write-back of each post and delete.
#pragma once

#include "vcl/data/MemDS.h"

#include <optional>
#include <string>
#include <vector>

namespace vcl {

// Opens a table (TableName) or a query (SQL) of the database DatabaseName
// and keeps its rows in memory. Each post or delete is written back at once,
// with bound parameters and quoted names, in a write of its own: a
// transaction, or a savepoint inside the caller's transaction. A write
// either reaches the database or raises EDatabaseError with the database's
// message, leaving the stored record and the editing state as they were.
//
// A write reaches a row only while the row still holds what was read: the
// values of the columns being written for an update, every column for a
// delete. Otherwise it raises "The record was changed or deleted by another
// user", keeps the dataset editing with the user's values, and Refresh reads
// the rows again. Only the fields a user changed are written.
class TCustomSQLDataSet : public TCustomMemDataSet {
public:
    using inherited = TCustomMemDataSet;
    static void RegisterProperties(TypInfo::ClassBuilder<TCustomSQLDataSet>& c);
    explicit TCustomSQLDataSet(TComponent* AOwner);

    // Published. Changing the database closes its connection (the dataset
    // must be closed).
    const String& GetDatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const String& Value);
    const String& GetTableName() const { return FTableName; }
    void SetTableName(const String& Value);
    // A query's text; when not empty it is used instead of TableName.
    TStrings* GetSQL() const { return FSQL; }
    void SetSQL(TStrings* Value);

    bool GetCanModify() const override;
    // Runs statements on the dataset's connection (opened on demand) and
    // returns the number of rows the last one changed. Parameters are bound
    // to the placeholders of a single statement; they are never spliced into
    // the text.
    virtual int32_t ExecSQL(const String& SQL, const std::vector<Variant>& Params = {}) = 0;

protected:
    ~TCustomSQLDataSet() override;

    // A column of the open result: the name of the table column it is
    // written to (UTF-8, empty for an expression), and whether that column
    // is part of the key rows are found by.
    struct TColumn {
        std::string Name;
        bool Key = false;
    };
    // Where the rows are written back, found while opening.
    struct TWritePlan {
        std::string Table;    // as the statements name it, quoted; empty: read-only
        std::vector<TColumn> Columns;
        std::string Locator;  // the column that finds a row ("rowid"), or empty to find it by key
        bool LocatorIsRecordId = false;  // a new record's Id is its row's locator
    };
    // One row as the database returned it, in the form the store keeps.
    struct TRowImage {
        TRecordData Values;
        TRowOrigin Origin;

        // Sized for Width columns; the cells to read the row into.
        TRowCells Cells(size_t Width)
        {
            Values.assign(Width, TFieldData());
            Origin.Digests.assign(Width, 0);
            return {Values, Origin.Digests};
        }
    };
    // One value bound to a statement: a field's value of its type, or (with
    // no value) the row's locator.
    struct TArgument {
        const TFieldData* Value = nullptr;
        TFieldType Type = ftUnknown;
        int64_t Locator = 0;
    };
    // A statement the write-back runs. A row it returns starts with the
    // locator when WithLocator is set, followed by the result's columns.
    struct TCommand {
        std::string Text;
        std::vector<TArgument> Arguments;
        bool ReturnsRow = false;
        bool WithLocator = false;
    };

    const String& QueryText() const { return FQueryText; }
    bool IsQuery() const { return !FQueryText.empty(); }
    const TWritePlan& GetWritePlan() const { return FPlan; }
    void SetWritePlan(TWritePlan Plan) { FPlan = std::move(Plan); }

    void InternalOpen() override;
    void InternalClose() override;
    // Runs the query again; the fields stay as they are.
    void InternalRefresh() override;
    void WriteRecord(const TRecordView* Stored, TRecordData& Values, int64_t& Id, TRowOrigin& Origin) final;
    void EraseRecord(TRecordView Stored, int64_t Id, TRowOriginView Origin) final;

    // Raises "Value 'v' of column 'c' cannot be read as T" for the field
    // definition at Column.
    [[noreturn]] void RaiseUnreadable(const std::string& Utf8Text, int32_t Column) const;
    // Replaces the store with the rows read (a store from NewStore(true)
    // whose Ids are yet to be given). On a refresh a row keeps the Id its
    // record had (found by locator or key), so the current record and
    // bookmarks survive; the rows are numbered otherwise.
    void StoreRows(TRecordStore Rows, bool Refreshing);

    // ---- what each database supplies
    // Reads the rows into the store. Define (on open) also builds the field
    // definitions and the write plan; otherwise (refresh) the result must
    // have the columns the fields were made for.
    virtual void LoadRows(bool Define) = 0;
    virtual void CloseConnection() noexcept = 0;
    // The placeholder of the 1-based parameter Index.
    virtual std::string Placeholder(int32_t Index) const = 0;
    // Appended to the statement that reads a row before writing it, to keep
    // others from changing it until the write ends (" FOR UPDATE").
    virtual std::string RowLockClause() const { return ""; }
    // One write: BeginWrite, the statements, then CommitWrite. A failing
    // write (or commit) is undone with RollbackWrite, which must leave the
    // connection as it was before BeginWrite.
    virtual void BeginWrite() = 0;
    virtual void CommitWrite() = 0;
    virtual void RollbackWrite() noexcept = 0;
    // Runs a write-back statement; returns its first row when ReturnsRow.
    virtual std::optional<TRowImage> RunCommand(const TCommand& Command) = 0;

private:
    // The fields whose values a post writes: those that differ from the
    // stored row, or, for a new record, those with a value.
    std::vector<size_t> WrittenColumns(const TRecordView* Stored, const TRecordData& Values) const;
    // Raises the changed-record error unless Current (the row as it is now;
    // nullopt when it is gone) holds in Columns what Origin recorded.
    void CheckUnchanged(TRowOriginView Origin, const std::optional<TRowImage>& Current,
                        const std::vector<size_t>& Columns) const;
    // Runs Body inside one write; anything that fails rolls it back.
    template <class F>
    void InWrite(F&& Body);

    // What tells a row apart from the others across reads: its locator, or
    // the digests of its key columns (0 without either).
    uint64_t RowIdentity(TRowOriginView Origin) const;
    std::string ColumnList(bool WithLocator) const;
    void RowCondition(TCommand& Command, TRecordView Stored, TRowOriginView Origin) const;
    void AddArgument(TCommand& Command, TArgument Argument) const;
    TCommand SelectRow(TRecordView Stored, TRowOriginView Origin) const;
    TCommand UpdateRow(TRecordView Stored, TRowOriginView Origin, const TRecordData& Values,
                       const std::vector<size_t>& Written) const;
    TCommand InsertRow(const TRecordData& Values, const std::vector<size_t>& Written) const;
    TCommand DeleteRow(TRecordView Stored, TRowOriginView Origin) const;

    String FDatabaseName;
    String FTableName;
    TStrings* FSQL;
    String FQueryText;  // the trimmed SQL, taken when opening
    TWritePlan FPlan;   // set while open
};

}  // namespace vcl
