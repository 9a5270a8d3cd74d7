#include "NxFailureLine.h"

#include <QCoreApplication>
#include <QTimer>

void NxFailureLine::Keep(const std::string& line) {
    line_ = line;
    ++failures_;
    stepLine_ = line;
    stepEndDue_ = false;
    EndStepLater();
}

void NxFailureLine::EndStepLater() {
    if (!QCoreApplication::instance()) return;
    QTimer::singleShot(0, [life = weak_from_this(), serial = failures_] {
        auto self = life.lock();
        if (!self || self->failures_ != serial) return;
        if (self->readsUnderWay_ > 0)
            self->stepEndDue_ = true;
        else
            self->stepLine_.clear();
    });
}

std::shared_ptr<const NxFailureLine::Mark> NxFailureLine::ReadAsked() {
    ++readsUnderWay_;
    return std::shared_ptr<const Mark>(new Mark{failures_, stepLine_}, [life = weak_from_this()](const Mark* mark) {
        delete mark;
        if (auto self = life.lock()) self->ReadReleased();
    });
}

void NxFailureLine::ReadReleased() {
    if (readsUnderWay_ > 0) --readsUnderWay_;
    if (readsUnderWay_ > 0 || !stepEndDue_) return;
    // The next read of the same handler may start right after this one: the step ends at the loop's next turn.
    stepEndDue_ = false;
    EndStepLater();
}

void NxFailureLine::NewStep() {
    stepLine_.clear();
    stepEndDue_ = false;
}

std::string NxFailureLine::LineAtEnd(const Mark& mark) const {
    return failures_ != mark.Failures ? line_ : mark.StepLine;
}
