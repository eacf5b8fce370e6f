#include "platform/errors.h"
#include "platform/strings.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// 2 x 3, black and white circle on the top row, the rim loop as solution and
// the line along the top row as progress.
const Lines kExample = {
    "[BASIC]", "Rows=2", "Columns=3", "Kind=Black & White", "[CONDITIONS]", "12-", "---",
    "[SOLUTION]", "312", "110", "[PROGRESS]", "660", "000", "[END]",
};

TStrings ListOf(const Lines &lines)
{
    TStrings list;
    for (const std::string &line : lines)
        list.Add(line);
    return list;
}

std::string CrLfText(const Lines &lines)
{
    return ListOf(lines).Text();
}

Lines Replaced(Lines lines, int index, const std::string &line)
{
    lines[index] = line;
    return lines;
}

Lines Erased(Lines lines, int first, int count)
{
    lines.erase(lines.begin() + first, lines.begin() + first + count);
    return lines;
}

Lines Truncated(Lines lines, int count)
{
    lines.resize(count);
    return lines;
}

void PrintGrid(std::ostream &out, const TIntGrid &grid)
{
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
    puzzle.StoreSolution();
    puzzle.SetHasSolution(true);
    puzzle.SetMode(pmEdit);
    DrawPath(puzzle, {{1, 0}, {1, 1}, {1, 2}}, false);
    puzzle.CheckRules(false);
    puzzle.SetKindUnknown(7);
}

enum class Outcome { Accepted, Rejected, ConvertError, RangeError };

struct Result {
    Outcome outcome;
    std::string message;
};

Result Read(TPuzzle &puzzle, const TStrings &lines)
{
    try {
        return {puzzle.ReadFromLines(lines) ? Outcome::Accepted : Outcome::Rejected, ""};
    } catch (const EConvertError &e) {
        return {Outcome::ConvertError, e.Message()};
    } catch (const ERangeError &e) {
        return {Outcome::RangeError, e.Message()};
    }
}

} // namespace

TEST(PuzzleFile, ExampleReadsBackToItsBoard)
{
    TPuzzle puzzle;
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
    out.Add("stale");
    puzzle.WriteToLines(out, false);
    EXPECT_EQ(out.Text(), CrLfText(Erased(kExample, 10, 3)));
    puzzle.WriteToLines(out, true);
    EXPECT_EQ(out.Text(), CrLfText(kExample));

    // The progress written is the board at the moment of writing, not the
    // snapshot a Copy left behind.
    puzzle.SetEdge(1, 0, sdRight, lsNone);
    puzzle.WriteToLines(out, true);
    EXPECT_EQ(out.Text(), CrLfText(Replaced(kExample, 12, "300")));

    puzzle.SetHasSolution(false);
    puzzle.WriteToLines(out, false);
    EXPECT_EQ(out.Text(), CrLfText(Erased(kExample, 7, 6)));
}

TEST(PuzzleFile, ReadsWhatItWroteOnEverySize)
{
    std::mt19937 random(5);
    for (auto [rows, cols] : {std::pair{1, 1}, {7, 5}, {100, 100}}) {
        TPuzzle source;
        source.SetSize(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                source.Cell(r, c).SetCircle(static_cast<TCircleKind>(random() % 3));
                source.SetEdge(r, c, sdRight, static_cast<TLineState>(random() % 3));
                source.SetEdge(r, c, sdBottom, static_cast<TLineState>(random() % 3));
            }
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
        const char *what;
        Lines lines;
        Outcome outcome;
        std::string message;
    };
    const std::string range = "Range check error";
    const Case cases[] = {
        {"the example", kExample, Outcome::Accepted, ""},
        {"lines after the end", [] { Lines l = kExample; l.insert(l.end(), {"[BASIC]", "junk"}); return l; }(),
         Outcome::Accepted, ""},
        {"lower-case section name", Replaced(kExample, 0, "[basic]"), Outcome::Rejected, ""},
        {"lower-case key", Replaced(kExample, 1, "rows=2"), Outcome::Rejected, ""},
        {"blank before the equals sign", Replaced(kExample, 1, "Rows =2"), Outcome::Rejected, ""},
        {"blank after the equals sign", Replaced(kExample, 2, "Columns= 3"), Outcome::Accepted, ""},
        {"plus sign", Replaced(kExample, 1, "Rows=+2"), Outcome::Accepted, ""},
        {"blank after the number", Replaced(kExample, 1, "Rows=2 "), Outcome::ConvertError,
         "'2 ' is not a valid integer value"},
        {"no number", Replaced(kExample, 2, "Columns="), Outcome::ConvertError, "'' is not a valid integer value"},
        {"short key line", Replaced(kExample, 1, "Row"), Outcome::Rejected, ""},
        {"size beyond 32 bits", Replaced(kExample, 1, "Rows=4294967298"), Outcome::ConvertError,
         "'4294967298' is not a valid integer value"},
        {"no rows", Replaced(kExample, 1, "Rows=0"), Outcome::Rejected, ""},
        {"negative columns", Replaced(kExample, 2, "Columns=-3"), Outcome::Rejected, ""},
        {"too many columns", Replaced(kExample, 2, "Columns=101"), Outcome::Rejected, ""},
        {"unknown kind", Replaced(kExample, 3, "Kind=unknown"), Outcome::Rejected, ""},
        {"no conditions", Replaced(kExample, 4, "[SOLUTION]"), Outcome::Rejected, ""},
        {"circle digit 0", Replaced(kExample, 5, "1-0"), Outcome::Rejected, ""},
        {"circle digit 3 before a letter", Replaced(kExample, 5, "3x-"), Outcome::Rejected, ""},
        {"circle letter", Replaced(kExample, 5, "1-x"), Outcome::ConvertError, "'x' is not a valid integer value"},
        {"circle blank", Replaced(kExample, 6, "- -"), Outcome::ConvertError, "' ' is not a valid integer value"},
        {"short conditions row", Replaced(kExample, 5, "1-"), Outcome::RangeError, range},
        {"bad character before a short end", Replaced(kExample, 6, "x"), Outcome::ConvertError,
         "'x' is not a valid integer value"},
        {"long conditions row", Replaced(kExample, 5, "1-2abc"), Outcome::Accepted, ""},
        {"solution letter", Replaced(kExample, 9, "1a0"), Outcome::ConvertError, "'a' is not a valid integer value"},
        {"solution hyphen", Replaced(kExample, 8, "-12"), Outcome::ConvertError, "'-' is not a valid integer value"},
        {"short solution row", Replaced(kExample, 9, "11"), Outcome::RangeError, range},
        {"short progress row", Replaced(kExample, 12, ""), Outcome::RangeError, range},
        {"progress before solution",
         {"[BASIC]", "Rows=2", "Columns=3", "Kind=Black & White", "[CONDITIONS]", "12-", "---", "[PROGRESS]", "660",
          "000", "[SOLUTION]", "312", "110", "[END]"},
         Outcome::Rejected, ""},
        {"lower-case end", Replaced(kExample, 13, "[end]"), Outcome::Rejected, ""},
        {"stops after the conditions rows", Truncated(kExample, 7), Outcome::Rejected, ""},
        {"stops in the conditions rows", Truncated(kExample, 6), Outcome::RangeError, range},
        {"stops in the progress rows", Truncated(kExample, 12), Outcome::RangeError, range},
        {"empty", {}, Outcome::Rejected, ""},
    };
    for (const Case &c : cases) {
        TPuzzle puzzle;
        MakeLivedInPuzzle(puzzle);
        const std::string before = StateOf(puzzle);
        const Result result = Read(puzzle, ListOf(c.lines));
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        if (c.outcome != Outcome::Accepted) {
            EXPECT_EQ(StateOf(puzzle), before) << c.what;
        }
    }
}

TEST(PuzzleFile, ExtraCharactersAndTrailingLinesChangeNothing)
{
    TPuzzle plain, padded;
    ASSERT_TRUE(plain.ReadFromLines(ListOf(kExample)));
    Lines lines = Replaced(kExample, 5, "12-2x?");
    lines.push_back("[PROGRESS]");
    ASSERT_TRUE(padded.ReadFromLines(ListOf(lines)));
    EXPECT_EQ(StateOf(padded), StateOf(plain));
}

TEST(PuzzleFile, UnusualDigitsOfSolutionAndProgress)
{
    TPuzzle puzzle;
    const Lines lines = Replaced(Replaced(kExample, 8, "942"), 11, "960");
    ASSERT_TRUE(puzzle.ReadFromLines(ListOf(lines)));
    EXPECT_EQ(puzzle.GetSolution()[0], (std::vector<std::int32_t>{9, 4, 2}));
    // 9 keeps the right edge (fresh, so undecided) and clears the bottom.
    EXPECT_EQ(puzzle.GetProgress()[0], (std::vector<std::int32_t>{0, 6, 0}));
    EXPECT_EQ(puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown);

    TStrings out;
    puzzle.WriteToLines(out, false);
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
    const std::string seeds[] = {CrLfText(kExample), CrLfText(Erased(kExample, 10, 3)), written.Text()};
    const std::string alphabet = "-0123456789+ =[]\r\nRowsColumnsKindBlack&WhiteCONDITIONSSOLUTIONPROGRESSEND";

    std::mt19937 random(2024);
    auto below = [&](std::size_t n) { return n ? random() % n : 0; };
    int counts[4] = {};
    TPuzzle puzzle;
    MakeLivedInPuzzle(puzzle);
    std::string before = StateOf(puzzle); // changes only when a text is accepted
    for (int i = 0; i < 10000; ++i) {
        std::string text = seeds[below(std::size(seeds))];
        for (int m = 1 + below(3); m > 0; --m) {
            const std::size_t at = below(text.size() + 1);
            switch (below(6)) {
            case 0: text.insert(at, 1, alphabet[below(alphabet.size())]); break;
            case 1: if (at < text.size()) text[at] = alphabet[below(alphabet.size())]; break;
            case 2: if (at < text.size()) text[at] = static_cast<char>(random()); break;
            case 3: text.erase(at, below(4)); break;
            case 4: text.insert(at, text.substr(below(text.size()), below(30))); break;
            case 5: if (below(3) == 0) text.resize(at); break;
            }
        }
        TStrings lines;
        lines.SetText(text);
        const Result result = Read(puzzle, lines);
        ++counts[static_cast<int>(result.outcome)];
        if (result.outcome != Outcome::Accepted) {
            ASSERT_EQ(StateOf(puzzle), before) << "text:\n" << text;
            continue;
        }
        // What was accepted writes out and reads back to the same text.
        TStrings first, second;
        puzzle.WriteToLines(first, true);
        TPuzzle copy;
        ASSERT_TRUE(copy.ReadFromLines(first)) << "text:\n" << text;
        copy.WriteToLines(second, true);
        ASSERT_EQ(second.Text(), first.Text()) << "text:\n" << text;
        before = StateOf(puzzle);
    }
    for (int outcome = 0; outcome < 4; ++outcome)
        EXPECT_GT(counts[outcome], 100) << "outcome " << outcome << " hardly reached";
}
