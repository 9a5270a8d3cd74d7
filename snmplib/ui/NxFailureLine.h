#pragma once
// NxFailureLine: a failure on one status line, kept in sight to the end of the user's action that showed it. The
// requests that write the line (a form's tables share one, as a generic panel's list and row dialog do) report each
// failure they show (a refused or unsent write, a failed read, an exception a form caught) before its box; a read
// or write that follows it ends with the failure's line instead of its own "Ok!".
//
// Rules a caller must know:
// - The action is the user's step (ui::UserSteps): everything its handler does, the boxes and pauses it waits in
//   and the answers it waits for included. A read or write asked in the step that showed the failure (or in a step
//   that handler waits in) follows it.
// - A read asked in a later step, the user's next input or a timer's tick, shows its own result, also while
//   another read of the line is under way; but a failure shown after it was asked (or held back behind a write)
//   and before it ended is followed as well.
// - Of several failures the latest is kept.
// - A SET of the line asked in a later step (the user's next input) and accepted ends the hold: what is asked or
//   ends after it shows its own result. A later step without such a SET (a form closed after the refusal) keeps it.
// - A write of nothing (NxErrNothingToSet) tells the action's result only while no SET of the line goes out in that
//   action: a SET that goes out afterwards withdraws it (the line before it comes back), and one that went out
//   before keeps the dialog from showing it at all (SetSentInStep).
// - A read the user stopped (the wait's Stop, the form's Stop or Close) ends the action's reads: a read of the line
//   asked for later in the same action (or in a step that action waits in) is not started (ReadStoppedInStep). The
//   user's next input or a timer's tick reads again.
#include "NxSNMPError.h"
#include "UserSteps.h"

#include <cstdint>
#include <string>
#include <vector>

class NxFailureLine {
public:
    struct Mark {
        uint64_t Failures = 0;        // failures shown when the request was asked for
        std::string StepLine;         // the failure of the step it was asked in, or empty
        bool StepNothingSet = false;  // StepLine is a write of nothing
    };

    // The line as it reads after the failure was shown; code: the failure's error code.
    void Keep(const std::string& line, NxSNMPErrorCode code);
    // A read or write is asked for: its mark, held until it ends.
    Mark Asked() const;
    // The line a request asked with mark ends with in place of its success line; empty: its own.
    std::string LineAtEnd(const Mark& mark) const;
    // Whether that line is a write of nothing.
    bool NothingSetAtEnd(const Mark& mark) const;
    // A SET of the line went out (answered or not): a write of nothing kept in this step is withdrawn.
    void SetSent();
    // A SET asked with mark was accepted: asked in a later step than the kept failure's, it ends the hold.
    void SetAccepted(const Mark& mark);
    // A SET of the line went out in the step now.
    bool SetSentInStep() const;
    // The user stopped a read of the line in the step now.
    void ReadStopped();
    // A read of the line was stopped in the step now or in a step it waits in: no further read is started.
    bool ReadStoppedInStep() const;

private:
    std::string line_;
    uint64_t failures_ = 0;
    std::vector<ui::StepId> keptIn_;  // the step the latest failure was shown in, and the steps waiting around it
    // The kept line is a write of nothing; what it replaced, to come back when it is withdrawn.
    bool nothingKept_ = false;
    std::string lineBefore_;
    std::vector<ui::StepId> keptInBefore_;
    std::vector<ui::StepId> sentIn_;  // the step of the latest SET that went out, and the steps around it
    std::vector<ui::StepId> readStoppedIn_;  // the step of the latest read the user stopped, and the steps around it
};
