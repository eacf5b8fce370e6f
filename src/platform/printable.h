#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a field of a file, a file name) made safe to show in a
// message: valid UTF-8 stays as it is; control characters, invisible
// direction marks and bytes that are not UTF-8 become escapes such as \x1b,
// \xff or \u{202e}. Longer texts keep their first `maxChars` characters,
// followed by "...".
std::string PrintableText(std::string_view bytes, std::size_t maxChars = std::string_view::npos);

// How much of a bad field a message quotes.
inline constexpr std::size_t kQuotedChars = 40;

// Length of the valid UTF-8 sequence that starts at `at`, its code point in
// `code`; 0 when the byte there starts none (overlong forms and surrogates
// are not valid).
std::size_t DecodeUtf8(std::string_view bytes, std::size_t at, char32_t &code);
