#include "ui/puzzle_title.h"

#include "platform/printable.h"
#include "ui/Unit1.h"
#include "ui/window_rules.h"

namespace {

std::string Capitalised(std::string word)
{
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

} // namespace

std::string CollectionTitle(const TCollectionEntry &entry)
{
    std::string name = FilePart(entry.File);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    const bool graded = entry.Level >= lvEasy && entry.Level <= lvExpert;
    const std::string level = graded ? Capitalised(LevelName(static_cast<TLevel>(entry.Level))) + " " : "";
    return level + PrintableText(name);
}

std::string RandomTitle(int rows, int cols, TLevel level, std::uint32_t seed)
{
    return "Random " + SizeText(rows, cols) + " " + LevelName(level) + ", seed " + std::to_string(seed);
}

std::string TitledCaption(const std::string &fileName, const std::string &title)
{
    if (title.empty() || fileName != kUnknownFileName)
        return CaptionText(fileName);
    return "Black & White - " + title;
}
