#include "platform/printable.h"

#include <cstdint>
#include <cstdio>

std::size_t DecodeUtf8(std::string_view bytes, std::size_t at, char32_t &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80)
        return code = lead, 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, min = 0x10000;
    else
        return 0;
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

namespace {

// Characters that move or hide text on a terminal or in a dialog.
bool IsHidden(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
}

std::string Escape(const char *format, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string PrintableText(std::string_view bytes, std::size_t maxChars)
{
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t at = 0; at < bytes.size(); ++chars) {
        if (chars == maxChars)
            return shown + "...";
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes, at, code);
        if (length == 0)
            shown += Escape("\\x%02x", static_cast<std::uint8_t>(bytes[at]));
        else if (IsHidden(code))
            shown += code < 0x80 ? Escape("\\x%02x", code) : Escape("\\u{%04x}", code);
        else
            shown.append(bytes.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return shown;
}
