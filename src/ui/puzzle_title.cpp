/*
 * Builds the names shown for puzzles without a file, and picks between them and the file's own
 * caption.
 */
#include "ui/puzzle_title.h"

#include "platform/printable.h"
#include "ui/Unit1.h"
#include "ui/window_rules.h"
#include "ui/window_texts.h"

std::string CollectionTitle(const TCollectionEntry &entry)
{
    std::string name = FilePart(entry.File);
    // A leading dot is no extension: ".kvz" stays whole, "a.b.kvz" becomes "a.b".
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    const bool graded = entry.Level >= lvEasy && entry.Level <= lvExpert;
    if (!graded)
        return PrintableText(name);
    // One arg() call fills both places at once, so a "%1" inside the puzzle name is not replaced.
    return TWindowTexts::tr("%1 %2", "level and puzzle name")
        .arg(LevelTitle(static_cast<TLevel>(entry.Level)), QString::fromStdString(PrintableText(name)))
        .toStdString();
}

std::string RandomTitle(int rows, int cols, TLevel level, std::uint32_t seed)
{
    return TWindowTexts::tr("Random %1 %2, seed %3")
        .arg(QString::fromStdString(SizeText(rows, cols)), LevelWord(level), QString::number(seed))
        .toStdString();
}

std::string TitledCaption(const std::string &fileName, const std::string &title)
{
    // A real file name wins even when a title is given.
    if (fileName != kUnknownFileName)
        return CaptionText(fileName);
    return KindText() + " - " + (title.empty() ? TWindowTexts::tr("Unknown").toStdString() : title);
}
