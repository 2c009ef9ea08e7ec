#include "DesignerScript.h"

#include <string>

namespace moxlyr::designer {

TScriptLine::TScriptLine(int Number, const std::string& Utf8Text) : FNumber(Number), FLine(vcl::Utf8ToAnsi(Utf8Text))
{
    if (!FLine.empty() && FLine.back() == '\r')
        FLine.pop_back();
    const size_t first = FLine.find_first_not_of(" \t");
    if (first == vcl::String::npos || FLine[first] == '#')
        return;
    size_t i = first;
    while (i < FLine.size()) {
        Token token;
        token.Start = i;
        if (FLine[i] == '"') {
            token.Quoted = true;
            for (++i;; ++i) {
                if (i >= FLine.size())
                    throw EScriptError("a quoted text without its closing quote");
                if (FLine[i] == '"')
                    break;
                if (FLine[i] == '\\' && i + 1 < FLine.size() && (FLine[i + 1] == '"' || FLine[i + 1] == '\\'))
                    ++i;
                token.Text += FLine[i];
            }
            ++i;
        } else {
            while (i < FLine.size() && FLine[i] != ' ' && FLine[i] != '\t')
                token.Text += FLine[i++];
        }
        FWords.push_back(std::move(token));
        while (i < FLine.size() && (FLine[i] == ' ' || FLine[i] == '\t'))
            ++i;
    }
}

const vcl::String& TScriptLine::Word(size_t Index, const char* What) const
{
    if (Index >= FWords.size())
        throw EScriptError(GetCommand() + ": " + What + " is missing");
    return FWords[Index].Text;
}

vcl::String TScriptLine::Rest(size_t Index, const char* What) const
{
    Word(Index, What);
    if (Index + 1 == FWords.size() && FWords[Index].Quoted)
        return FWords[Index].Text;
    return vcl::TrimRight(FLine.substr(FWords[Index].Start));
}

void TScriptLine::ExpectAtMost(size_t Count) const
{
    if (FWords.size() > Count)
        throw EScriptError(GetCommand() + ": unexpected '" + FWords[Count].Text + "'");
}

std::optional<TScriptLine> TScriptReader::Next()
{
    std::string text;
    if (!std::getline(FIn, text))
        return std::nullopt;
    return TScriptLine(++FNumber, text);
}

}  // namespace moxlyr::designer
