#include "files/section_replace.h"

#include "model/puzzle.h"
#include "platform/strings.h"

#include <algorithm>
#include <vector>

namespace {

struct TRawLine {
    std::string_view Text;
    std::string_view End; // "\r\n", "\r", "\n", or empty for an unended last line
};

// The lines as the reader sees them (CR LF, CR alone and LF alone each end
// one), each with the bytes that end it.
std::vector<TRawLine> SplitKeepingEnds(std::string_view bytes)
{
    std::vector<TRawLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::size_t next = end < bytes.size() ? end + 1 : end;
        if (end < bytes.size() && bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
            ++next;
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, next - end)});
        start = next;
    }
    return lines;
}

} // namespace

std::string ReplaceSection(std::string_view fileBytes, TPuzzle &puzzle, TFileSection section)
{
    const std::vector<TRawLine> file = SplitKeepingEnds(fileBytes);
    const auto lineOf = [&](int i) { return i < static_cast<int>(file.size()) ? file[i].Text : std::string_view(); };
    const int rows = puzzle.GetRows();
    const int conditionsEnd = 5 + rows;

    // Where the section goes in the file, and where it is in the writer's lines.
    int at = conditionsEnd, from = conditionsEnd;
    const char *head = "[SOLUTION]";
    if (section == fsProgress) {
        head = "[PROGRESS]";
        at += lineOf(conditionsEnd) == "[SOLUTION]" ? rows + 1 : 0;
        from += puzzle.GetHasSolution() ? rows + 1 : 0;
    }
    TStrings written;
    puzzle.WriteToLines(written, section == fsProgress);
    const int length = rows + 1;
    const int oldLength = lineOf(at) == head ? length : 0;

    const std::string_view newEnd = at > 0 && at - 1 < static_cast<int>(file.size()) ? file[at - 1].End : "\r\n";
    std::string out;
    out.reserve(fileBytes.size() + static_cast<std::size_t>(length) * (puzzle.GetCols() + 2));
    const int count = static_cast<int>(file.size());
    for (int i = 0; i <= count; ++i) {
        if (i == std::min(at, count))
            for (int k = from; k < from + length; ++k)
                out.append(written.Strings(k)).append(newEnd.empty() ? std::string_view("\r\n") : newEnd);
        if (i < count && (i < at || i >= at + oldLength))
            out.append(file[i].Text).append(file[i].End);
    }
    return out;
}
