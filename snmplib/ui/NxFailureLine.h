#pragma once
// NxFailureLine: a failure on one status line, kept in sight through the reads that follow it. The requests that
// write the line (a form's tables share one) report each failure they show (a refused or unsent write after its
// box, a failed read) and a form reports the exceptions it caught; a read that follows ends with the failure's line
// instead of its own "Ok!".
//
// Rules a caller must know:
// - A read follows a failure when it was asked for (or held back behind a write) before the failure was shown and
//   had not ended then, or when it is asked for in the step that showed it. The step lasts until the event loop
//   has turned with no read of the line under way, so reads run one after the other in one handler all follow it,
//   or until the user starts the next (NewStep: a button's click).
// - Of several failures the latest is kept.
// - A read's mark lives as long as the read: release it when the read ends, whatever way.
#include <cstdint>
#include <memory>
#include <string>

class NxFailureLine : public std::enable_shared_from_this<NxFailureLine> {
public:
    struct Mark {
        uint64_t Failures = 0;  // failures shown when the read was asked for
        std::string StepLine;   // the failure of the step it was asked in, or empty
    };

    // The line as it reads after the failure was shown.
    void Keep(const std::string& line);
    // A read is asked for: its mark, held until the read ends.
    std::shared_ptr<const Mark> ReadAsked();
    // The line a read asked with mark ends with in place of its success line; empty: its own.
    std::string LineAtEnd(const Mark& mark) const;
    // The user starts a step: reads asked from now on follow no failure shown before (reads under way still do).
    void NewStep();

private:
    void EndStepLater();
    void ReadReleased();

    std::string line_;
    uint64_t failures_ = 0;
    std::string stepLine_;
    int readsUnderWay_ = 0;
    bool stepEndDue_ = false;  // the loop turned while reads were under way: the step ends after the last
};
