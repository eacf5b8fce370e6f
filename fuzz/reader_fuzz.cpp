// Any bytes as a puzzle file. A text the reader accepts must write out and
// read back to the same puzzle; a rejected or malformed one must leave the
// puzzle exactly as it was.
#include "files/section_replace.h"
#include "model/puzzle.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/strings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Everything a read may change: circles, sides (through a fresh progress),
// stored solution, snapshot, mode.
std::string StateOf(const TPuzzle &puzzle)
{
    TPuzzle copy = puzzle;
    TStrings lines;
    copy.WriteToLines(lines, true);
    std::string state = lines.Text() + "mode " + std::to_string(puzzle.GetMode()) + "\nsnapshot ";
    for (const auto &row : puzzle.GetProgress())
        for (std::int32_t digit : row)
            state += std::to_string(digit) + ",";
    return state;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// A board that differs from anything a small file gives: lines, circles,
// a stored solution, edit mode.
TPuzzle StartingBoard()
{
    TPuzzle puzzle;
    puzzle.SetSize(3, 4);
    puzzle.Cell(0, 1).SetCircle(ckBlack);
    puzzle.Cell(2, 2).SetCircle(ckWhite);
    puzzle.SetEdge(1, 1, sdRight, lsLine);
    puzzle.SetHasSolution(true);
    TIntGrid solution = puzzle.GetSolution();
    solution[0][0] = 3;
    puzzle.SetSolution(solution);
    puzzle.SetMode(pmEdit);
    return puzzle;
}

// Where line `index` starts (CR LF, CR alone and LF alone each end a line).
std::size_t LineOffset(const std::string &bytes, int index)
{
    std::size_t at = 0;
    for (int i = 0; i < index && at < bytes.size(); ++i) {
        at = bytes.find_first_of("\r\n", at);
        if (at == std::string::npos)
            return bytes.size();
        at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    return at;
}

// A section written back keeps every byte before it and from "[END]" on,
// reads back, and writing it once more changes nothing.
void CheckSectionReplaced(const std::string &file, const TPuzzle &puzzle, TFileSection section)
{
    TPuzzle board = puzzle;
    board.SetHasSolution(board.GetHasSolution() || section == fsSolution);
    const std::string out = ReplaceSection(file, board, section);
    const int rows = puzzle.GetRows();
    TStrings lines;
    lines.SetText(file);
    int end = 5 + rows;
    const bool hasSolution = lines.Strings(end) == "[SOLUTION]";
    end += hasSolution ? rows + 1 : 0;
    const int before = section == fsSolution ? 5 + rows : end;
    end += lines.Strings(end) == "[PROGRESS]" ? rows + 1 : 0;
    const std::size_t head = LineOffset(file, before), tail = file.size() - LineOffset(file, end);
    Require(out.compare(0, head, file, 0, head) == 0);
    Require(out.size() >= tail && out.compare(out.size() - tail, tail, file, file.size() - tail, tail) == 0);

    TStrings again;
    again.SetText(out);
    TPuzzle reread = StartingBoard();
    Require(reread.ReadFromLines(again));
    Require(ReplaceSection(out, reread, section) == out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxFileBytes) // the file layer refuses these before reading
        return 0;
    TStrings lines;
    lines.SetText(std::string(reinterpret_cast<const char *>(data), size));

    TPuzzle puzzle = StartingBoard();
    const std::string before = StateOf(puzzle);
    bool accepted = false;
    try {
        accepted = puzzle.ReadFromLines(lines);
    } catch (const EPlatformError &error) {
        Require(!error.Message().empty() && error.Message().size() < 400);
    }
    if (!accepted) {
        Require(StateOf(puzzle) == before);
        return 0;
    }

    Require(puzzle.GetMode() == pmPlay);
    TPuzzle written = puzzle;
    TStrings text;
    written.WriteToLines(text, true);
    TPuzzle again = StartingBoard();
    Require(again.ReadFromLines(text));
    Require(StateOf(again) == StateOf(puzzle));

    const std::string file(reinterpret_cast<const char *>(data), size);
    CheckSectionReplaced(file, puzzle, fsSolution);
    CheckSectionReplaced(file, puzzle, fsProgress);
    return 0;
}
