/*
 * Exercises reading and writing a puzzle as lines of text, and replacing a single section inside
 * an existing file. Nearly every case starts from one fourteen-line example, which small helpers
 * copy and damage at a given index, so the expected result can be written as an edit of the same
 * example. Puzzles are compared through a text dump of their state, which lets a failed read be
 * checked for leaving no trace. Table-driven cases pin the exact outcome, message and line of each
 * error, and a random run then looks for damage the table does not list.
 */
#include "files/section_replace.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

using TLines = std::vector<std::string>;

// 2 x 3, black and white circle on the top row, the rim loop as solution and
// the line along the top row as progress.
const TLines kExample = {
    "[BASIC]", "Rows=2", "Columns=3", "Kind=Black & White", "[CONDITIONS]", "12-", "---",
    "[SOLUTION]", "312", "110", "[PROGRESS]", "660", "000", "[END]",
};

TStrings ListOf(const TLines &lines)
{
    TStrings list;
    for (const std::string &line : lines)
        list.Add(line);
    return list;
}

std::string CrLfText(const TLines &lines)
{
    // Expected and written texts both pass through TStrings::Text, so comparing them checks the
    // lines, while the line ends come from that class on both sides.
    return ListOf(lines).Text();
}

TLines Replaced(TLines lines, int index, const std::string &line)
{
    lines[index] = line;
    return lines;
}

// The range must lie within the lines. For kExample, (10, 3) removes the progress section and (7,
// 6) removes solution and progress together; "[END]" stays in both cases.
TLines Erased(TLines lines, int first, int count)
{
    lines.erase(lines.begin() + first, lines.begin() + first + count);
    return lines;
}

TLines Truncated(TLines lines, int count)
{
    // A count above the size would not fail but pad with empty lines, so callers pass less than
    // the fourteen lines of the example.
    lines.resize(count);
    return lines;
}

void PrintGrid(std::ostream &out, const TIntGrid &grid)
{
    // The blank after each value and the slash after each row keep different grids from printing
    // alike: a row 1, 12 gives "1 12 /" and a row 11, 2 gives "11 2 /".
    for (const auto &row : grid) {
        for (std::int32_t v : row)
            out << v << ' ';
        out << '/';
    }
    out << '\n';
}

// Everything a read may change, as text for comparing whole puzzles.
std::string StateOf(const TPuzzle &puzzle)
{
    std::ostringstream out;
    out << puzzle.GetRows() << 'x' << puzzle.GetCols() << " mode " << puzzle.GetMode() << " kind " << puzzle.GetKindUnknown()
        << " solution " << puzzle.GetHasSolution() << '\n';
    PrintGrid(out, puzzle.GetSolution());
    PrintGrid(out, puzzle.GetProgress());
    // Colours are reduced to whether a cell has kCellColor: a blank if so, "!" if not. Two
    // different tints therefore look the same in this dump.
    for (int r = 0; r < puzzle.GetRows(); ++r) {
        for (int c = 0; c < puzzle.GetCols(); ++c)
            out << puzzle.Cell(r, c).GetCircle() << (puzzle.Cell(r, c).GetColor() == kCellColor ? ' ' : '!');
        out << '/';
    }
    return out.str() + '\n' + SidesPicture(puzzle);
}

// A puzzle whose every part differs from what any read would leave: edit
// mode, a snapshot older than the lines, a stored solution, a tinted cell,
// an odd kind flag.
void MakeLivedInPuzzle(TPuzzle &puzzle)
{
    MakeBoard(puzzle, 3, 4, {"1-2-", "--1-", "2---"});
    DrawPath(puzzle, {{0, 0}, {0, 1}, {0, 2}}, false);
    // Stored between the two paths, so it sees only the first one. The line drawn later in row 1
    // is on the board but was not there to be stored.
    puzzle.StoreSolution();
    puzzle.SetHasSolution(true);
    puzzle.SetMode(pmEdit);
    DrawPath(puzzle, {{1, 0}, {1, 1}, {1, 2}}, false);
    puzzle.CheckRules(false);
    // A successful read sets this flag to 0, so a 7 that survives shows that a failed read did not
    // touch it.
    puzzle.SetKindUnknown(7);
}

// The values also index the four counters of the damaged-text test, so a new outcome needs a
// larger array and a longer final loop there.
enum class TOutcome { Accepted, Rejected, ConvertError, RangeError };

struct Result {
    TOutcome Outcome;
    std::string Message;
    int Line = 0; // of an error, 1-based
};

Result Read(TPuzzle &puzzle, const TStrings &lines)
{
    // Turns the return value and both error types into one comparable result. Line stays 0 unless
    // an error was raised; an exception of another type passes through and fails the test.
    try {
        return {puzzle.ReadFromLines(lines) ? TOutcome::Accepted : TOutcome::Rejected, ""};
    } catch (const EConvertError &e) {
        return {TOutcome::ConvertError, e.Message(), e.Line()};
    } catch (const ERangeError &e) {
        return {TOutcome::RangeError, e.Message(), e.Line()};
    }
}

} // namespace

TEST(PuzzleFile, ExampleReadsBackToItsBoard)
{
    TPuzzle puzzle;
    // The old board is 3 x 4 with a solution and lines of its own, so the checks below also show
    // that reading shrinks the board and leaves nothing behind.
    MakeLivedInPuzzle(puzzle);
    TStrings list;
    list.SetText(CrLfText(kExample));
    ASSERT_TRUE(puzzle.ReadFromLines(list));

    EXPECT_EQ(puzzle.GetRows(), 2);
    EXPECT_EQ(puzzle.GetCols(), 3);
    EXPECT_EQ(puzzle.GetMode(), pmPlay);
    EXPECT_EQ(puzzle.GetKindUnknown(), 0);
    EXPECT_TRUE(puzzle.GetHasSolution());
    EXPECT_EQ(puzzle.GetSolution(), (TIntGrid{{3, 1, 2}, {1, 1, 0}}));
    EXPECT_EQ(puzzle.GetProgress(), (TIntGrid{{6, 6, 0}, {0, 0, 0}}));

    TPuzzle expected;
    // Only the top row of circles is given; the comparison below expects the second row to match
    // the "---" of the example.
    MakeBoard(expected, 2, 3, {"12-"});
    DrawPath(expected, {{0, 0}, {0, 1}, {0, 2}}, false);
    EXPECT_EQ(SidesPicture(puzzle), SidesPicture(expected));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(puzzle.Cell(r, c).GetCircle(), expected.Cell(r, c).GetCircle()) << r << ',' << c;
            EXPECT_EQ(puzzle.Cell(r, c).GetColor(), kCellColor) << r << ',' << c;
        }
}

TEST(PuzzleFile, ExampleWritesBackByteForByte)
{
    TPuzzle puzzle;
    ASSERT_TRUE(puzzle.ReadFromLines(ListOf(kExample)));
    TStrings out;
    // This line must be gone from the result: writing replaces the contents of the list instead of
    // adding to them.
    out.Add("stale");
    puzzle.WriteToLines(out, false);
    EXPECT_EQ(out.Text(), CrLfText(Erased(kExample, 10, 3)));
    puzzle.WriteToLines(out, true);
    EXPECT_EQ(out.Text(), CrLfText(kExample));

    // The progress written is the board at the moment of writing, not the
    // snapshot a Copy left behind.
    puzzle.SetEdge(1, 0, sdRight, lsNone);
    puzzle.WriteToLines(out, true);
    // Setting the right side of cell (1, 0) to lsNone turns the first digit of the last progress
    // row from 0 into 3; a drawn line there would give 6, as in the top row.
    EXPECT_EQ(out.Text(), CrLfText(Replaced(kExample, 12, "300")));

    // The flag alone decides whether the solution section is written. With no progress asked for
    // either, "[END]" directly follows the conditions.
    puzzle.SetHasSolution(false);
    puzzle.WriteToLines(out, false);
    EXPECT_EQ(out.Text(), CrLfText(Erased(kExample, 7, 6)));
}

TEST(PuzzleFile, ReadsWhatItWroteOnEverySize)
{
    // A fixed seed gives the same boards on each run, so a failure can be repeated.
    std::mt19937 random(5);
    // The first and last sizes are the extremes: the outcome table below has 0 rows and 101
    // columns rejected.
    for (auto [rows, cols] : {std::pair{1, 1}, {7, 5}, {100, 100}}) {
        TPuzzle source;
        source.SetSize(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                source.Cell(r, c).SetCircle(static_cast<TCircleKind>(random() % 3));
                source.SetEdge(r, c, sdRight, static_cast<TLineState>(random() % 3));
                source.SetEdge(r, c, sdBottom, static_cast<TLineState>(random() % 3));
            }
        // Must come after the random edges are set, or the solution compared would not hold them.
        source.StoreSolution();
        source.SetHasSolution(true);
        source.CheckRules(false);
        TStrings written;
        source.WriteToLines(written, true);

        TPuzzle copy;
        ASSERT_TRUE(copy.ReadFromLines(written)) << rows << 'x' << cols;
        EXPECT_EQ(StateOf(copy), StateOf(source)) << rows << 'x' << cols;
    }
}

TEST(PuzzleFile, ReadOutcomes)
{
    struct Case {
        const char *What;
        TLines Lines;
        TOutcome Outcome;
        std::string Message;
        int Line = 0; // the line an error points at
    };
    const std::string range = "Range check error";
    const Case cases[] = {
        {"the example", kExample, TOutcome::Accepted, ""},
        {"lines after the end", [] { TLines l = kExample; l.insert(l.end(), {"[BASIC]", "junk"}); return l; }(),
         TOutcome::Accepted, ""},
        {"lower-case section name", Replaced(kExample, 0, "[basic]"), TOutcome::Rejected, ""},
        {"lower-case key", Replaced(kExample, 1, "rows=2"), TOutcome::Rejected, ""},
        {"blank before the equals sign", Replaced(kExample, 1, "Rows =2"), TOutcome::Rejected, ""},
        {"blank after the equals sign", Replaced(kExample, 2, "Columns= 3"), TOutcome::Accepted, ""},
        {"plus sign", Replaced(kExample, 1, "Rows=+2"), TOutcome::Accepted, ""},
        {"blank after the number", Replaced(kExample, 1, "Rows=2 "), TOutcome::ConvertError,
         "'2 ' is not a valid integer value", 2},
        {"no number", Replaced(kExample, 2, "Columns="), TOutcome::ConvertError, "'' is not a valid integer value", 3},
        {"short key line", Replaced(kExample, 1, "Row"), TOutcome::Rejected, ""},
        {"size beyond 32 bits", Replaced(kExample, 1, "Rows=4294967298"), TOutcome::ConvertError,
         "'4294967298' is not a valid integer value", 2},
        {"no rows", Replaced(kExample, 1, "Rows=0"), TOutcome::Rejected, ""},
        {"negative columns", Replaced(kExample, 2, "Columns=-3"), TOutcome::Rejected, ""},
        {"too many columns", Replaced(kExample, 2, "Columns=101"), TOutcome::Rejected, ""},
        {"unknown kind", Replaced(kExample, 3, "Kind=unknown"), TOutcome::Rejected, ""},
        {"no conditions", Replaced(kExample, 4, "[SOLUTION]"), TOutcome::Rejected, ""},
        {"circle digit 0", Replaced(kExample, 5, "1-0"), TOutcome::Rejected, ""},
        {"circle digit 3 before a letter", Replaced(kExample, 5, "3x-"), TOutcome::Rejected, ""},
        {"circle letter", Replaced(kExample, 5, "1-x"), TOutcome::ConvertError, "'x' is not a valid integer value", 6},
        {"circle blank", Replaced(kExample, 6, "- -"), TOutcome::ConvertError, "' ' is not a valid integer value", 7},
        {"short conditions row", Replaced(kExample, 5, "1-"), TOutcome::RangeError, range, 6},
        {"bad character before a short end", Replaced(kExample, 6, "x"), TOutcome::ConvertError,
         "'x' is not a valid integer value", 7},
        {"long conditions row", Replaced(kExample, 5, "1-2abc"), TOutcome::Accepted, ""},
        {"solution letter", Replaced(kExample, 9, "1a0"), TOutcome::ConvertError, "'a' is not a valid integer value", 10},
        {"solution hyphen", Replaced(kExample, 8, "-12"), TOutcome::ConvertError, "'-' is not a valid integer value", 9},
        {"short solution row", Replaced(kExample, 9, "11"), TOutcome::RangeError, range, 10},
        {"short progress row", Replaced(kExample, 12, ""), TOutcome::RangeError, range, 13},
        {"progress before solution",
         {"[BASIC]", "Rows=2", "Columns=3", "Kind=Black & White", "[CONDITIONS]", "12-", "---", "[PROGRESS]", "660",
          "000", "[SOLUTION]", "312", "110", "[END]"},
         TOutcome::Rejected, ""},
        {"lower-case end", Replaced(kExample, 13, "[end]"), TOutcome::Rejected, ""},
        {"stops after the conditions rows", Truncated(kExample, 7), TOutcome::Rejected, ""},
        {"stops in the conditions rows", Truncated(kExample, 6), TOutcome::RangeError, range, 7},
        {"stops in the progress rows", Truncated(kExample, 12), TOutcome::RangeError, range, 13},
        {"empty", {}, TOutcome::Rejected, ""},
    };
    for (const Case &c : cases) {
        TPuzzle puzzle;
        MakeLivedInPuzzle(puzzle);
        // Each case gets its own puzzle, so an accepted one cannot affect the comparison of the
        // next.
        const std::string before = StateOf(puzzle);
        const Result result = Read(puzzle, ListOf(c.Lines));
        EXPECT_EQ(result.Outcome, c.Outcome) << c.What;
        EXPECT_EQ(result.Message, c.Message) << c.What;
        EXPECT_EQ(result.Line, c.Line) << c.What;
        if (c.Outcome != TOutcome::Accepted) {
            EXPECT_EQ(StateOf(puzzle), before) << c.What;
        }
    }
}

TEST(PuzzleFile, ExtraCharactersAndTrailingLinesChangeNothing)
{
    TPuzzle plain, padded;
    ASSERT_TRUE(plain.ReadFromLines(ListOf(kExample)));
    // The board has three columns, so only "12-" counts. The surplus holds a valid digit as well
    // as junk, and neither may raise an error or reach a cell.
    TLines lines = Replaced(kExample, 5, "12-2x?");
    lines.push_back("[PROGRESS]");
    ASSERT_TRUE(padded.ReadFromLines(ListOf(lines)));
    EXPECT_EQ(StateOf(padded), StateOf(plain));
}

TEST(PuzzleFile, UnusualDigitsOfSolutionAndProgress)
{
    TPuzzle puzzle;
    // Index 8 is the first solution row and index 11 the first progress row. Solution digits are
    // stored as they stand, whereas progress digits are turned into sides and come back
    // normalised.
    const TLines lines = Replaced(Replaced(kExample, 8, "942"), 11, "960");
    ASSERT_TRUE(puzzle.ReadFromLines(ListOf(lines)));
    EXPECT_EQ(puzzle.GetSolution()[0], (std::vector<std::int32_t>{9, 4, 2}));
    // 9 keeps the right edge (fresh, so undecided) and clears the bottom.
    EXPECT_EQ(puzzle.GetProgress()[0], (std::vector<std::int32_t>{0, 6, 0}));
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown);

    TStrings out;
    puzzle.WriteToLines(out, false);
    // The written list has the layout of the example, so index 8 is again the first solution row,
    // and the 9 must survive the round trip.
    EXPECT_EQ(out.Strings(8), "942");
}

TEST(PuzzleFile, WithoutProgressEverySideIsUndecided)
{
    TPuzzle puzzle;
    MakeLivedInPuzzle(puzzle);
    ASSERT_TRUE(puzzle.ReadFromLines(ListOf(Erased(kExample, 7, 6))));
    TPuzzle fresh;
    MakeBoard(fresh, 2, 3);
    EXPECT_EQ(SidesPicture(puzzle), SidesPicture(fresh));
    EXPECT_FALSE(puzzle.GetHasSolution());
    // The progress grid is reset to the new size with zeros, even though the text has no progress
    // section and the puzzle held older data.
    EXPECT_EQ(puzzle.GetProgress(), (TIntGrid{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(puzzle.GetMode(), pmPlay);
}

// Many thousands of damaged texts: each is accepted, rejected or raises one
// of the two conversion errors, and only an accepted one changes the puzzle.
TEST(PuzzleFile, DamagedTextsNeverCorruptThePuzzle)
{
    TPuzzle bigger;
    MakeLivedInPuzzle(bigger);
    TStrings written;
    bigger.WriteToLines(written, true);
    // Three starting points: both sections present, progress left out, and a larger board with its
    // own solution and lines.
    const std::string seeds[] = {CrLfText(kExample), CrLfText(Erased(kExample, 10, 3)), written.Text()};
    // Made of the format's own characters, so a replaced byte often gives a text that is still
    // nearly valid and gets past the first checks.
    const std::string alphabet = "-0123456789+ =[]\r\nRowsColumnsKindBlack&WhiteCONDITIONSSOLUTIONPROGRESSEND";

    std::mt19937 random(2024);
    // Returns 0 for n = 0, which avoids a division by zero when an earlier change has emptied the
    // text.
    auto below = [&](std::size_t n) { return n ? random() % n : 0; };
    int counts[4] = {};
    TPuzzle puzzle;
    MakeLivedInPuzzle(puzzle);
    std::string before = StateOf(puzzle); // changes only when a text is accepted
    for (int i = 0; i < 10000; ++i) {
        std::string text = seeds[below(std::size(seeds))];
        for (int m = 1 + below(3); m > 0; --m) {
            // May equal the size of the text. Inserting and erasing are allowed there, but
            // overwriting is not, hence the checks in cases 1 and 2.
            const std::size_t at = below(text.size() + 1);
            switch (below(6)) {
            case 0: text.insert(at, 1, alphabet[below(alphabet.size())]); break;
            case 1: if (at < text.size()) text[at] = alphabet[below(alphabet.size())]; break;
            case 2: if (at < text.size()) text[at] = static_cast<char>(random()); break;
            case 3: text.erase(at, below(4)); break;
            case 4: text.insert(at, text.substr(below(text.size()), below(30))); break;
            // Cuts the text short in only a third of these draws, about one change in eighteen, so
            // that most texts keep their later sections.
            case 5: if (below(3) == 0) text.resize(at); break;
            }
        }
        TStrings lines;
        lines.SetText(text);
        const Result result = Read(puzzle, lines);
        ++counts[static_cast<int>(result.Outcome)];
        if (result.Outcome != TOutcome::Accepted) {
            // Stops at the first mismatch, because the same puzzle is used for the whole run and
            // later comparisons would build on a changed state.
            ASSERT_EQ(StateOf(puzzle), before) << "text:\n" << text;
            continue;
        }
        // What was accepted writes out and reads back to the same text.
        TStrings first, second;
        // The damaged text itself cannot be the reference, since accepted input may hold "Rows=+2"
        // or lines after the end. The first writing gives the plain form that the second must
        // repeat.
        puzzle.WriteToLines(first, true);
        TPuzzle copy;
        ASSERT_TRUE(copy.ReadFromLines(first)) << "text:\n" << text;
        copy.WriteToLines(second, true);
        ASSERT_EQ(second.Text(), first.Text()) << "text:\n" << text;
        // The accepted board becomes the state that later failed reads must leave alone.
        before = StateOf(puzzle);
    }
    // Guards the test itself: if the changes stopped reaching one of the outcomes, the loop above
    // would pass while checking little.
    for (int outcome = 0; outcome < 4; ++outcome)
        EXPECT_GT(counts[outcome], 100) << "outcome " << outcome << " hardly reached";
}

namespace {

// The lines joined with `end` after each.
std::string Joined(const TLines &lines, const std::string &end)
{
    // The last line gets an end too, so joined pieces can be put one after another without a
    // separator.
    std::string text;
    for (const std::string &line : lines)
        text += line + end;
    return text;
}

} // namespace

TEST(ReplaceSection, KeepsEveryByteOutsideTheSectionAndTheFilesLineEnds)
{
    const TLines head(kExample.begin(), kExample.begin() + 7); // up to the conditions
    const TLines solution = {"[SOLUTION]", "312", "110"}, progress = {"[PROGRESS]", "660", "000"};
    // Mixes line ends on purpose: LF, then CR followed by CR LF, then none. It must come back byte
    // for byte, and in the CR file the new section still has to end its lines with CR despite the
    // LF here.
    const std::string trailer = "[END]\nafter the end\r\r\nno end";
    struct TCase {
        const char *Name;
        std::string File;
        TFileSection Section;
        std::string Expected;
    };
    const TCase cases[] = {
        {"a solution put into an LF file", Joined(head, "\n") + trailer, fsSolution,
         Joined(head, "\n") + Joined(solution, "\n") + trailer},
        {"a solution replaced in a CR file, the progress kept", Joined(head, "\r") + "[SOLUTION]\r000\r000\r" +
             Joined(progress, "\r") + trailer, fsSolution,
         Joined(head, "\r") + Joined(solution, "\r") + Joined(progress, "\r") + trailer},
        {"a progress put in after the solution", Joined(head, "\n") + Joined(solution, "\n") + trailer, fsProgress,
         Joined(head, "\n") + Joined(solution, "\n") + Joined(progress, "\n") + trailer},
        {"a progress replaced in a CR LF file", Joined(head, "\r\n") + "[PROGRESS]\r\n000\r\n000\r\n" + trailer,
         fsProgress, Joined(head, "\r\n") + Joined(progress, "\r\n") + trailer},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TStrings lines;
        lines.SetText(c.File);
        TPuzzle puzzle;
        // Gives the puzzle the size and the other sections of the file before its board is
        // redrawn.
        ASSERT_TRUE(puzzle.ReadFromLines(lines));
        // The board of the example: the rim loop stored, the top row drawn.
        puzzle.ClearLines();
        DrawPath(puzzle, {{0, 0}, {0, 1}, {0, 2}}, false);
        // Only the solution cases take the rim loop from the example. In the progress cases the
        // solution stays as read from the file, present in one and absent in the other.
        if (c.Section == fsSolution) {
            TPuzzle loop;
            ASSERT_TRUE(loop.ReadFromLines(ListOf(kExample)));
            puzzle.SetSolution(loop.GetSolution());
            puzzle.SetHasSolution(true);
        }
        // The section asked for is the only part that may differ: the "000" rows give way to the
        // puzzle's own, and a missing solution goes in before the trailer, as does a missing
        // progress after the solution.
        EXPECT_EQ(ReplaceSection(c.File, puzzle, c.Section), c.Expected);
    }
}
