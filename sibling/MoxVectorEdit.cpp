#include "sibling/MoxVectorEdit.h"

#include "vcl/controls/PublishedSets.h"
#include "vcl/rtl/SysUtils.h"

#include <charconv>
#include <cmath>

using namespace vcl;

namespace moxlyr {

// ---------------------------------------------------------------- text forms

namespace {

String ElementText(Extended Value)
{
    if (!std::isfinite(Value))
        throw EConvertError("A vector element must be a finite number");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, Value);
    return String(buf, res.ptr);
}

// The numbers of one row: whitespace-separated, each read whole.
TMoxFloatVector ParseRow(std::string_view Text)
{
    TMoxFloatVector row;
    size_t i = 0;
    while (true) {
        while (i < Text.size() && std::isspace(static_cast<unsigned char>(Text[i])))
            ++i;
        if (i == Text.size())
            return row;
        size_t end = i;
        while (end < Text.size() && !std::isspace(static_cast<unsigned char>(Text[end])))
            ++end;
        const std::string_view item = Text.substr(i, end - i);
        Extended value = 0;
        const auto res = std::from_chars(item.data(), item.data() + item.size(), value);
        if (res.ec != std::errc() || res.ptr != item.data() + item.size() || !std::isfinite(value))
            throw EConvertError("'" + String(item) + "' is not a valid vector element");
        row.push_back(value);
        i = end;
    }
}

}  // namespace

String FloatVector2Str(const TMoxFloatVector& V)
{
    String text;
    for (Extended value : V)
        text += (text.empty() ? "" : " ") + ElementText(value);
    return text;
}

TMoxFloatVector Str2FloatVector(const String& S)
{
    if (S.find(';') != String::npos)
        throw EConvertError("A vector has one row: '" + S + "'");
    return ParseRow(S);
}

String FloatMatrix2Str(const TMoxFloatMatrix& M)
{
    String text;
    for (size_t r = 0; r < M.size(); ++r)
        text += (r ? "; " : "") + FloatVector2Str(M[r]);
    return text;
}

TMoxFloatMatrix Str2FloatMatrix(const String& S)
{
    TMoxFloatMatrix matrix;
    if (S.find_first_not_of(" \t\r\n") == String::npos)
        return matrix;
    size_t start = 0;
    while (true) {
        const size_t semicolon = S.find(';', start);
        const std::string_view text =
            std::string_view(S).substr(start, semicolon == String::npos ? String::npos : semicolon - start);
        matrix.push_back(ParseRow(text));
        if (matrix.back().size() != matrix.front().size() || matrix.back().empty())
            throw EConvertError("The rows of a matrix must have the same number of elements: '" + S + "'");
        if (semicolon == String::npos)
            return matrix;
        start = semicolon + 1;
    }
}

// ---------------------------------------------------------------- cells

// A float edit of a grid: its arrow keys and Enter may move the focus to
// a neighbour before the edit sees them.
class TMoxVectorCell : public TMoxFloatEdit {
public:
    using inherited = TMoxFloatEdit;

    explicit TMoxVectorCell(TMoxCustomVectorEdit& Grid) : TMoxFloatEdit(&Grid), FGrid(Grid) {}

protected:
    ~TMoxVectorCell() override = default;

    void KeyDown(Word& Key, TShiftState Shift) override
    {
        if (Shift.Empty() && MovesAway(Key)) {
            Key = 0;
            return;
        }
        inherited::KeyDown(Key, Shift);
    }

    void KeyPress(char& Key) override
    {
        if (Key == '\r' && FGrid.MoveToNext(*this)) {
            Key = 0;
            return;
        }
        inherited::KeyPress(Key);
    }

private:
    // Left and Right leave the cell only from the edge of its text, so
    // that they still move the caret inside it.
    bool MovesAway(Word Key)
    {
        const bool noSelection = GetSelLength() == 0;
        switch (Key) {
        case VK_LEFT: return noSelection && GetSelStart() == 0 && FGrid.MoveFrom(*this, 0, -1);
        case VK_RIGHT:
            return noSelection && GetSelStart() == static_cast<Integer>(GetText().size())
                && FGrid.MoveFrom(*this, 0, 1);
        case VK_UP: return FGrid.MoveFrom(*this, -1, 0);
        case VK_DOWN: return FGrid.MoveFrom(*this, 1, 0);
        default: return false;
        }
    }

    TMoxCustomVectorEdit& FGrid;
};

// ---------------------------------------------------------------- TMoxCustomVectorEdit

TMoxCustomVectorEdit::TMoxCustomVectorEdit(TComponent* AOwner, Integer Rows, Integer Columns)
    : TMoxCustomPanel(AOwner)
{
    // The panel is only the cells' frame: it neither shows its name as a
    // caption nor takes controls dropped on it.
    SetControlStyle(GetControlStyle() - TControlStyle{csSetCaption, csAcceptsControls});
    SetCaption("");
    SetBevelOuter(bvNone);
    TWinControl::SetTabStop(false);
    SetShape(Rows, Columns);
    SetBounds(GetLeft(), GetTop(), Columns * DefaultCellWidth, Rows * DefaultCellHeight);
    LayoutCells();
}

TMoxFloatEdit& TMoxCustomVectorEdit::First() const { return *FCells.front(); }

TMoxFloatEdit* TMoxCustomVectorEdit::GetCell(Integer Row, Integer Col) const
{
    if (Row < 0 || Row >= FRows || Col < 0 || Col >= FColumns)
        throw EListError("Cell (" + std::to_string(Row) + ", " + std::to_string(Col) + ") is outside the "
                         + std::to_string(FRows) + " x " + std::to_string(FColumns) + " grid");
    return FCells[size_t(Row * FColumns + Col)];
}

TMoxFloatEdit* TMoxCustomVectorEdit::GetFocusedCell() const
{
    for (TMoxVectorCell* cell : FCells)
        if (cell->Focused())
            return cell;
    return nullptr;
}

Integer TMoxCustomVectorEdit::IndexOf(const TMoxVectorCell& Cell) const
{
    for (size_t i = 0; i < FCells.size(); ++i)
        if (FCells[i] == &Cell)
            return static_cast<Integer>(i);
    return -1;
}

void TMoxCustomVectorEdit::ForEachCell(const std::function<void(TMoxFloatEdit&)>& Action)
{
    for (TMoxVectorCell* cell : FCells)
        Action(*cell);
}

TMoxVectorCell* TMoxCustomVectorEdit::MakeCell(const TMoxVectorCell* Model)
{
    auto* cell = new TMoxVectorCell(*this);
    cell->SetParent(this);
    // An element of a vector is a number: there is no null to type.
    cell->SetAllowKbdNull(false);
    cell->SetAlignment(Model ? Model->GetAlignment() : DefaultAlignment);
    if (Model) {
        cell->SetBlankWhenZero(Model->GetBlankWhenZero());
        cell->SetBoundLower(Model->GetBoundLower());
        cell->SetBoundUpper(Model->GetBoundUpper());
        cell->SetBoundsEnabled(Model->GetBoundsEnabled());
        cell->SetDecimalPlaces(Model->GetDecimalPlaces());
        cell->SetFlat(Model->GetFlat());
        cell->SetFullAccuracy(Model->GetFullAccuracy());
        cell->SetReadOnly(Model->GetReadOnly());
        cell->SetEnabled(Model->GetEnabled());
        if (!Model->GetColor_Defaults()) {
            cell->SetColorBorderFocus(Model->GetColorBorderFocus());
            cell->SetColorBorderUnfocus(Model->GetColorBorderUnfocus());
            cell->SetColorDisabled(Model->GetColorDisabled());
            cell->SetColorFocus(Model->GetColorFocus());
            cell->SetColorRO(Model->GetColorRO());
            cell->SetColorRW(Model->GetColorRW());
        }
    }
    cell->SetOnValueChange(TNotifyEvent(this, &TMoxCustomVectorEdit::CellValueChanged));
    return cell;
}

void TMoxCustomVectorEdit::SetContents(Integer Rows, Integer Columns, const TMoxFloatVector* Values)
{
    for (Integer n : {Rows, Columns})
        if (n < 1 || n > MaxDimension)
            throw ERangeError("A vector or matrix edit has 1 to " + std::to_string(MaxDimension)
                              + " rows and columns, not " + std::to_string(n));
    const bool reshaped = Rows != FRows || Columns != FColumns;
    if (reshaped) {
        std::vector<TMoxVectorCell*> cells;
        cells.reserve(size_t(Rows * Columns));
        for (Integer r = 0; r < Rows; ++r)
            for (Integer c = 0; c < Columns; ++c)
                cells.push_back(r < FRows && c < FColumns ? FCells[size_t(r * FColumns + c)]
                                                          : MakeCell(FCells.empty() ? nullptr : FCells.front()));
        for (Integer r = 0; r < FRows; ++r)
            for (Integer c = 0; c < FColumns; ++c)
                if (r >= Rows || c >= Columns)
                    FCells[size_t(r * FColumns + c)]->Free();
        FCells = std::move(cells);
        FRows = Rows;
        FColumns = Columns;
        for (size_t i = 0; i < FCells.size(); ++i)
            FCells[i]->SetTabOrder(static_cast<Integer>(i));
    }
    bool changed = reshaped;
    if (Values) {
        const bool wasStoring = std::exchange(FStoring, true);
        try {
            for (size_t i = 0; i < FCells.size(); ++i)
                if (FCells[i]->GetValue() != (*Values)[i]) {
                    FCells[i]->SetValue((*Values)[i]);
                    changed = true;
                }
        } catch (...) {
            FStoring = wasStoring;
            throw;
        }
        FStoring = wasStoring;
    }
    if (reshaped)
        LayoutCells();
    if (changed)
        Change(-1);
}

TMoxFloatVector TMoxCustomVectorEdit::CellValues() const
{
    TMoxFloatVector values;
    values.reserve(FCells.size());
    for (const TMoxVectorCell* cell : FCells)
        values.push_back(cell->GetValue());
    return values;
}

bool TMoxCustomVectorEdit::HasNonZeroValue() const
{
    for (const TMoxVectorCell* cell : FCells)
        if (cell->GetValue() != 0)
            return true;
    return false;
}

Extended TMoxCustomVectorEdit::GetCellValue(Integer Row, Integer Col) const { return GetCell(Row, Col)->GetValue(); }

void TMoxCustomVectorEdit::SetCellValue(Integer Row, Integer Col, Extended Value) { GetCell(Row, Col)->SetValue(Value); }

void TMoxCustomVectorEdit::CellValueChanged(TObject* Sender)
{
    if (FStoring)
        return;
    if (auto* cell = dynamic_cast<TMoxVectorCell*>(Sender))
        Change(IndexOf(*cell));
}

void TMoxCustomVectorEdit::Change(Integer Index)
{
    if (Assigned(FOnChange))
        FOnChange(this, Index);
}

// ---- navigation

bool TMoxCustomVectorEdit::MoveFrom(const TMoxVectorCell& Cell, Integer RowStep, Integer ColStep)
{
    const Integer index = IndexOf(Cell);
    if (index < 0)
        return false;
    const Integer row = index / FColumns + RowStep;
    const Integer col = index % FColumns + ColStep;
    if (row < 0 || row >= FRows || col < 0 || col >= FColumns)
        return false;
    // Leaving the cell runs its exit: a text that does not convert keeps
    // the focus there, as in any float edit.
    FCells[size_t(row * FColumns + col)]->SetFocus();
    return true;
}

bool TMoxCustomVectorEdit::MoveToNext(const TMoxVectorCell& Cell)
{
    const Integer index = IndexOf(Cell);
    if (index < 0 || index + 1 >= static_cast<Integer>(FCells.size()))
        return false;
    FCells[size_t(index + 1)]->SetFocus();
    return true;
}

// ---- layout

void TMoxCustomVectorEdit::LayoutCells()
{
    if (FCells.empty() || GetComponentState().Contains(csDestroying))
        return;
    const Integer left = std::min(CellsLeft(), GetClientWidth());
    const Integer width = GetClientWidth() - left;
    const Integer height = GetClientHeight();
    // Each cell takes an equal share; the rounding goes to the later ones.
    for (Integer r = 0; r < FRows; ++r) {
        const Integer top = r * height / FRows;
        const Integer bottom = (r + 1) * height / FRows;
        for (Integer c = 0; c < FColumns; ++c) {
            const Integer x = left + c * width / FColumns;
            const Integer right = left + (c + 1) * width / FColumns;
            FCells[size_t(r * FColumns + c)]->SetBounds(x, top, right - x, bottom - top);
        }
    }
    CellsArranged();
}

void TMoxCustomVectorEdit::Resize()
{
    LayoutCells();
    inherited::Resize();
}

void TMoxCustomVectorEdit::Loaded()
{
    inherited::Loaded();
    LayoutCells();
}

void TMoxCustomVectorEdit::BeforeDestruction()
{
    ForEachCell([](TMoxFloatEdit& cell) { cell.SetOnValueChange(TNotifyEvent()); });
    inherited::BeforeDestruction();
}

void TMoxCustomVectorEdit::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

// ---- settings passed on to the cells

TAlignment TMoxCustomVectorEdit::GetAlignment() const { return First().GetAlignment(); }
void TMoxCustomVectorEdit::SetAlignment(TAlignment Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetAlignment(Value); });
}
bool TMoxCustomVectorEdit::GetBlankWhenZero() const { return First().GetBlankWhenZero(); }
void TMoxCustomVectorEdit::SetBlankWhenZero(bool Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetBlankWhenZero(Value); });
}
Extended TMoxCustomVectorEdit::GetBoundLower() const { return First().GetBoundLower(); }
void TMoxCustomVectorEdit::SetBoundLower(Extended Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetBoundLower(Value); });
}
Extended TMoxCustomVectorEdit::GetBoundUpper() const { return First().GetBoundUpper(); }
void TMoxCustomVectorEdit::SetBoundUpper(Extended Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetBoundUpper(Value); });
}
bool TMoxCustomVectorEdit::GetBoundsEnabled() const { return First().GetBoundsEnabled(); }
void TMoxCustomVectorEdit::SetBoundsEnabled(bool Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetBoundsEnabled(Value); });
}
Byte TMoxCustomVectorEdit::GetDecimalPlaces() const { return First().GetDecimalPlaces(); }
void TMoxCustomVectorEdit::SetDecimalPlaces(Byte Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetDecimalPlaces(Value); });
}
bool TMoxCustomVectorEdit::GetFlat() const { return First().GetFlat(); }
void TMoxCustomVectorEdit::SetFlat(bool Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetFlat(Value); });
}
bool TMoxCustomVectorEdit::GetFullAccuracy() const { return First().GetFullAccuracy(); }
void TMoxCustomVectorEdit::SetFullAccuracy(bool Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetFullAccuracy(Value); });
}
bool TMoxCustomVectorEdit::GetReadOnly() const { return First().GetReadOnly(); }
void TMoxCustomVectorEdit::SetReadOnly(bool Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetReadOnly(Value); });
}
TColor TMoxCustomVectorEdit::GetColorBorderFocus() const { return First().GetColorBorderFocus(); }
void TMoxCustomVectorEdit::SetColorBorderFocus(TColor Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColorBorderFocus(Value); });
}
TColor TMoxCustomVectorEdit::GetColorBorderUnfocus() const { return First().GetColorBorderUnfocus(); }
void TMoxCustomVectorEdit::SetColorBorderUnfocus(TColor Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColorBorderUnfocus(Value); });
}
TColor TMoxCustomVectorEdit::GetColorDisabled() const { return First().GetColorDisabled(); }
void TMoxCustomVectorEdit::SetColorDisabled(TColor Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColorDisabled(Value); });
}
TColor TMoxCustomVectorEdit::GetColorFocus() const { return First().GetColorFocus(); }
void TMoxCustomVectorEdit::SetColorFocus(TColor Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColorFocus(Value); });
}
TColor TMoxCustomVectorEdit::GetColorRO() const { return First().GetColorRO(); }
void TMoxCustomVectorEdit::SetColorRO(TColor Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColorRO(Value); });
}
TColor TMoxCustomVectorEdit::GetColorRW() const { return First().GetColorRW(); }
void TMoxCustomVectorEdit::SetColorRW(TColor Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColorRW(Value); });
}
bool TMoxCustomVectorEdit::GetColor_Defaults() const { return First().GetColor_Defaults(); }
void TMoxCustomVectorEdit::SetColor_Defaults(bool Value)
{
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetColor_Defaults(Value); });
}

void TMoxCustomVectorEdit::SetEnabled(bool Value)
{
    inherited::SetEnabled(Value);
    ForEachCell([&](TMoxFloatEdit& cell) { cell.SetEnabled(Value); });
}

void TMoxCustomVectorEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomVectorEdit>& c)
{
    using T = TMoxCustomVectorEdit;
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, DefaultAlignment);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, TMoxFloatEngine::DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, TMoxFloatEngine::DefaultBound);
    c.Property("BoundsEnabled", &T::GetBoundsEnabled, &T::SetBoundsEnabled, DefaultBoundsEnabled);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, DefaultDecimalPlaces);
    c.Property("Flat", &T::GetFlat, &T::SetFlat, DefaultFlat);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, DefaultFullAccuracy);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, DefaultReadOnly);
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus,
               TMoxColorSet::DefaultColorBorderFocus)
        .Stored(&T::IsCellColorStored);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus,
               TMoxColorSet::DefaultColorBorderUnfocus)
        .Stored(&T::IsCellColorStored);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, TMoxColorSet::DefaultColorDisabled)
        .Stored(&T::IsCellColorStored);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, TMoxColorSet::DefaultColorFocus)
        .Stored(&T::IsCellColorStored);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, TMoxColorSet::DefaultColorRO).Stored(&T::IsCellColorStored);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, TMoxColorSet::DefaultColorRW).Stored(&T::IsCellColorStored);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    // The panel's own; its bevels and borders would cover the cells.
    published::CustomPanel(c, {"Alignment", "BevelInner", "BevelOuter", "BevelWidth", "BorderWidth", "BorderStyle",
                               "FullRepaint", "TabStop", "OnClick", "OnDblClick"});
}

// ---------------------------------------------------------------- TMoxVectorEdit

TMoxVectorEdit::TMoxVectorEdit(TComponent* AOwner) : TMoxCustomVectorEdit(AOwner, 1, DefaultCount) {}

void TMoxVectorEdit::SetCount(Integer Value) { SetShape(1, Value); }

void TMoxVectorEdit::SetValue(const TMoxFloatVector& Value)
{
    SetContents(1, static_cast<Integer>(Value.size()), &Value);
}

void TMoxVectorEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxVectorEdit>& c)
{
    using T = TMoxVectorEdit;
    c.Property("Count", &T::GetCount, &T::SetCount, DefaultCount);
    // After Count and the settings, so that a form file fills the cells it
    // made.
    c.Property("Value", &T::GetValue, &T::SetValue).Stored(&T::IsValueStored);
}

// ---------------------------------------------------------------- TMoxLabelledVectorEdit

TMoxLabelledVectorEdit::TMoxLabelledVectorEdit(TComponent* AOwner)
    : TMoxCustomVectorEdit(AOwner, DefaultCount, 1), FCaptions(new TStringList)
{
    FCaptions->SetOnChange(TNotifyEvent(this, &TMoxLabelledVectorEdit::CaptionsChanged));
    SetBounds(GetLeft(), GetTop(), DefaultLabelWidth + DefaultCellWidth, DefaultCount * DefaultCellHeight);
    LayoutCells();
}

TMoxLabelledVectorEdit::~TMoxLabelledVectorEdit()
{
    FCaptions->SetOnChange(TNotifyEvent());
    FCaptions->Free();
}

void TMoxLabelledVectorEdit::SetCount(Integer Value) { SetShape(Value, 1); }

void TMoxLabelledVectorEdit::SetValue(const TMoxFloatVector& Value)
{
    SetContents(static_cast<Integer>(Value.size()), 1, &Value);
}

void TMoxLabelledVectorEdit::SetLabelWidth(Integer Value)
{
    Value = std::max(Value, 0);
    if (Value == FLabelWidth)
        return;
    FLabelWidth = Value;
    LayoutCells();
}

TLabel* TMoxLabelledVectorEdit::GetCaptionLabel(Integer Index) const
{
    GetCell(Index, 0);  // the range check
    return FLabels[size_t(Index)];
}

void TMoxLabelledVectorEdit::CaptionsChanged(TObject*) { CellsArranged(); }

void TMoxLabelledVectorEdit::CellsArranged()
{
    const size_t count = size_t(GetRowCount());
    while (FLabels.size() > count) {
        FLabels.back()->Free();
        FLabels.pop_back();
    }
    while (FLabels.size() < count) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetAutoSize(false);
        label->SetLayout(tlCenter);
        FLabels.push_back(label);
    }
    for (size_t i = 0; i < count; ++i) {
        const TMoxFloatEdit* cell = GetCell(static_cast<Integer>(i), 0);
        FLabels[i]->SetCaption(static_cast<Integer>(i) < FCaptions->GetCount() ? (*FCaptions)[Integer(i)]
                                                                                : String());
        FLabels[i]->SetBounds(0, cell->GetTop(), std::max(FLabelWidth - 4, 0), cell->GetHeight());
    }
}

void TMoxLabelledVectorEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxLabelledVectorEdit>& c)
{
    using T = TMoxLabelledVectorEdit;
    c.Property("Count", &T::GetCount, &T::SetCount, DefaultCount);
    c.Property("Captions", &T::GetCaptions, &T::SetCaptions);
    c.Property("LabelWidth", &T::GetLabelWidth, &T::SetLabelWidth, DefaultLabelWidth);
    c.Property("Value", &T::GetValue, &T::SetValue).Stored(&T::IsValueStored);
}

// ---------------------------------------------------------------- TMoxMatrixEdit

TMoxMatrixEdit::TMoxMatrixEdit(TComponent* AOwner) : TMoxCustomVectorEdit(AOwner, DefaultCount, DefaultCount) {}

TMoxFloatMatrix TMoxMatrixEdit::GetValue() const
{
    TMoxFloatMatrix matrix(static_cast<size_t>(GetRowCount()));
    for (Integer r = 0; r < GetRowCount(); ++r)
        for (Integer c = 0; c < GetColCount(); ++c)
            matrix[size_t(r)].push_back(GetCellValue(r, c));
    return matrix;
}

void TMoxMatrixEdit::SetValue(const TMoxFloatMatrix& Value)
{
    if (Value.empty() || Value.front().empty())
        throw EConvertError("A matrix edit needs at least one row and one column");
    TMoxFloatVector cells;
    for (const TMoxFloatVector& row : Value) {
        if (row.size() != Value.front().size())
            throw EConvertError("The rows of a matrix must have the same number of elements");
        cells.insert(cells.end(), row.begin(), row.end());
    }
    SetContents(static_cast<Integer>(Value.size()), static_cast<Integer>(Value.front().size()), &cells);
}

void TMoxMatrixEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxMatrixEdit>& c)
{
    using T = TMoxMatrixEdit;
    c.Property("Rows", &T::GetRows, &T::SetRows, DefaultCount);
    c.Property("Columns", &T::GetColumns, &T::SetColumns, DefaultCount);
    c.Property("Value", &T::GetValue, &T::SetValue).Stored(&T::IsValueStored);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered =
    (RegisterClass<TMoxVectorEdit>(), RegisterClass<TMoxLabelledVectorEdit>(), RegisterClass<TMoxMatrixEdit>(), true);

}  // namespace

}  // namespace moxlyr
