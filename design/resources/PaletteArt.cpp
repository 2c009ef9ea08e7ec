#include "design/resources/PaletteArt.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

namespace moxlyr::art {

namespace {

constexpr int IconSide = 24;
// The transparent colour, seen in the bottom-left corner of every picture.
constexpr Colour Background = Fuchsia;

// A 3 x 5 pixel font: five rows of three columns per character.
const std::map<char, std::array<const char*, 5>>& Font()
{
    static const std::map<char, std::array<const char*, 5>> font = {
        {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
        {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
        {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
        {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
        {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
        {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
        {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'M', {"#.#", "###", "#.#", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
        {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {'W', {"#.#", "#.#", "#.#", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
        {'+', {"...", ".#.", "###", ".#.", "..."}}, {'-', {"...", "...", "###", "...", "..."}},
        {'.', {"...", "...", "...", "...", ".#."}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}},
        {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'$', {".##", "##.", ".#.", ".##", "##."}},
        {':', {"...", ".#.", "...", ".#.", "..."}}, {'(', {"..#", ".#.", ".#.", ".#.", "..#"}},
        {')', {"#..", ".#.", ".#.", ".#.", "#.."}}, {'*', {"...", "#.#", ".#.", "#.#", "..."}},
        {'=', {"...", "###", "...", "###", "..."}}, {'^', {"##.", "##.", "...", "...", "..."}},
        {' ', {"...", "...", "...", "...", "..."}},
    };
    return font;
}

class Canvas {
public:
    Canvas(int Width, int Height, Colour Fill)
    {
        FPicture.Width = Width;
        FPicture.Height = Height;
        FPicture.Pixels.assign(static_cast<size_t>(Width * Height), Fill);
    }

    Picture Take() { return std::move(FPicture); }

    void Dot(int X, int Y, Colour C)
    {
        if (X >= 0 && Y >= 0 && X < FPicture.Width && Y < FPicture.Height)
            FPicture.Pixels[static_cast<size_t>(Y * FPicture.Width + X)] = C;
    }
    void Fill(int X0, int Y0, int X1, int Y1, Colour C)
    {
        for (int y = Y0; y <= Y1; ++y)
            for (int x = X0; x <= X1; ++x)
                Dot(x, y, C);
    }
    void HLine(int X0, int X1, int Y, Colour C) { Fill(X0, Y, X1, Y, C); }
    void VLine(int X, int Y0, int Y1, Colour C) { Fill(X, Y0, X, Y1, C); }
    void Frame(int X0, int Y0, int X1, int Y1, Colour C)
    {
        HLine(X0, X1, Y0, C);
        HLine(X0, X1, Y1, C);
        VLine(X0, Y0, Y1, C);
        VLine(X1, Y0, Y1, C);
    }
    void Line(int X0, int Y0, int X1, int Y1, Colour C)
    {
        const int dx = std::abs(X1 - X0), dy = -std::abs(Y1 - Y0);
        const int sx = X0 < X1 ? 1 : -1, sy = Y0 < Y1 ? 1 : -1;
        for (int err = dx + dy;;) {
            Dot(X0, Y0, C);
            if (X0 == X1 && Y0 == Y1)
                return;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                X0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                Y0 += sy;
            }
        }
    }
    void Circle(int CX, int CY, int R, Colour C, bool Filled = false)
    {
        for (int y = -R; y <= R; ++y)
            for (int x = -R; x <= R; ++x) {
                const int d = x * x + y * y;
                if (Filled ? d <= R * R + R : (d >= R * R - R && d <= R * R + R))
                    Dot(CX + x, CY + y, C);
            }
    }
    // A sunken box with a face, as an edit's border.
    void Sunken(int X0, int Y0, int X1, int Y1, Colour Face = White)
    {
        Fill(X0, Y0, X1, Y1, Face);
        HLine(X0, X1, Y0, Gray);
        VLine(X0, Y0, Y1, Gray);
        HLine(X0, X1, Y1, White);
        VLine(X1, Y0, Y1, White);
        HLine(X0 + 1, X1 - 1, Y0 + 1, Black);
        VLine(X0 + 1, Y0 + 1, Y1 - 1, Black);
        HLine(X0 + 1, X1 - 1, Y1 - 1, Silver);
        VLine(X1 - 1, Y0 + 1, Y1 - 1, Silver);
    }
    // A raised box, as a button's face.
    void Raised(int X0, int Y0, int X1, int Y1, Colour Face = Silver)
    {
        Fill(X0, Y0, X1, Y1, Face);
        HLine(X0, X1, Y0, White);
        VLine(X0, Y0, Y1, White);
        HLine(X0, X1, Y1, Black);
        VLine(X1, Y0, Y1, Black);
        HLine(X0 + 1, X1 - 1, Y1 - 1, Gray);
        VLine(X1 - 1, Y0 + 1, Y1 - 1, Gray);
    }
    static int TextWidth(std::string_view Text) { return Text.empty() ? 0 : static_cast<int>(Text.size()) * 4 - 1; }
    void Text(int X, int Y, std::string_view Text, Colour C)
    {
        for (char ch : Text) {
            const auto glyph = Font().find(ch);
            if (glyph == Font().end())
                throw std::logic_error(std::string("no glyph for '") + ch + "'");
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (glyph->second[static_cast<size_t>(row)][col] == '#')
                        Dot(X + col, Y + row, C);
            X += 4;
        }
    }
    // Text centred between X0 and X1.
    void TextIn(int X0, int X1, int Y, std::string_view Text, Colour C)
    {
        this->Text(X0 + (X1 - X0 + 1 - TextWidth(Text)) / 2, Y, Text, C);
    }
    void TriangleDown(int CX, int Y, Colour C)
    {
        for (int i = 0; i < 3; ++i)
            HLine(CX - 2 + i, CX + 2 - i, Y + i, C);
    }
    void TriangleUp(int CX, int Y, Colour C)
    {
        for (int i = 0; i < 3; ++i)
            HLine(CX - i, CX + i, Y + i, C);
    }

private:
    Picture FPicture;
};

using Recipe = std::function<void(Canvas&)>;

// ---------------------------------------------------------------- families

// The mark of the edits that take positive values only: a green plus above
// the box's right end.
void PositiveBadge(Canvas& c)
{
    c.Fill(17, 0, 23, 5, Green);
    c.HLine(18, 22, 2, White);
    c.HLine(18, 22, 3, White);
    c.VLine(20, 1, 4, White);
}

// A single-line edit holding Text in Ink.
Recipe Edit(std::string Text, Colour Ink, bool Positive = false)
{
    return [=](Canvas& c) {
        c.Sunken(0, 6, 23, 17);
        c.TextIn(2, 21, 9, Text, Ink);
        if (Positive)
            PositiveBadge(c);
    };
}

// The edit part of an edit with a button on its right, the button's face
// drawn by Glyph inside (16..21, 8..15).
void EditWithButton(Canvas& c, const std::string& Text, Colour Ink)
{
    c.Sunken(0, 6, 23, 17);
    c.TextIn(2, 15, 9, Text, Ink);
    c.Raised(16, 8, 21, 15);
}

Recipe Spin(std::string Text, Colour Ink, bool Positive = false)
{
    return [=](Canvas& c) {
        if (Positive)
            PositiveBadge(c);
        c.Sunken(0, 6, 17, 17);
        c.TextIn(2, 15, 9, Text, Ink);
        c.Raised(17, 6, 23, 11);
        c.Raised(17, 12, 23, 17);
        c.TriangleUp(20, 8, Black);
        c.TriangleDown(20, 14, Black);
    };
}

Recipe Combo(std::string Text, Colour Ink)
{
    return [=](Canvas& c) {
        EditWithButton(c, Text, Ink);
        c.TriangleDown(18, 11, Black);
        // The list below the box.
        c.Fill(2, 18, 21, 21, White);
        c.Frame(2, 18, 21, 22, Black);
        c.HLine(4, 12, 20, Navy);
    };
}

void CalculatorGlyph(Canvas& c, int X, int Y, Colour Body)
{
    c.Fill(X, Y, X + 3, Y + 5, Body);
    c.HLine(X + 1, X + 2, Y + 1, Lime);
    c.Dot(X + 1, Y + 3, White);
    c.Dot(X + 2, Y + 3, White);
    c.Dot(X + 1, Y + 4, White);
    c.Dot(X + 2, Y + 4, White);
}

Recipe CalcEdit(std::string Text, Colour Ink)
{
    return [=](Canvas& c) {
        EditWithButton(c, Text, Ink);
        CalculatorGlyph(c, 17, 9, Ink == Blue ? Navy : Ink);
    };
}

// A component without a window is a raised square holding its picture.
void ComponentBox(Canvas& c)
{
    c.Raised(1, 1, 22, 22);
}

// The two-way arrow of a convertor, with the unit below.
Recipe Convertor(std::string Unit, Colour Ink)
{
    return [=](Canvas& c) {
        ComponentBox(c);
        c.HLine(5, 18, 6, Navy);
        c.Line(5, 6, 7, 4, Navy);
        c.Line(5, 6, 7, 8, Navy);
        c.HLine(5, 18, 10, Red);
        c.Line(18, 10, 16, 8, Red);
        c.Line(18, 10, 16, 12, Red);
        c.Fill(3, 13, 20, 19, White);
        c.TextIn(3, 20, 14, Unit, Ink);
    };
}

// A label: the big letter, with a note in Ink below.
Recipe Label(std::string Note, Colour Ink)
{
    return [=](Canvas& c) {
        c.Line(3, 14, 7, 2, Black);
        c.Line(4, 14, 8, 2, Black);
        c.Line(8, 2, 12, 14, Black);
        c.Line(9, 2, 13, 14, Black);
        c.HLine(6, 10, 10, Black);
        c.TextIn(1, 22, 17, Note, Ink);
        c.HLine(1, 22, 23, Ink);
    };
}

void CalendarGlyph(Canvas& c, int X0, int Y0, int X1, int Y1, Colour Header)
{
    c.Fill(X0, Y0, X1, Y1, White);
    c.Frame(X0, Y0, X1, Y1, Black);
    c.Fill(X0 + 1, Y0 + 1, X1 - 1, Y0 + 3, Header);
    for (int x = X0 + 2; x < X1; x += 3)
        for (int y = Y0 + 5; y < Y1; y += 3)
            c.Dot(x, y, Gray);
}

void CheckMark(Canvas& c, int X, int Y, Colour C)
{
    c.Line(X, Y + 2, X + 2, Y + 4, C);
    c.Line(X + 2, Y + 4, X + 6, Y, C);
}

void CheckBoxGlyph(Canvas& c, int X, int Y, bool Checked)
{
    c.Sunken(X, Y, X + 8, Y + 8);
    if (Checked)
        CheckMark(c, X + 1, Y + 2, Black);
}

void RadioGlyph(Canvas& c, int CX, int CY, bool Chosen)
{
    c.Circle(CX, CY, 4, White, true);
    c.Circle(CX, CY, 4, Gray);
    if (Chosen)
        c.Circle(CX, CY, 1, Black, true);
}

void GroupFrame(Canvas& c)
{
    c.Frame(1, 3, 22, 22, Gray);
    c.Frame(2, 4, 23, 23, White);
    c.Fill(4, 1, 12, 5, Background);
    c.HLine(5, 11, 3, Navy);
}

void Caption(Canvas& c, int X, int Y, int Length)
{
    c.HLine(X, X + Length, Y, Black);
}

// ---------------------------------------------------------------- the recipes

const std::vector<std::pair<std::string, Recipe>>& Recipes()
{
    static const std::vector<std::pair<std::string, Recipe>> recipes = {
        // "MoxLyr": the single-line edits, coloured by what they hold.
        {"TMoxLyrEdit", Edit("ABC", Black)},
        {"TMoxPosEdit", Edit("12", Navy, true)},
        {"TMoxIntEdit", Edit("-12", Navy)},
        {"TMoxPosFloatEdit", Edit("1.5", Blue, true)},
        {"TMoxFloatEdit", Edit("-1.5", Blue)},
        {"TMoxSciFloatEdit", Edit("1E3", Blue)},
        {"TMoxPercentEdit", Edit("50%", Blue)},
        {"TMoxIPEdit", Edit("1.2.3", Teal)},
        {"TMoxHexEdit", Edit("$FF", Teal)},
        {"TMoxSuperEdit",
         [](Canvas& c) {
             Edit("SUPER", Purple)(c);
             // A star above the box: the edit that is all the others.
             c.Line(11, 0, 11, 4, Yellow);
             c.HLine(9, 13, 2, Yellow);
             c.Dot(10, 1, Olive);
             c.Dot(12, 3, Olive);
         }},
        {"TMoxYearEdit", Edit("2002", Green)},
        {"TMoxDateEdit", Edit("DATE", Green)},
        {"TMoxTimeEdit", Edit("12:30", Green)},
        {"TMoxDOWEdit", Edit("MON", Green)},
        {"TMoxMonthEdit", Edit("JAN", Green)},
        {"TMoxDateTimeEdit", Edit("D T", Green)},
        {"TMoxCurrEdit", Edit("$32", Maroon)},
        {"TMoxLongCurrEdit", Edit("$64", Maroon)},
        {"TMoxCurrencyEdit", Edit("$CY", Maroon)},
        {"TMoxComplexEdit", Edit("A+BI", Purple)},
        {"TMoxFractionEdit", Edit("1/2", Olive)},
        {"TMoxFractEdit", Edit("3/4", Olive)},
        {"TMoxCheckBox",
         [](Canvas& c) {
             CheckBoxGlyph(c, 1, 7, true);
             Caption(c, 12, 11, 10);
         }},
        {"TMoxRadioBtn",
         [](Canvas& c) {
             RadioGlyph(c, 5, 11, true);
             Caption(c, 12, 11, 10);
         }},
        {"TMoxGroupBox",
         [](Canvas& c) {
             GroupFrame(c);
             c.Fill(5, 9, 18, 18, Silver);
         }},
        {"TMoxRadioGroup",
         [](Canvas& c) {
             GroupFrame(c);
             for (int i = 0; i < 3; ++i) {
                 c.Circle(7, 9 + 5 * i, 2, White, true);
                 c.Circle(7, 9 + 5 * i, 2, Gray);
                 Caption(c, 11, 9 + 5 * i, 8);
             }
             c.Dot(7, 14, Black);
         }},
        {"TMoxCheckGroup",
         [](Canvas& c) {
             GroupFrame(c);
             for (int i = 0; i < 3; ++i) {
                 c.Fill(5, 7 + 5 * i, 9, 11 + 5 * i, White);
                 c.Frame(5, 7 + 5 * i, 9, 11 + 5 * i, Gray);
                 Caption(c, 11, 9 + 5 * i, 8);
             }
             c.Line(6, 9, 7, 10, Black);
             c.Line(7, 10, 8, 8, Black);
             c.Line(6, 19, 7, 20, Black);
             c.Line(7, 20, 8, 18, Black);
         }},
        {"TMoxMemo",
         [](Canvas& c) {
             c.Sunken(1, 1, 22, 22);
             for (int y = 4; y <= 19; y += 3)
                 c.HLine(4, y == 19 ? 12 : 19, y, Black);
         }},
        {"TMoxRichEdit",
         [](Canvas& c) {
             c.Sunken(1, 1, 22, 22);
             c.Text(4, 4, "B", Black);
             c.HLine(9, 19, 6, Red);
             c.HLine(4, 19, 11, Blue);
             c.HLine(4, 15, 14, Green);
             c.HLine(4, 19, 17, Black);
         }},

        // "MoxLyrSpCo": spin edits, combo boxes, button edits.
        {"TMoxPosSpinEdit", Spin("12", Navy, true)},
        {"TMoxIntSpinEdit", Spin("-12", Navy)},
        {"TMoxFloatSpinEdit", Spin("1.5", Blue)},
        {"TMoxYearSpinEdit", Spin("YR", Green)},
        {"TMoxMonthSpinEdit", Spin("JAN", Green)},
        {"TMoxDOWSpinEdit", Spin("MON", Green)},
        {"TMoxComboBox", Combo("ABC", Black)},
        {"TMoxMonthComboBox", Combo("JAN", Green)},
        {"TMoxDOWComboBox", Combo("MON", Green)},
        {"TMoxTZComboBox", Combo("GMT", Teal)},
        {"TMoxEMUComboBox", Combo("EUR", Maroon)},
        {"TMoxCountryComboBox", Combo("UK", Navy)},
        {"TMoxCalcEdit", CalcEdit("1.5", Blue)},
        {"TMoxCurrCalcEdit", CalcEdit("$32", Maroon)},
        {"TMoxLongCurrCalcEdit", CalcEdit("$64", Maroon)},
        {"TMoxCurrencyCalcEdit", CalcEdit("$CY", Maroon)},
        {"TMoxSciCalcEdit", CalcEdit("1E3", Purple)},
        {"TMoxBtnEdit",
         [](Canvas& c) {
             c.Sunken(0, 6, 23, 17);
             c.TextIn(2, 13, 9, "ABC", Black);
             c.Raised(14, 8, 21, 15);
             for (int x = 15; x <= 19; x += 2)
                 c.Dot(x, 12, Black);
         }},
        {"TMoxCalEdit",
         [](Canvas& c) {
             EditWithButton(c, "1/1", Green);
             CalendarGlyph(c, 16, 8, 21, 15, Red);
         }},

        // "MoxLyrNV": components without a window.
        {"TMoxGlobalSettings",
         [](Canvas& c) {
             ComponentBox(c);
             c.Circle(11, 11, 7, Aqua, true);
             c.Circle(11, 11, 7, Navy);
             c.HLine(4, 18, 11, Navy);
             c.VLine(11, 4, 18, Navy);
             c.Line(8, 5, 8, 17, Green);
             c.Line(14, 5, 14, 17, Green);
         }},
        {"TMoxDescStats",
         [](Canvas& c) {
             ComponentBox(c);
             const int heights[] = {4, 9, 14, 11, 6};
             for (int i = 0; i < 5; ++i)
                 c.Fill(4 + 3 * i, 19 - heights[i], 5 + 3 * i, 19, i == 2 ? Red : Navy);
             c.HLine(3, 19, 20, Black);
         }},
        {"TMoxCalculator",
         [](Canvas& c) {
             ComponentBox(c);
             c.Fill(5, 3, 18, 20, Gray);
             c.Fill(6, 4, 17, 7, Lime);
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 3; ++col)
                     c.Fill(6 + 4 * col, 9 + 4 * row, 8 + 4 * col, 11 + 4 * row, White);
         }},
        {"TMoxSciCalculator",
         [](Canvas& c) {
             ComponentBox(c);
             c.Fill(4, 3, 19, 20, Navy);
             c.Fill(5, 4, 18, 9, Lime);
             c.Text(6, 4, "SIN", Black);
             for (int row = 0; row < 2; ++row)
                 for (int col = 0; col < 4; ++col)
                     c.Fill(5 + 4 * col, 12 + 4 * row, 6 + 4 * col, 14 + 4 * row, Yellow);
         }},
        {"TMoxCalendar",
         [](Canvas& c) {
             ComponentBox(c);
             CalendarGlyph(c, 4, 4, 19, 19, Red);
         }},

        // "MoxLyrVE": vector and matrix edits.
        {"TMoxVectorEdit",
         [](Canvas& c) {
             for (int i = 0; i < 3; ++i)
                 c.Sunken(1 + 7 * i, 8, 7 + 7 * i, 15);
         }},
        {"TMoxLabelledVectorEdit",
         [](Canvas& c) {
             for (int i = 0; i < 3; ++i) {
                 c.Sunken(1 + 7 * i, 11, 7 + 7 * i, 18);
                 c.Text(3 + 7 * i, 4, std::string(1, char('X' + i)), Navy);
             }
         }},
        {"TMoxMatrixEdit",
         [](Canvas& c) {
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 3; ++col)
                     c.Sunken(1 + 7 * col, 1 + 7 * row, 7 + 7 * col, 7 + 7 * row);
         }},

        // "MoxLyrMisc": labels, lines, buttons.
        {"TMoxLyrLabel", Label("", Black)},
        {"TMoxDateTimeLabel", Label("1/1", Green)},
        {"TMoxTimeStatusLabel",
         [](Canvas& c) {
             c.Circle(11, 10, 8, White, true);
             c.Circle(11, 10, 8, Black);
             c.VLine(11, 4, 10, Black);
             c.HLine(11, 15, 10, Red);
             c.Raised(1, 19, 22, 23);
         }},
        {"TMoxMathLabel", Label("F(X)", Purple)},
        {"TMoxUrlLabel", Label("WWW", Blue)},
        {"TMoxHLine",
         [](Canvas& c) {
             c.HLine(1, 22, 11, Gray);
             c.HLine(1, 22, 12, White);
         }},
        {"TMoxVLine",
         [](Canvas& c) {
             c.VLine(11, 1, 22, Gray);
             c.VLine(12, 1, 22, White);
         }},
        {"TMoxDLine",
         [](Canvas& c) {
             c.Line(1, 22, 22, 1, Gray);
             c.Line(2, 22, 22, 2, White);
         }},
        {"TMoxSpeedBtn",
         [](Canvas& c) {
             c.Raised(2, 4, 21, 19);
             c.HLine(6, 14, 11, Green);
             c.HLine(6, 14, 12, Green);
             for (int i = 0; i < 4; ++i)
                 c.VLine(14 + i, 8 + i, 15 - i, Green);
         }},
        {"TMoxCalPanel",
         [](Canvas& c) {
             c.Raised(0, 0, 23, 23);
             CalendarGlyph(c, 3, 3, 20, 20, Navy);
             c.Fill(13, 14, 15, 16, Red);
         }},

        // "MoxLyrConv": the unit convertors, by the unit they start from, each
        // in a colour of its own among its neighbours.
        {"TMoxTempConvertor", Convertor("^C", Red)},
        {"TMoxDistConvertor", Convertor("KM", Navy)},
        {"TMoxMassConvertor", Convertor("KG", Maroon)},
        {"TMoxVolConvertor", Convertor("L", Blue)},
        {"TMoxAreaConvertor", Convertor("M2", Green)},
        {"TMoxPressureConvertor", Convertor("PA", Purple)},
        {"TMoxVelocityConvertor", Convertor("M/S", Teal)},
        {"TMoxAccelConvertor", Convertor("G", Olive)},
        {"TMoxForceConvertor", Convertor("N", Black)},
        {"TMoxEnergyConvertor", Convertor("J", Red)},
        {"TMoxPowerConvertor", Convertor("W", Green)},
        {"TMoxFuelConvertor", Convertor("MPG", Maroon)},
        {"TMoxFlowConvertor", Convertor("L/S", Navy)},
        {"TMoxFlowMassConvertor", Convertor("KG/S", Purple)},
        {"TMoxTorqueConvertor", Convertor("NM", Gray)},
        {"TMoxRActiveConvertor", Convertor("VAR", Blue)},
        {"TMoxAngleConvertor", Convertor("DEG", Teal)},
        {"TMoxTimeConvertor", Convertor("SEC", Black)},
    };
    return recipes;
}

void PutLE(std::vector<uint8_t>& Out, uint32_t Value, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        Out.push_back(static_cast<uint8_t>((Value >> (8 * i)) & 0xff));
}

// The sixteen colours of the standard Windows palette, as RGB.
constexpr std::array<uint32_t, 16> ColourTable = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

std::vector<NamedPicture> DrawPaletteBitmaps()
{
    std::vector<NamedPicture> pictures;
    for (const auto& [name, recipe] : Recipes()) {
        Canvas canvas(IconSide, IconSide, Background);
        recipe(canvas);
        // The corner decides transparency; no recipe may paint it.
        canvas.Dot(0, IconSide - 1, Background);
        pictures.push_back({name, canvas.Take()});
    }
    return pictures;
}

Picture DrawPackageIcon()
{
    Canvas c(32, 32, Background);
    c.Raised(1, 1, 30, 30, Navy);
    c.Sunken(4, 6, 27, 16);
    c.TextIn(6, 25, 9, "MOX", Maroon);
    c.Fill(4, 20, 27, 26, Teal);
    c.TextIn(4, 27, 21, "LYR", White);
    c.Dot(0, 31, Background);
    return c.Take();
}

std::vector<uint8_t> EncodeBmp4(const Picture& Image)
{
    const uint32_t rowBytes = ((static_cast<uint32_t>(Image.Width) * 4 + 31) / 32) * 4;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(Image.Height);
    const uint32_t offset = 14 + 40 + 16 * 4;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLE(out, offset + pixelBytes, 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    PutLE(out, 40, 4);                                       // biSize
    PutLE(out, static_cast<uint32_t>(Image.Width), 4);
    PutLE(out, static_cast<uint32_t>(Image.Height), 4);      // bottom-up
    PutLE(out, 1, 2);                                        // planes
    PutLE(out, 4, 2);                                        // bits per pixel
    PutLE(out, 0, 4);                                        // BI_RGB
    PutLE(out, pixelBytes, 4);
    PutLE(out, 2835, 4);                                     // 72 dpi
    PutLE(out, 2835, 4);
    PutLE(out, 16, 4);                                       // colours used
    PutLE(out, 16, 4);                                       // colours important
    for (uint32_t rgb : ColourTable) {
        out.push_back(static_cast<uint8_t>(rgb & 0xff));           // blue
        out.push_back(static_cast<uint8_t>((rgb >> 8) & 0xff));    // green
        out.push_back(static_cast<uint8_t>((rgb >> 16) & 0xff));   // red
        out.push_back(0);
    }
    for (int y = Image.Height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(rowBytes, 0);
        for (int x = 0; x < Image.Width; ++x) {
            const uint8_t index = Image.Pixels[static_cast<size_t>(y * Image.Width + x)] & 0x0f;
            row[static_cast<size_t>(x / 2)] |= x % 2 == 0 ? static_cast<uint8_t>(index << 4) : index;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace moxlyr::art
