#include "support/board_fixtures.h"
#include "support/window_fixture.h"

#include "game/game.h"
#include "platform/strings.h"
#include "reasoning/line_hint.h"
#include "reasoning/reasoning.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/collection.h"
#include "ui/collection_dialog.h"
#include "ui/hint_text.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

std::string Std(const QString &text)
{
    return text.toStdString();
}

// Without a translation the window's words for every kind of step are the
// game's own, byte for byte.
TEST(HintTextTest, EveryReasonReadsAsTheGamesSentence)
{
    const std::vector<TReason> reasons = {rnCellFull,   rnCellNeedsTwo, rnBlackTurns, rnWhiteStraight, rnShortRing,
                                          rnTrialThree, rnTrialBlack,   rnTrialWhite, rnDeepTrial};
    const std::vector<std::optional<TConflict>> conflicts = {
        std::nullopt,
        TConflict{cfThreeLines, 2, 3},
        TConflict{cfTooFewSides, 0, 0},
        TConflict{cfBlackStraight, 4, 1},
        TConflict{cfWhiteTurns, 1, 4},
        TConflict{cfShortRing, 5, 5}};
    int compared = 0;
    for (TReason reason : reasons)
        for (TSide side : {sdTop, sdLeft, sdRight, sdBottom})
            for (TSide closed : {sdTop, sdLeft, sdRight, sdBottom})
                for (bool rim : {false, true})
                    for (TLineState state : {lsLine, lsNone})
                        for (std::size_t chain : {0, 1, 4})
                            for (const auto &conflict : conflicts) {
                                TStep step;
                                step.Row = 2;
                                step.Col = 3;
                                step.Side = side;
                                step.State = state;
                                step.Reason = reason;
                                step.CauseRow = 1;
                                step.CauseCol = 9;
                                step.ClosedSide = closed;
                                step.ClosedAtRim = rim;
                                step.Chain.resize(chain);
                                step.Conflict = conflict;
                                ASSERT_EQ(Std(THintText::Reason(step)), ReasonSentence(step));
                                ++compared;
                            }
    EXPECT_GT(compared, 0);
    for (const auto &conflict : conflicts) {
        if (conflict) {
            EXPECT_EQ(Std(THintText::Conflict(*conflict)), ConflictSentence(*conflict));
        }
    }
}

TEST(HintTextTest, RevealedSideReadsAsTheGamesSentence)
{
    for (TSide side : {sdTop, sdLeft, sdRight, sdBottom})
        for (TLineState state : {lsLine, lsNone}) {
            const TRevealedSide revealed{3, 2, side, state};
            EXPECT_EQ(Std(THintText::Revealed(revealed)), RevealedText(revealed));
        }
}

// Hint after hint through bundled puzzles of every level, lines only and
// with crosses, with a wrong line drawn first and Check asked on the way:
// every answer the game gives reads the same in the window.
TEST(HintTextTest, AnswersAlongWholeGamesReadAsTheGames)
{
    std::set<THintKind> kinds;
    std::set<TReason> reasons;
    bool restsOnSeveral = false;
    for (const char *name : {"06x06-01.kvz", "1-easy/08x08-01.kvz", "2-medium/10x10-01.kvz", "3-hard/10x10-01.kvz",
                             "4-expert/08x08-01.kvz"})
        for (TEntry entry : {enLinesOnly, enCrosses}) {
            TPuzzle board = ReadBundled(name);
            const TLoopCount loops = CountPuzzleLoops(board);
            board.SetEdge(0, 0, sdRight, lsLine);
            board.SetEdge(0, 0, sdBottom, lsLine);
            board.SetEdge(1, 0, sdRight, lsLine);
            for (int move = 0; move < 400; ++move) {
                const THint check = CheckLines(board, loops);
                ASSERT_EQ(Std(THintText::Answer(check, true)), check.Text) << name;
                kinds.insert(check.Kind);
                const THint hint = FindHint(board, loops, entry);
                ASSERT_EQ(Std(THintText::Answer(hint, false)), hint.Text) << name << " move " << move;
                kinds.insert(hint.Kind);
                if (hint.Step)
                    reasons.insert(hint.Step->Reason);
                restsOnSeveral = restsOnSeveral || hint.RestsOn.size() > 1;
                if (!ApplyHint(board, hint))
                    break;
            }
        }
    // The walk met the answers that matter, so the comparison above means something.
    for (THintKind kind : {hkMistakes, hkStep, hkSolved, hkNoMistakes})
        EXPECT_TRUE(kinds.count(kind)) << "kind " << kind;
    EXPECT_TRUE(reasons.count(rnDeepTrial));
    EXPECT_TRUE(reasons.count(rnBlackTurns));
    EXPECT_TRUE(restsOnSeveral);
}

TEST(HintTextTest, AnswersWithoutOneLoopReadAsTheGames)
{
    TPuzzle empty;
    MakeBoard(empty, 4, 4);
    TLoopCount none;
    TLoopCount stopped;
    stopped.Stopped = csAsked;
    const TLoopCount several = CountPuzzleLoops(empty);
    for (const TLoopCount &loops : {none, stopped, several}) {
        const THint check = CheckLines(empty, loops);
        EXPECT_EQ(Std(THintText::Answer(check, true)), check.Text);
        const THint hint = FindHint(empty, loops, enLinesOnly);
        EXPECT_EQ(Std(THintText::Answer(hint, false)), hint.Text);
    }
    // A board that breaks a rule.
    TPuzzle broken;
    MakeBoard(broken, 4, 4);
    broken.SetEdge(1, 1, sdTop, lsLine);
    broken.SetEdge(1, 1, sdLeft, lsLine);
    broken.SetEdge(1, 1, sdRight, lsLine);
    const THint conflict = FindHint(broken, several, enCrosses);
    ASSERT_EQ(conflict.Kind, hkConflict);
    EXPECT_EQ(Std(THintText::Answer(conflict, false)), conflict.Text);
}

// The language the player's locale picks, or none: languages by their
// country too, Chinese by its script, and a C locale means English even
// where other languages would fit.
TEST(TranslationLoadTest, LocalePicksItsLanguage)
{
    const struct {
        const char *Locale;
        const char *Language;
    } cases[] = {
        {"de_DE", "de"},    {"de_AT", "de"},    {"fr_CA", "fr"}, {"pt_BR", "pt_BR"}, {"zh_CN", "zh_CN"},
        {"ja_JP", "ja"},    {"ru_RU", "ru"},    {"pl_PL", "pl"}, {"nl_BE", "nl"},    {"es_MX", "es"},
        {"it_IT", "it"},    {"en_US", ""},      {"sv_SE", ""},   {"C", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TranslationLanguage(QLocale(QString::fromLatin1(c.Locale))).toStdString(), c.Language) << c.Locale;
}

TEST(TranslationLoadTest, InstalledTranslationSpeaksTheLanguage)
{
    THint solved;
    solved.Kind = hkSolved;
    const QString english = THintText::Answer(solved, false);
    ASSERT_EQ(english.toStdString(), "The loop is complete.");
    const auto before = QCoreApplication::instance()->children().size();
    ASSERT_EQ(InstallTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de_DE"))).toStdString(), "de");
    const QString german = THintText::Answer(solved, false);
    for (QObject *child : QCoreApplication::instance()->children())
        if (auto *translator = qobject_cast<QTranslator *>(child))
            QCoreApplication::removeTranslator(translator);
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly));
    EXPECT_EQ(Std(german), "Die Schleife ist vollständig.");
    EXPECT_FALSE(german.isEmpty());
    EXPECT_EQ(QCoreApplication::instance()->children().size(), before);
    EXPECT_EQ(THintText::Answer(solved, false), english); // English again once removed
}

// One text of a .ts file and its translation (the forms of a plural).
struct TTsMessage {
    QString Context;
    QString Source;
    QStringList Forms;
    bool Unfinished = false;
    bool Plural = false;
};

std::vector<TTsMessage> ReadTs(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TTsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}, false, xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        } else if (name == u"source") {
            messages.back().Source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().Unfinished = !xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (!messages.back().Plural)
                messages.back().Forms.push_back(xml.readElementText());
        } else if (name == u"numerusform") {
            messages.back().Forms.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList Placeholders(const QString &text)
{
    QStringList found;
    for (const auto &match : QRegularExpression(QStringLiteral("%[1-9n]")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// A keyboard mnemonic: "&" before a letter ("&File"), not "&&" nor a
// lone "&" between words ("Black & White").
bool HasMnemonic(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).contains(QRegularExpression(QStringLiteral("&[^\\s]")));
}

QString LeadingSpace(const QString &text)
{
    return text.left(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
}

// Every shipped language translates every text, keeps its placeholders,
// its keyboard mnemonic and the blanks some texts begin with, and gives
// plural texts as many forms as the language has (one in Japanese and
// Chinese, three in Polish and Russian, two in the others).
TEST(TranslationFilesTest, EveryTextIsTranslatedWhole)
{
    const QDir folder(QStringLiteral(KELVO_TRANSLATIONS_DIR));
    QStringList shipped = folder.entryList({QStringLiteral("kelvo_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_EQ(shipped.size(), 10);
    const std::map<QString, int> pluralForms = {{"ja", 1}, {"zh_CN", 1}, {"pl", 3}, {"ru", 3}};
    for (const QString &file : shipped) {
        const QString language = file.mid(6).chopped(3);
        const std::vector<TTsMessage> messages = ReadTs(folder.filePath(file));
        EXPECT_FALSE(messages.empty()) << file.toStdString();
        const int forms = pluralForms.count(language) ? pluralForms.at(language) : 2;
        for (const TTsMessage &m : messages) {
            const std::string where = file.toStdString() + ": " + m.Source.toStdString();
            EXPECT_FALSE(m.Unfinished) << where;
            ASSERT_EQ(m.Forms.size(), m.Plural ? forms : 1) << where;
            for (const QString &form : m.Forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << where;
                QStringList expected = Placeholders(m.Source);
                if (m.Plural && forms > 1 && !form.contains(QStringLiteral("%n")))
                    expected.removeAll(QStringLiteral("%n")); // a singular form may spell the number out
                EXPECT_EQ(Placeholders(form), expected) << where << " -> " << form.toStdString();
                EXPECT_EQ(HasMnemonic(form), HasMnemonic(m.Source)) << where << " -> " << form.toStdString();
                EXPECT_EQ(LeadingSpace(form), LeadingSpace(m.Source)) << where;
            }
        }
    }
}

// The window in one language, for as long as it lives.
class TSpokenLanguage {
public:
    explicit TSpokenLanguage(const QString &language)
    {
        Loaded = InstallTranslations(*QCoreApplication::instance(), QLocale(language));
    }
    ~TSpokenLanguage()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QString Loaded;
};

// Texts that do not fit where the window shows them: "where: text (needs N, has M)".
class TFitCheck {
public:
    std::vector<std::string> Cut;

    // Every label, button and group box title among `top` and its children
    // has the room its text needs in its font.
    void Controls(QWidget &top)
    {
        for (QLabel *label : top.findChildren<QLabel *>())
            if (label->isVisible() && !label->wordWrap())
                Text(top, label->text(), label->font(), label->contentsRect().width() - 2 * label->margin());
        for (QAbstractButton *button : top.findChildren<QAbstractButton *>())
            if (button->isVisible())
                Text(top, QString(button->text()).remove(u'&'), button->font(), button->width() - 8);
        for (QGroupBox *box : top.findChildren<QGroupBox *>())
            Text(top, box->title(), box->font(), box->width() - 16);
    }
    // Every menu of the bar, and the bar itself, lies within the screen.
    void Menus(QMenuBar &bar, int screenWidth)
    {
        Need("menu bar", bar.sizeHint().width(), screenWidth);
        for (QAction *action : bar.actions())
            if (QMenu *menu = action->menu())
                Need(menu->title().toStdString(), menu->sizeHint().width(), screenWidth);
    }
    void Text(QWidget &top, const QString &text, const QFont &font, int room)
    {
        if (!text.isEmpty())
            Need(top.windowTitle().toStdString() + ": " + text.toStdString(), QFontMetrics(font).horizontalAdvance(text),
                 room);
    }
    void Need(const std::string &what, int needs, int has)
    {
        if (needs > has)
            Cut.push_back(what + " (needs " + std::to_string(needs) + ", has " + std::to_string(has) + ")");
    }
};

// The menus of the bar whose titles have no keyboard mnemonic, or one that
// an earlier menu already has (Alt+letter opens one menu only).
std::vector<std::string> MnemonicProblems(const QMenuBar &bar)
{
    std::vector<std::string> problems;
    std::set<int> taken;
    for (const QAction *action : bar.actions()) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            problems.push_back(action->text().toStdString() + ": none");
        else if (!taken.insert(key[0].toCombined()).second)
            problems.push_back(action->text().toStdString() + ": taken");
    }
    return problems;
}

// The two dialogs laid out by hand, New Puzzle and About, opened from the window.
void CheckFixedDialogs(TMainForm &form, TFormAccess &ui, TFitCheck &check)
{
    form.New1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.NewPuzzleForm()));
    check.Controls(ui.NewPuzzleForm());
    ui.NewPuzzleForm().close();
    form.About1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.AboutForm()));
    check.Controls(ui.AboutForm());
    ui.AboutForm().close();
}

class TranslatedWindowTest : public ::testing::TestWithParam<const char *> {};

// In every language the menus fit the screen, the status panels their
// texts at the window's width, and the dialogs every label and button
// (the longest texts, German and Russian, decide).
TEST_P(TranslatedWindowTest, TextsFitWhereTheyAreShown)
{
    const TSpokenLanguage language{QString::fromLatin1(GetParam())};
    ASSERT_EQ(language.Loaded.toStdString(), GetParam());
    TScriptedDialogs dialogs;
    TMainForm form{&dialogs};
    TFormAccess ui{form};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_NE(form.windowTitle(), QStringLiteral("Black & White - Unknown")); // the caption speaks the language
    TFitCheck check;
    check.Menus(*form.menuBar(), form.screen()->availableGeometry().width());
    EXPECT_TRUE(MnemonicProblems(*form.menuBar()).empty()) << ::testing::PrintToString(MnemonicProblems(*form.menuBar()));

    // The status panels in play and edit mode, with and without a solution.
    for (int round = 0; round < 2; ++round) {
        for (int panel = 0; panel < 3; ++panel)
            check.Text(form, ui.StatusPanel(panel)->text(), ui.StatusPanel(panel)->font(),
                       ui.StatusPanel(panel)->contentsRect().width());
        form.GetPuzzle().SetHasSolution(round == 0);
        form.EditPlayClick();
        QCoreApplication::processEvents();
    }

    CheckFixedDialogs(form, ui, check);

    TRandomPuzzleForm random(&form, [](const TRandomPuzzleResult &) {});
    random.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&random));
    check.Controls(random);
    TCollectionForm collection(&form, [](const TCollectionEntry &) {});
    collection.Fill(ReadCollectionIndex(KELVO_PUZZLES_DIR), {}, "", "");
    collection.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&collection));
    check.Controls(collection);

    EXPECT_TRUE(check.Cut.empty()) << ::testing::PrintToString(check.Cut);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest,
                         ::testing::Values("de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"),
                         [](const auto &info) { return std::string(info.param); });

// The same checks hold the English window to its own texts.
TEST(UntranslatedWindowTest, EnglishTextsFit)
{
    TScriptedDialogs dialogs;
    TMainForm form{&dialogs};
    TFormAccess ui{form};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle().toStdString(), "Black & White - Unknown");
    EXPECT_TRUE(MnemonicProblems(*form.menuBar()).empty()) << ::testing::PrintToString(MnemonicProblems(*form.menuBar()));
    TFitCheck check;
    CheckFixedDialogs(form, ui, check);
    EXPECT_TRUE(check.Cut.empty()) << ::testing::PrintToString(check.Cut);
}

} // namespace
