#include "NxFailureLine.h"

#include <algorithm>

void NxFailureLine::Keep(const std::string& line) {
    line_ = line;
    ++failures_;
    keptIn_ = ui::CurrentSteps();
}

NxFailureLine::Mark NxFailureLine::Asked() const {
    const bool inStep = failures_ > 0 && std::count(keptIn_.begin(), keptIn_.end(), ui::CurrentStep()) > 0;
    return Mark{failures_, inStep ? line_ : std::string()};
}

std::string NxFailureLine::LineAtEnd(const Mark& mark) const {
    return failures_ != mark.Failures ? line_ : mark.StepLine;
}
