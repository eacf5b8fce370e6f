/*
 * Reads JSON text into a tree of TJsonValue and writes strings as JSON. ParseJson runs a recursive
 * descent reader with one position, At, which moves forward through the text; Value looks at the
 * next character and hands over to the method for that type. A false from any of them is passed
 * straight up, so the caller gets a whole document or nothing.
 */
#include "game/json_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxDepth = 64;

class TJsonReader {
public:
    explicit TJsonReader(const std::string &text) : Text(text) {}

    std::optional<TJsonValue> Document()
    {
        TJsonValue value;
        if (!Value(value, 0))
            return std::nullopt;
        SkipBlanks();
        // Anything but blanks after the value makes the document invalid, so "{} x" is refused.
        if (At != Text.size())
            return std::nullopt;
        return value;
    }

private:
    void SkipBlanks()
    {
        while (At < Text.size() && (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\n' || Text[At] == '\r'))
            ++At;
    }

    bool Take(char ch)
    {
        SkipBlanks();
        if (At < Text.size() && Text[At] == ch) {
            ++At;
            return true;
        }
        return false;
    }

    // Unlike Take, this does not skip blanks, which the second half of a surrogate pair relies on.
    // When fewer characters remain than the word has, compare reports a difference and At stays
    // put.
    bool Word(const char *word)
    {
        const std::string w = word;
        if (Text.compare(At, w.size(), w) != 0)
            return false;
        At += w.size();
        return true;
    }

    bool Value(TJsonValue &value, int depth)
    {
        // Each nested array or object adds one to depth, so this bounds the recursion and deeply
        // nested input fails instead of using up the stack. The outermost value has depth 0.
        if (depth > kMaxDepth)
            return false;
        SkipBlanks();
        if (At >= Text.size())
            return false;
        const char ch = Text[At];
        if (ch == '{')
            return Object(value, depth);
        if (ch == '[')
            return Array(value, depth);
        if (ch == '"') {
            value.Kind = TJsonValue::jkString;
            return String(value.String);
        }
        if (Word("true") || Word("false")) {
            value.Kind = TJsonValue::jkBool;
            // Word has already moved At past the word, so its last two letters tell which one it
            // was: "true" ends in "ue", "false" in "se".
            value.Bool = Text[At - 1] == 'e' && Text[At - 2] == 'u';
            return true;
        }
        if (Word("null"))
            return true;
        return Number(value);
    }

    bool Number(TJsonValue &value)
    {
        const size_t start = At;
        // This only gathers characters that can occur in a number; strtod judges the result. For
        // "1.2.3" it stops after "1.2", so end is not at the terminator and the value is refused.
        while (At < Text.size() && std::string("+-0123456789.eE").find(Text[At]) != std::string::npos)
            ++At;
        if (At == start)
            return false;
        const std::string digits = Text.substr(start, At - start);
        char *end = nullptr;
        value.Kind = TJsonValue::jkNumber;
        value.Number = std::strtod(digits.c_str(), &end);
        return end && *end == '\0';
    }

    static void PutUtf8(std::string &out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // The lead byte holds the top bits and each following byte six more. For 0xE9, the
            // shift by 6 gives 3 and so 0xC3, and the low six bits, 0x29, give 0xA9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool Hex4(unsigned &code)
    {
        // Checked once for all four digits, so the loop can read without testing the end again.
        if (At + 4 > Text.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = Text[At++];
            const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (digit < 0)
                return false;
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    bool String(std::string &out)
    {
        ++At; // the opening quote
        while (At < Text.size()) {
            const char ch = Text[At++];
            if (ch == '"')
                return true;
            // JSON requires control characters inside strings to be escaped, so a raw line break
            // is refused.
            if (static_cast<unsigned char>(ch) < 0x20)
                return false;
            if (ch != '\\') {
                out += ch;
                continue;
            }
            if (At >= Text.size())
                return false;
            const char escaped = Text[At++];
            // The two strings match position by position: 'n' is at index 5 in the first, and the
            // line feed is at index 5 in the second.
            const std::string from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
            if (const size_t i = from.find(escaped); i != std::string::npos) {
                out += to[i];
                continue;
            }
            unsigned code = 0;
            if (escaped != 'u' || !Hex4(code))
                return false;
            if (code >= 0xD800 && code < 0xDC00) { // a surrogate pair
                unsigned low = 0;
                if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                    return false;
                // Each half carries ten bits above 0x10000. D83D and DE00 give 0x3D << 10 = 0xF400
                // and 0x200, which add up to 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            PutUtf8(out, code);
        }
        return false;
    }

    bool Array(TJsonValue &value, int depth)
    {
        ++At;
        value.Kind = TJsonValue::jkArray;
        if (Take(']'))
            return true;
        // A comma must be followed by another value, so "[1,]" fails when Value meets the bracket.
        do {
            value.Items.emplace_back();
            if (!Value(value.Items.back(), depth + 1))
                return false;
        } while (Take(','));
        return Take(']');
    }

    bool Object(TJsonValue &value, int depth)
    {
        ++At;
        value.Kind = TJsonValue::jkObject;
        if (Take('}'))
            return true;
        do {
            SkipBlanks();
            std::string name;
            // The end is tested before Text[At] is read, and the quote before String is called,
            // because String skips one character without looking at it.
            if (At >= Text.size() || Text[At] != '"' || !String(name) || !Take(':'))
                return false;
            if (!Value(value.Members[name], depth + 1))
                return false;
        } while (Take(','));
        return Take('}');
    }

    // A reference and not a copy, so the text must outlive the reader; ParseJson uses the reader
    // within a single expression.
    const std::string &Text;
    size_t At = 0;
};

} // namespace

std::string JsonString(const std::string &text)
{
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // < 0x20. As unsigned values they go through unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

const TJsonValue &TJsonValue::operator[](const std::string &name) const
{
    // One shared empty value answers for missing names, so lookups can be chained without tests
    // and the returned reference stays valid.
    static const TJsonValue none;
    const auto found = Members.find(name);
    return found == Members.end() ? none : found->second;
}

std::optional<TJsonValue> ParseJson(const std::string &text)
{
    return TJsonReader(text).Document();
}
