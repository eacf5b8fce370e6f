#include "ui/game_commands.h"

#include "ui/game_window.h"

// Hint and Check: the game's answer worked out on a worker thread, shown as
// marks and a sentence, and a pending hint entered on the board.

void TGameCommands::HintClick()
{
    if (Job.IsBusy() || !Hint1->isEnabled())
        return;
    if (Session().HasPendingHint()) {
        ApplyPending();
        return;
    }
    Analyse(TAnalysis::anHint);
}

void TGameCommands::CheckClick()
{
    if (!Job.IsBusy() && Check1->isEnabled())
        Analyse(TAnalysis::anCheck);
}

void TGameCommands::Analyse(TAnalysis::TWhat what)
{
    TAnalysis work = Session().Prepare(what); // the board is the worker's own copy
    Job.Start([this, work = std::move(work)](const std::atomic<bool> &cancelled) -> TBackgroundJob::TDelivery {
        TCountControl control;
        control.Stop = [&cancelled] { return cancelled.load(); };
        THint result = ::Analyse(work, control);
        return [this, work, result = std::move(result)] {
            if (!Session().Accept(work, result)) // the board changed meanwhile: the answer is stale
                return;
            if (work.What == TAnalysis::anHint)
                NoteHint(result);
            Show(result);
        };
    });
}

void TGameCommands::Show(const THint &result)
{
    std::vector<TMark> marks;
    for (const TMistake &m : result.Mistakes)
        marks.push_back({m.Row, m.Col, m.Side, m.State, mkMistake});
    if (result.Step)
        marks.push_back({result.Step->Row, result.Step->Col, result.Step->Side, result.Step->State, mkHint});
    SetMarks(std::move(marks));
    ShowText(result.Text);
}

void TGameCommands::ApplyPending()
{
    const std::optional<THint> entered = Session().ApplyPendingHint();
    if (!entered) {
        Analyse(TAnalysis::anHint); // nothing to enter: ask again
        return;
    }
    if (entered->Kind == hkStuck && !Attempt.Finished)
        ++Attempt.Reveals;
    Redrawn([&] {
        if (entered->Kind == hkStuck) {
            const TRevealedSide &side = *entered->Revealed;
            SetMarks({{side.Row, side.Col, side.Side, side.State, mkRevealed}});
            ShowText(RevealedText(side));
        }
    });
}

void TGameCommands::CancelWork()
{
    if (!Job.IsBusy())
        return;
    Job.Cancel();
    ShowText("");
}
