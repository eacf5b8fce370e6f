#include "platform/convert.h"

#include "platform/errors.h"
#include "platform/printable.h"

#include <limits>

std::int32_t StrToInt(const std::string &text)
{
    std::size_t i = text.find_first_not_of(' ');
    bool negative = false;
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // Accumulate in 64 bits and stop as soon as 32 bits are exceeded, so a
    // long run of digits cannot overflow.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    bool anyDigit = false;
    for (; i != std::string::npos && i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + (ch - '0');
        anyDigit = true;
        if (value > limit)
            break;
    }
    if (!anyDigit || i != text.size() || value > limit)
        throw EConvertError("'" + PrintableText(text, kQuotedChars) + "' is not a valid integer value");
    return static_cast<std::int32_t>(negative ? -value : value);
}

char CharAt(const std::string &text, std::size_t position)
{
    if (position < 1 || position > text.size())
        throw ERangeError();
    return text[position - 1];
}
