#include "NxFailureLine.h"

#include "NxSNMPRequest.h"

#include <algorithm>
#include <utility>

namespace {

bool InStep(const std::vector<ui::StepId>& steps) {
    return std::count(steps.begin(), steps.end(), ui::CurrentStep()) > 0;
}

}  // namespace

void NxFailureLine::Keep(const std::string& line) {
    nothingKept_ = line == NothingToSetText;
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
    return Mark{failures_, inStep ? line_ : std::string()};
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

std::string NxFailureLine::LineAtEnd(const Mark& mark) const {
    return failures_ != mark.Failures ? line_ : mark.StepLine;
}
