#pragma once

#include <cstdint>
#include <string>

// Decimal integer with an optional sign after optional leading blanks.
// Anything else, or a value outside 32 bits, raises EConvertError quoting
// the text (shortened, and escaped where it is not printable).
std::int32_t StrToInt(const std::string &text);

// The character at 1-based `position`, as the classic string indexing reads
// it; a position outside the text raises ERangeError.
char CharAt(const std::string &text, std::size_t position);
