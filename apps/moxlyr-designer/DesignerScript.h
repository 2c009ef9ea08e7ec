// The designer's script: one command a line, words separated by blanks, a
// word in double quotes keeping its blanks (\" and \\ inside), '#' starting
// a comment line. Scripts are UTF-8; names and values become the
// platform's Windows-1252 text.
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <istream>
#include <optional>
#include <vector>

namespace moxlyr::designer {

// A mistake in the script itself: an unknown command, class, component or
// property, or missing or malformed arguments. The program stops with exit
// status 2.
class EScriptError : public vcl::Exception {
public:
    using Exception::Exception;
};

class TScriptLine {
public:
    TScriptLine(int Number, const std::string& Utf8Text);

    int GetNumber() const { return FNumber; }
    bool IsBlank() const { return FWords.empty(); }
    const vcl::String& GetCommand() const { return FWords.front().Text; }
    size_t GetWordCount() const { return FWords.size(); }
    // Word Index (the command is word 0); raises EScriptError naming What
    // when the line has no such word.
    const vcl::String& Word(size_t Index, const char* What) const;
    // Everything from word Index to the end of the line: one quoted word
    // unquoted, else the text as written.
    vcl::String Rest(size_t Index, const char* What) const;
    // Raises EScriptError when the line has more than Count words.
    void ExpectAtMost(size_t Count) const;

private:
    struct Token {
        vcl::String Text;
        size_t Start = 0;
        bool Quoted = false;
    };
    int FNumber;
    vcl::String FLine;
    std::vector<Token> FWords;
};

// Reads the script line by line.
class TScriptReader {
public:
    explicit TScriptReader(std::istream& In) : FIn(In) {}
    // The next line; raises EScriptError for a line that cannot be read
    // into words (an unclosed quote).
    std::optional<TScriptLine> Next();
    int GetLineNumber() const { return FNumber; }

private:
    std::istream& FIn;
    int FNumber = 0;
};

}  // namespace moxlyr::designer
