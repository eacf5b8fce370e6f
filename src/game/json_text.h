#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The little JSON the browser surface speaks: written by hand, read into a
// tree. Text is UTF-8 throughout; \u escapes are read into UTF-8.

// A JSON string literal for `text`, quotes included.
std::string JsonString(const std::string &text);

// One value of a JSON text.
struct TJsonValue {
    enum TKind { jkNull, jkBool, jkNumber, jkString, jkArray, jkObject } Kind = jkNull;
    bool Bool = false;
    double Number = 0;
    std::string String;
    std::vector<TJsonValue> Items;
    std::map<std::string, TJsonValue> Members;

    // The member `name` of an object; null when there is none.
    const TJsonValue &operator[](const std::string &name) const;
};

// The value of a whole JSON text; nothing when it is not valid JSON or nests deeper than 64.
std::optional<TJsonValue> ParseJson(const std::string &text);
