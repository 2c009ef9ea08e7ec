// The vector and matrix edits: a panel of the suite's float edits laid out
// as a grid, one cell per element. Typing, formatting, bounds and colours
// are each cell's own (a TMoxFloatEdit); the panel holds the shape, passes
// its settings on to every cell, moves the focus between cells with the
// arrow keys and Enter, and reports a change of any cell. TMoxVectorEdit
// shows its cells in one row, TMoxLabelledVectorEdit in one column with a
// caption beside each, TMoxMatrixEdit in rows and columns.
#pragma once

#include "sibling/MoxNumEdit.h"
#include "sibling/MoxPanels.h"
#include "sibling/MoxStats.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/StdCtrls.h"

namespace moxlyr {

// The text forms of a vector and a matrix, as form files keep them: the
// elements in the shortest text that reads back to the same value, with
// "." for the decimal point whatever the locale, separated by spaces; the
// rows of a matrix separated by ";".
vcl::String FloatVector2Str(const TMoxFloatVector& V);
// Raises EConvertError naming the first text that is no number.
TMoxFloatVector Str2FloatVector(const vcl::String& S);
vcl::String FloatMatrix2Str(const TMoxFloatMatrix& M);
// Raises EConvertError also for rows of different lengths.
TMoxFloatMatrix Str2FloatMatrix(const vcl::String& S);

class TMoxVectorCell;

class TMoxCustomVectorEdit : public TMoxCustomPanel {
public:
    using inherited = TMoxCustomPanel;

    // The most rows, and the most columns, a grid has.
    static constexpr vcl::Integer MaxDimension = 100;
    static constexpr vcl::Integer DefaultCount = 3;
    static constexpr vcl::Integer DefaultCellWidth = 64;
    static constexpr vcl::Integer DefaultCellHeight = 21;
    static constexpr vcl::TAlignment DefaultAlignment = vcl::taRightJustify;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultBoundsEnabled = false;
    static constexpr vcl::Byte DefaultDecimalPlaces = TMoxNumericCore::DefaultDecimalPlaces;
    static constexpr bool DefaultFlat = false;
    static constexpr bool DefaultFullAccuracy = false;
    static constexpr bool DefaultReadOnly = false;

    // ---- published; read from the first cell and written to every cell
    // The cells' alignment (numbers line up on the right by default).
    vcl::TAlignment GetAlignment() const;
    void SetAlignment(vcl::TAlignment Value);
    bool GetBlankWhenZero() const;
    void SetBlankWhenZero(bool Value);
    vcl::Extended GetBoundLower() const;
    void SetBoundLower(vcl::Extended Value);
    vcl::Extended GetBoundUpper() const;
    void SetBoundUpper(vcl::Extended Value);
    bool GetBoundsEnabled() const;
    void SetBoundsEnabled(bool Value);
    vcl::Byte GetDecimalPlaces() const;
    void SetDecimalPlaces(vcl::Byte Value);
    bool GetFlat() const;
    void SetFlat(bool Value);
    bool GetFullAccuracy() const;
    void SetFullAccuracy(bool Value);
    bool GetReadOnly() const;
    void SetReadOnly(bool Value);
    vcl::TColor GetColorBorderFocus() const;
    void SetColorBorderFocus(vcl::TColor Value);
    vcl::TColor GetColorBorderUnfocus() const;
    void SetColorBorderUnfocus(vcl::TColor Value);
    vcl::TColor GetColorDisabled() const;
    void SetColorDisabled(vcl::TColor Value);
    vcl::TColor GetColorFocus() const;
    void SetColorFocus(vcl::TColor Value);
    vcl::TColor GetColorRO() const;
    void SetColorRO(vcl::TColor Value);
    vcl::TColor GetColorRW() const;
    void SetColorRW(vcl::TColor Value);
    // Fired with the index of the cell (row by row, from 0) whose value the
    // user changed, or with -1 once a program changed the value or shape.
    const TMoxChangeEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TMoxChangeEvent& Value) { FOnChange = Value; }

    bool GetColor_Defaults() const override;
    void SetColor_Defaults(bool Value) override;
    // The cells show the panel's Enabled in their colours.
    void SetEnabled(bool Value) override;
    // Stored once the cells stopped following the suite settings.
    bool IsCellColorStored() const { return !GetColor_Defaults(); }

    // ---- public
    vcl::Integer GetRowCount() const { return FRows; }
    vcl::Integer GetColCount() const { return FColumns; }
    // Raises EListError outside the grid.
    TMoxFloatEdit* GetCell(vcl::Integer Row, vcl::Integer Col) const;
    // The cell that has the focus, or nullptr.
    TMoxFloatEdit* GetFocusedCell() const;

    // The cells come from the shape, not from the form file.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomVectorEdit>& c);

protected:
    TMoxCustomVectorEdit(vcl::TComponent* AOwner, vcl::Integer Rows, vcl::Integer Columns);
    ~TMoxCustomVectorEdit() override = default;

    // Adds or removes cells so that the grid has Rows rows of Columns
    // cells, then, with Values (row by row, one per cell), stores them; a
    // value keeps its row and column while they exist, new cells take the
    // first cell's settings and hold 0. OnChange fires once, with -1, when
    // anything changed. A dimension outside 1 to MaxDimension raises
    // ERangeError and changes nothing.
    void SetContents(vcl::Integer Rows, vcl::Integer Columns, const TMoxFloatVector* Values);
    void SetShape(vcl::Integer Rows, vcl::Integer Columns) { SetContents(Rows, Columns, nullptr); }
    // The cells' values, row by row.
    TMoxFloatVector CellValues() const;
    vcl::Extended GetCellValue(vcl::Integer Row, vcl::Integer Col) const;
    void SetCellValue(vcl::Integer Row, vcl::Integer Col, vcl::Extended Value);
    bool HasNonZeroValue() const;

    // Where the cells go: the client area right of CellsLeft.
    virtual vcl::Integer CellsLeft() const { return 0; }
    // Places the cells, then lets a descendant place what it keeps beside
    // them (CellsArranged).
    void LayoutCells();
    virtual void CellsArranged() {}
    // Fires OnChange with the cell's index, or -1.
    virtual void Change(vcl::Integer Index);

    void BeforeDestruction() override;
    void Loaded() override;
    void Resize() override;

private:
    friend class TMoxVectorCell;

    // What a cell's keys ask for; true when the focus moved.
    bool MoveFrom(const TMoxVectorCell& Cell, vcl::Integer RowStep, vcl::Integer ColStep);
    bool MoveToNext(const TMoxVectorCell& Cell);
    void CellValueChanged(vcl::TObject* Sender);
    void ForEachCell(const std::function<void(TMoxFloatEdit&)>& Action);
    TMoxVectorCell* MakeCell(const TMoxVectorCell* Model);
    vcl::Integer IndexOf(const TMoxVectorCell& Cell) const;
    TMoxFloatEdit& First() const;

    vcl::Integer FRows = 0;
    vcl::Integer FColumns = 0;
    // Row by row.
    std::vector<TMoxVectorCell*> FCells;
    TMoxChangeEvent FOnChange;
    // While a program sets values, the cells' own changes are not reported.
    bool FStoring = false;
};

// A float vector edited in one row of cells; Count is the vector's length.
class TMoxVectorEdit : public TMoxCustomVectorEdit {
public:
    using inherited = TMoxCustomVectorEdit;

    explicit TMoxVectorEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Integer GetCount() const { return GetColCount(); }
    void SetCount(vcl::Integer Value);
    TMoxFloatVector GetValue() const { return CellValues(); }
    // The vector's length becomes Count.
    void SetValue(const TMoxFloatVector& Value);
    bool IsValueStored() const { return HasNonZeroValue(); }

    // Public: one element; raises EListError outside the vector.
    vcl::Extended GetElement(vcl::Integer Index) const { return GetCellValue(0, Index); }
    void SetElement(vcl::Integer Index, vcl::Extended Value) { SetCellValue(0, Index, Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxVectorEdit>& c);

protected:
    ~TMoxVectorEdit() override = default;
};

// A float vector edited in one column of cells, each with its caption on
// its left: Captions holds one line per cell (a cell without a line shows
// none), LabelWidth the width of the captions' column.
class TMoxLabelledVectorEdit : public TMoxCustomVectorEdit {
public:
    using inherited = TMoxCustomVectorEdit;

    static constexpr vcl::Integer DefaultLabelWidth = 60;

    explicit TMoxLabelledVectorEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Integer GetCount() const { return GetRowCount(); }
    void SetCount(vcl::Integer Value);
    vcl::TStrings* GetCaptions() const { return FCaptions; }
    void SetCaptions(vcl::TStrings* Value) { FCaptions->Assign(Value); }
    vcl::Integer GetLabelWidth() const { return FLabelWidth; }
    // A negative width is taken as 0.
    void SetLabelWidth(vcl::Integer Value);
    TMoxFloatVector GetValue() const { return CellValues(); }
    void SetValue(const TMoxFloatVector& Value);
    bool IsValueStored() const { return HasNonZeroValue(); }

    // Public.
    vcl::Extended GetElement(vcl::Integer Index) const { return GetCellValue(Index, 0); }
    void SetElement(vcl::Integer Index, vcl::Extended Value) { SetCellValue(Index, 0, Value); }
    // The caption label of a cell; raises EListError outside the vector.
    vcl::TLabel* GetCaptionLabel(vcl::Integer Index) const;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLabelledVectorEdit>& c);

protected:
    ~TMoxLabelledVectorEdit() override;

    vcl::Integer CellsLeft() const override { return FLabelWidth; }
    void CellsArranged() override;

private:
    void CaptionsChanged(vcl::TObject* Sender);

    vcl::TStringList* FCaptions = nullptr;
    vcl::Integer FLabelWidth = DefaultLabelWidth;
    std::vector<vcl::TLabel*> FLabels;
};

// A float matrix edited in Rows rows of Columns cells.
class TMoxMatrixEdit : public TMoxCustomVectorEdit {
public:
    using inherited = TMoxCustomVectorEdit;

    explicit TMoxMatrixEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Integer GetRows() const { return GetRowCount(); }
    void SetRows(vcl::Integer Value) { SetShape(Value, GetColCount()); }
    vcl::Integer GetColumns() const { return GetColCount(); }
    void SetColumns(vcl::Integer Value) { SetShape(GetRowCount(), Value); }
    TMoxFloatMatrix GetValue() const;
    // Rows and Columns become the matrix's; an empty or ragged matrix
    // raises EConvertError and changes nothing.
    void SetValue(const TMoxFloatMatrix& Value);
    bool IsValueStored() const { return HasNonZeroValue(); }

    // Public.
    vcl::Extended GetElement(vcl::Integer Row, vcl::Integer Col) const { return GetCellValue(Row, Col); }
    void SetElement(vcl::Integer Row, vcl::Integer Col, vcl::Extended Value) { SetCellValue(Row, Col, Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMatrixEdit>& c);

protected:
    ~TMoxMatrixEdit() override = default;
};

}  // namespace moxlyr

// A published vector or matrix is its text form, under its own type name.
template <>
struct vcl::TypInfo::ValueTraits<moxlyr::TMoxFloatVector> {
    static const TTypeInfo& Info()
    {
        static const TTypeInfo& info = AliasType(StringType(), "TMoxFloatVector");
        return info;
    }
    static String To(const moxlyr::TMoxFloatVector& v) { return moxlyr::FloatVector2Str(v); }
    static moxlyr::TMoxFloatVector From(const String& v) { return moxlyr::Str2FloatVector(v); }
};

template <>
struct vcl::TypInfo::ValueTraits<moxlyr::TMoxFloatMatrix> {
    static const TTypeInfo& Info()
    {
        static const TTypeInfo& info = AliasType(StringType(), "TMoxFloatMatrix");
        return info;
    }
    static String To(const moxlyr::TMoxFloatMatrix& v) { return moxlyr::FloatMatrix2Str(v); }
    static moxlyr::TMoxFloatMatrix From(const String& v) { return moxlyr::Str2FloatMatrix(v); }
};
