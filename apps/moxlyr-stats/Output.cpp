#include "Output.h"

#include "apps/common/ReportColumns.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace moxlyr::stats {

namespace {

// Characters, not bytes, for the columns of the text output.
size_t Utf8Width(std::string_view Text)
{
    return static_cast<size_t>(
        std::count_if(Text.begin(), Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PadTo(const std::string& Text, size_t Width)
{
    const size_t width = Utf8Width(Text);
    return Text + std::string(Width > width ? Width - width : 0, ' ');
}

std::string FieldsOf(const TReport& Report)
{
    return Report.Fields.size() == 2 ? Report.Fields[1] + " ~ " + Report.Fields[0] : Report.Fields.front();
}

// ---------------------------------------------------------------- text

class TTextWriter : public TReportWriter {
public:
    TTextWriter(std::ostream& Out, const TRunInfo& Run, const TNumberStyle& Style)
        : FOut(Out), FRun(Run), FStyle(Style)
    {
    }

    void Write(const TReport& Report) override
    {
        if (FWritten++)
            FOut << '\n';
        FOut << Heading(Report) << '\n';
        WriteLines(Report);
        WriteTable(Report.Table);
        for (const std::string& note : Report.Notes)
            FOut << note << '\n';
    }

private:
    std::string Heading(const TReport& Report) const
    {
        std::string heading = EscapeForTerminal(Report.Title) + " in " + EscapeForTerminal(FRun.SourceName);
        if (Report.Group)
            heading += " for " + EscapeForTerminal(*FRun.GroupBy) + " = " + EscapeForTerminal(Report.Group->Label);
        heading += " (" + std::to_string(Report.Rows) + (Report.Rows == 1 ? " row" : " rows");
        if (Report.NullRows > 0)
            heading += "; " + std::to_string(Report.NullRows) + " with nulls left out";
        if (Report.BadRows > 0)
            heading += "; " + std::to_string(Report.BadRows) + " not numbers skipped";
        return heading + ")";
    }

    // The component's lines with their values in the chosen style, then the
    // tool's, in the two columns every report of the suite's programs has.
    void WriteLines(const TReport& Report)
    {
        const vcl::Owned<vcl::TStringList> lines(new vcl::TStringList);
        for (const vcl::String& line : Report.ComponentLines) {
            const size_t tab = line.find('\t');
            const auto restyled = tab == vcl::String::npos ? Report.Restyled.end()
                                                           : Report.Restyled.find(line.substr(0, tab));
            lines->Add(restyled == Report.Restyled.end()
                          ? line
                          : line.substr(0, tab + 1) + vcl::Utf8ToAnsi(restyled->second(FStyle)));
        }
        for (const TTextLine& line : Report.ToolLines)
            lines->Add(vcl::Utf8ToAnsi(line.Value ? line.Caption + "\t" + line.Value(FStyle) : line.Caption));
        for (const vcl::String& line : apps::AlignReportColumns(*lines))
            FOut << vcl::AnsiToUtf8(line) << '\n';
    }

    void WriteTable(const std::vector<std::vector<TTextValue>>& Table)
    {
        std::vector<std::vector<std::string>> cells;
        std::vector<size_t> widths;
        for (const auto& row : Table) {
            cells.emplace_back();
            for (size_t c = 0; c < row.size(); ++c) {
                cells.back().push_back(row[c](FStyle));
                widths.resize(std::max(widths.size(), c + 1));
                widths[c] = std::max(widths[c], Utf8Width(cells.back().back()));
            }
        }
        for (const auto& row : cells) {
            std::string line;
            for (size_t c = 0; c < row.size(); ++c)
                line += c + 1 < row.size() ? PadTo(row[c], widths[c] + 2) : row[c];
            FOut << line << '\n';
        }
    }

    std::ostream& FOut;
    TRunInfo FRun;
    TNumberStyle FStyle;
    int FWritten = 0;
};

// ---------------------------------------------------------------- csv, tsv

// A value's text in the machine formats: numbers in their shortest
// round-trip form (at double precision), flags as true and false.
struct TValueTexts {
    std::string Value, Lower, Upper;
};

std::string NumberText(long double Value) { return ShortestText(static_cast<double>(Value)); }

TValueTexts TextsOf(const TFigureValue& Value)
{
    struct Visitor {
        TValueTexts operator()(std::monostate) const { return {}; }
        TValueTexts operator()(long double v) const { return {NumberText(v), "", ""}; }
        TValueTexts operator()(int64_t v) const { return {std::to_string(v), "", ""}; }
        TValueTexts operator()(bool v) const { return {v ? "true" : "false", "", ""}; }
        TValueTexts operator()(const std::string& v) const { return {v, "", ""}; }
        TValueTexts operator()(const TInterval& v) const
        {
            return {"", v.Lower ? NumberText(*v.Lower) : "", v.Upper ? NumberText(*v.Upper) : ""};
        }
    };
    return std::visit(Visitor{}, Value);
}

class TDelimitedWriter : public TReportWriter {
public:
    TDelimitedWriter(std::ostream& Out, const TRunInfo& Run, char Separator)
        : FOut(Out), FGrouped(Run.GroupBy.has_value()), FSeparator(Separator)
    {
        std::vector<std::string> header{"report"};
        if (FGrouped)
            header.push_back("group");
        for (const char* name : {"field", "figure", "value", "lower", "upper"})
            header.push_back(name);
        WriteRecord(header);
    }

    void Write(const TReport& Report) override
    {
        for (const TFigure& figure : Report.Figures) {
            const TValueTexts texts = TextsOf(figure.Value);
            std::vector<std::string> record{Report.Kind};
            if (FGrouped)
                record.push_back(Report.Group && Report.Group->Class != TGroupKey::TClass::Null ? Report.Group->Label
                                                                                                 : "");
            for (const std::string& field : {FieldsOf(Report), figure.Name, texts.Value, texts.Lower, texts.Upper})
                record.push_back(field);
            WriteRecord(record);
        }
    }

private:
    void WriteRecord(const std::vector<std::string>& Fields)
    {
        for (size_t i = 0; i < Fields.size(); ++i) {
            if (i > 0)
                FOut << FSeparator;
            FOut << (FSeparator == ',' ? CsvField(Fields[i]) : TsvField(Fields[i]));
        }
        FOut << '\n';
    }

    // RFC 4180: quoted when it holds a comma, a quote or a line break, with
    // its quotes doubled.
    static std::string CsvField(const std::string& Text)
    {
        if (Text.find_first_of(",\"\r\n") == std::string::npos)
            return Text;
        std::string quoted = "\"";
        for (char c : Text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }

    // TSV has no quoting: a tab, a line break or a backslash is escaped
    // with a backslash (\t, \n, \r, \\).
    static std::string TsvField(const std::string& Text)
    {
        std::string escaped;
        for (char c : Text) {
            switch (c) {
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\\': escaped += "\\\\"; break;
            default: escaped += c;
            }
        }
        return escaped;
    }

    std::ostream& FOut;
    bool FGrouped;
    char FSeparator;
};

// ---------------------------------------------------------------- json

// A JSON string: quotes, backslashes and control characters escaped, and
// bytes that are not UTF-8 replaced by U+FFFD, so the output always parses.
std::string JsonString(std::string_view Text)
{
    std::string out = "\"";
    for (size_t i = 0; i < Text.size();) {
        const auto c = static_cast<unsigned char>(Text[i]);
        if (c < 0x80) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", c);
                out += code;
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // The length of a well-formed sequence starting here, or 0.
        size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length && i + length <= Text.size()) {
            for (size_t k = 1; k < length; ++k)
                if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80)
                    length = 0;
            const auto second = length ? static_cast<unsigned char>(Text[i + 1]) : 0;
            // Overlong forms, surrogates and code points beyond U+10FFFF.
            if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90)
                || (c == 0xF4 && second > 0x8F))
                length = 0;
        } else {
            length = 0;
        }
        if (length) {
            out.append(Text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out + "\"";
}

std::string JsonNumber(long double Value)
{
    const double v = static_cast<double>(Value);
    return std::isfinite(v) ? ShortestText(v) : "null";
}

std::string JsonValue(const TFigureValue& Value)
{
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(long double v) const { return JsonNumber(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return JsonString(v); }
        std::string operator()(const TInterval& v) const
        {
            return "{\"lower\": " + (v.Lower ? JsonNumber(*v.Lower) : "null")
                   + ", \"upper\": " + (v.Upper ? JsonNumber(*v.Upper) : "null") + "}";
        }
    };
    return std::visit(Visitor{}, Value);
}

std::string JsonGroup(const TGroupKey& Key)
{
    switch (Key.Class) {
    case TGroupKey::TClass::Null: return "null";
    // JSON has no infinity: an infinite group value is named in a string.
    case TGroupKey::TClass::Number: return std::isfinite(Key.Number) ? Key.Label : JsonString(Key.Label);
    default: return JsonString(Key.Bytes);
    }
}

std::string JsonOptional(const std::optional<std::string>& Text) { return Text ? JsonString(*Text) : "null"; }

class TJsonWriter : public TReportWriter {
public:
    TJsonWriter(std::ostream& Out, const TRunInfo& Run) : FOut(Out)
    {
        FOut << "{\n  \"input\": " << JsonString(Run.Input) << ",\n  \"table\": " << JsonOptional(Run.Table)
             << ",\n  \"where\": " << JsonOptional(Run.Where) << ",\n  \"group_by\": " << JsonOptional(Run.GroupBy)
             << ",\n  \"reports\": [";
    }

    void Write(const TReport& Report) override
    {
        FOut << (FWritten++ ? ",\n" : "\n") << "    {\"report\": " << JsonString(Report.Kind) << ", \"fields\": [";
        for (size_t i = 0; i < Report.Fields.size(); ++i)
            FOut << (i ? ", " : "") << JsonString(Report.Fields[i]);
        FOut << "]";
        if (Report.Group)
            FOut << ", \"group\": " << JsonGroup(*Report.Group);
        FOut << ",\n     \"figures\": {";
        for (size_t i = 0; i < Report.Figures.size(); ++i)
            FOut << (i ? ",\n       " : "\n       ") << JsonString(Report.Figures[i].Name) << ": "
                 << JsonValue(Report.Figures[i].Value);
        FOut << "}}";
    }

    void Finish() override { FOut << (FWritten ? "\n  ]\n}\n" : "]\n}\n"); }

private:
    std::ostream& FOut;
    int FWritten = 0;
};

}  // namespace

std::unique_ptr<TReportWriter> MakeReportWriter(TOutputFormat Format, std::ostream& Out, const TRunInfo& Run,
                                                const TNumberStyle& Style)
{
    switch (Format) {
    case TOutputFormat::Csv: return std::make_unique<TDelimitedWriter>(Out, Run, ',');
    case TOutputFormat::Tsv: return std::make_unique<TDelimitedWriter>(Out, Run, '\t');
    case TOutputFormat::Json: return std::make_unique<TJsonWriter>(Out, Run);
    case TOutputFormat::Text: break;
    }
    return std::make_unique<TTextWriter>(Out, Run, Style);
}

}  // namespace moxlyr::stats
