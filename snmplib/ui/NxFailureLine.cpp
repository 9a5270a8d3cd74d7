#include "NxFailureLine.h"

#include <algorithm>
#include <utility>

namespace {

bool InStep(const std::vector<ui::StepId>& steps) {
    return std::count(steps.begin(), steps.end(), ui::CurrentStep()) > 0;
}

}  // namespace

void NxFailureLine::Keep(const std::string& line, NxSNMPErrorCode code) {
    nothingKept_ = code == NxErrNothingToSet;
    if (nothingKept_) {
        lineBefore_ = line_;
        keptInBefore_ = keptIn_;
    }
    line_ = line;
    ++failures_;
    keptIn_ = ui::CurrentSteps();
}

NxFailureLine::Mark NxFailureLine::Asked() const {
    const bool inStep = failures_ > 0 && InStep(keptIn_);
    return Mark{failures_, inStep ? line_ : std::string(), inStep && nothingKept_};
}

void NxFailureLine::SetSent() {
    sentIn_ = ui::CurrentSteps();
    if (!nothingKept_ || !InStep(keptIn_)) return;
    // A change of the line: what was asked while it was kept ends with the line before it (its own when none).
    nothingKept_ = false;
    keptIn_ = std::move(keptInBefore_);
    line_ = InStep(keptIn_) ? std::move(lineBefore_) : std::string();
    ++failures_;
}

bool NxFailureLine::SetSentInStep() const { return InStep(sentIn_); }

void NxFailureLine::ReadStopped() { readStoppedIn_ = ui::CurrentSteps(); }

bool NxFailureLine::ReadStoppedInStep() const { return InStep(readStoppedIn_); }

void NxFailureLine::SetAccepted(const Mark& mark) {
    // Asked in the failure's step or around it, or after a failure shown since: the failure is that action's.
    if (failures_ == 0 || mark.Failures != failures_ || !mark.StepLine.empty()) return;
    line_.clear();
    keptIn_.clear();
    nothingKept_ = false;
    lineBefore_.clear();
    keptInBefore_.clear();
    ++failures_;  // what was asked before ends with its own result too
}

std::string NxFailureLine::LineAtEnd(const Mark& mark) const {
    return failures_ != mark.Failures ? line_ : mark.StepLine;
}

bool NxFailureLine::NothingSetAtEnd(const Mark& mark) const {
    return failures_ != mark.Failures ? nothingKept_ : mark.StepNothingSet;
}
