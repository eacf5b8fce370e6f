#include "platform/strings.h"

#include "platform/file_io.h"

const std::string &TStrings::Strings(int index) const
{
    static const std::string kEmpty;
    return index >= 0 && index < Count() ? Lines[index] : kEmpty;
}

std::string TStrings::Text() const
{
    std::string text;
    for (const std::string &line : Lines)
        text.append(line).append("\r\n");
    return text;
}

void TStrings::SetText(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    Lines = std::move(lines);
}

void TStrings::LoadFromFile(const std::string &fileName)
{
    SetText(ReadFileBytes(fileName));
}

void TStrings::SaveToFile(const std::string &fileName) const
{
    WriteFileBytes(fileName, Text());
}
