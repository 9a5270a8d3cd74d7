/*
 * Sets up the process-wide SNMP session and the Qt-driven pump that services it.
 * CreateGlobalSnmpSession builds the session once, counts this start in a boot-counter file,
 * initialises message processing with that count, resets the defaults and starts the pump. The
 * pump runs the session's ProcessPendingEvents from a timer tick or from a read notifier on one of
 * the session's sockets. The flags ticking_, paused_, held_ and socketsChanged_ keep the notifiers
 * off during a tick, during a nested loop inside a completion, and while exchanges started in one
 * pass settle.
 */
#include "NxSNMPSession.h"

#include "BootCounter.h"
#include "Exception.h"
#include "NxSNMPError.h"
#include "NxUtils.h"
#include "Pacing.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <QTimer>

snmp::Session* GlobalSnmpSession = nullptr;
SnmpEventProcessor* GlobalSnmpEventProcessor = nullptr;
NxSNMPDevice DefaultSNMPDevice;
NxSNMPScope DefaultSNMPScope;
NxSNMPSecurity DefaultSNMPSecurity;
int32_t DefaultSNMPTimeout = 0;

namespace {

constexpr int PumpIntervalMs = 20;
// Counted pacing: the answers' notifiers tick the pump; the clock only acts on time-outs and resends.
constexpr int CountedPumpIntervalMs = 1000;

// Throws an Exception carrying the code and its text, so callers of these helpers never see a
// return.
[[noreturn]] void raise(int code) { throw Exception(NxSNMPErrorText(code), code); }

// The count of this start: one more than the file held (0 when it has no line or does not exist yet).
uint32_t countThisStart(const std::string& path) {
    uint32_t boots = 0;
    const int loaded = snmp::GetBootCounter(path, SnmpLocalEngineId, boots);
    // Any other load status raises. The saved value is one more than the one read: a file holding
    // 4 gets 5, and 5 is returned.
    if (loaded != snmp::BootCounterOk && loaded != snmp::BootCounterNoEntry && loaded != snmp::BootCounterOpenError)
        raise(NxErrLoadBootCounter);
    if (snmp::SaveBootCounter(path, SnmpLocalEngineId, boots + 1) != snmp::BootCounterOk)
        raise(NxErrSaveBootCounter);
    return boots + 1;
}

} // namespace

// ------------------------------------------------------------------------------------------------ event pump

SnmpEventProcessor::SnmpEventProcessor() : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(PumpIntervalMs);
    // A timer tick passes -1, meaning no particular socket is known to be readable.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
}

SnmpEventProcessor::~SnmpEventProcessor() {
    Stop();
    notifiers_.clear();
    timer_.reset();
    if (GlobalSnmpSession) {
        GlobalSnmpSession->SetSocketsChangedHandler(nullptr);
        GlobalSnmpSession->SetExchangeStartedHandler(nullptr);
    }
}

int SnmpEventProcessor::Interval() const { return timer_->interval(); }

bool SnmpEventProcessor::IsTimerActive() const { return timer_->isActive(); }

// Without a session there is never work, so the timer stops after the next tick.
bool SnmpEventProcessor::HasWork() const { return GlobalSnmpSession && GlobalSnmpSession->Outstanding() > 0; }

void SnmpEventProcessor::Start() {
    started_ = true;
    if (GlobalSnmpSession) {
        // Outside a tick the notifiers are rebuilt at once.
        GlobalSnmpSession->SetSocketsChangedHandler([this] {
            if (!ticking_) {
                WatchSockets();
                return;
            }
            // A notifier must not be deleted inside its own activation: off now, rebuilt after the tick.
            socketsChanged_ = true;
            SetNotifiersEnabled(false);
        });
        GlobalSnmpSession->SetExchangeStartedHandler([this] { ExchangeStarted(); });
    }
    // Connected only once. awake fires after each pass of the event loop, and PassEnded counts
    // those passes.
    if (!watchingPasses_ && QAbstractEventDispatcher::instance()) {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, timer_.get(),
                         [this] { PassEnded(); });
        watchingPasses_ = true;
    }
    if (!ticking_)
        Resume();
}

void SnmpEventProcessor::ExchangeStarted() {
    if (!started_ || ticking_) return;
    // Counts the exchanges started within the current pass. At the second start in one pass the
    // notifiers go off (held) until two passes end. Example: two starts while pass_ is 7 give
    // startsInPass_ 2, so the hold begins.
    startsInPass_ = startPass_ == pass_ ? startsInPass_ + 1 : 1;
    startPass_ = pass_;
    if (startsInPass_ == 2 && watchingPasses_ && !paused_) {
        held_ = true;
        passesHeld_ = 0;
        SetNotifiersEnabled(false);
    }
    // The timer is what drives time-outs and resends, so it must run even before any answer
    // arrives.
    if (!timer_->isActive()) StartTimer();
}

void SnmpEventProcessor::StartTimer() { timer_->start(pacing::Counted() ? CountedPumpIntervalMs : PumpIntervalMs); }

// The pass that started the exchanges ends, then the loop sleeps until the tick; a second pass ending first is a
// loop waiting for the answers.
void SnmpEventProcessor::PassEnded() {
    ++pass_;
    // passesHeld_ restarts at 0 when the hold begins, so the hold ends at the second pass end
    // after that.
    if (held_ && ++passesHeld_ >= 2) ReleaseHold();
}

void SnmpEventProcessor::ReleaseHold() {
    if (!held_) return;
    held_ = false;
    if (started_ && !ticking_ && !paused_) SetNotifiersEnabled(true);
}

void SnmpEventProcessor::Stop() {
    started_ = false;
    held_ = false;
    timer_->stop();
    SetNotifiersEnabled(false);
}

void SnmpEventProcessor::Tick() { Tick(-1); }

void SnmpEventProcessor::Tick(int readableSocket) {
    if (ticking_) {
        // The outer tick sees paused_ when it finishes and calls Resume, which turns the notifiers
        // and the timer back on.
        Pause();  // a nested message loop inside a completion: stay quiet until the outer tick ends
        return;
    }
    ticking_ = true;
    try {
        if (GlobalSnmpSession)
            GlobalSnmpSession->ProcessPendingEvents(readableSocket);
    } catch (...) {
        if (OnException)
            OnException(std::current_exception());
    }
    ticking_ = false;
    if (!started_)
        return;
    ReleaseHold();
    // After a pause or a socket change, Resume rebuilds and re-enables the notifiers. Otherwise
    // the timer stops when nothing is outstanding, or restarts at the current pacing interval.
    if (paused_ || socketsChanged_) {
        Resume();
    } else if (!HasWork()) {
        timer_->stop();
    } else if (!timer_->isActive()) {
        StartTimer();
    }
}

void SnmpEventProcessor::Pause() {
    paused_ = true;
    timer_->stop();
    SetNotifiersEnabled(false);
}

void SnmpEventProcessor::Resume() {
    paused_ = false;
    held_ = false;
    WatchSockets();
    SetNotifiersEnabled(true);
    if (HasWork())
        StartTimer();
    else
        timer_->stop();
}

void SnmpEventProcessor::SetNotifiersEnabled(bool enabled) {
    // Only notifiers whose state differs are touched.
    for (auto& n : notifiers_)
        if (n->isEnabled() != enabled)
            n->setEnabled(enabled);
}

// One read notifier per session socket, rebuilt when the session's sockets change.
void SnmpEventProcessor::WatchSockets() {
    socketsChanged_ = false;
    const std::vector<int> sockets = GlobalSnmpSession ? GlobalSnmpSession->Sockets() : std::vector<int>{};
    // An unchanged socket list keeps the existing notifiers.
    if (sockets == watched_)
        return;
    notifiers_.clear();
    watched_ = sockets;
    for (int fd : sockets) {
        auto n = std::make_unique<QSocketNotifier>(static_cast<qintptr>(fd), QSocketNotifier::Read);
        // A new notifier starts enabled only when the pump runs and is not ticking, paused or
        // held.
        n->setEnabled(started_ && !ticking_ && !paused_ && !held_);
        QObject::connect(n.get(), &QSocketNotifier::activated, [this, fd] { Tick(fd); });
        notifiers_.push_back(std::move(n));
    }
}

// ------------------------------------------------------------------------------------------------ module

void NxSNMPSessionStartup() {
    // The pump is created once. The defaults are cleared here and filled later by
    // ResetSnmpDefaults in CreateGlobalSnmpSession.
    if (!GlobalSnmpEventProcessor)
        GlobalSnmpEventProcessor = new SnmpEventProcessor();
    DefaultSNMPDevice = {};
    DefaultSNMPScope = {};
    DefaultSNMPSecurity = {};
    DefaultSNMPTimeout = 0;
}

void NxSNMPSessionExit() {
    // Deleting the pump stops it and detaches its handlers from the session. The session itself
    // stays.
    delete GlobalSnmpEventProcessor;
    GlobalSnmpEventProcessor = nullptr;
    DefaultSNMPDevice = {};
    DefaultSNMPScope = {};
    DefaultSNMPSecurity = {};
}

void ResetSnmpDefaults() {
    DefaultSNMPDevice.Address = "127.0.0.1";
    DefaultSNMPDevice.Port = 161;
    DefaultSNMPScope = {};
    NxSNMPSecurity& s = DefaultSNMPSecurity;
    s.Version = 0;
    s.ReadCommunity = "tundra";
    s.WriteCommunity = "harbour";
    s.SecurityModel = 1;
    s.SecurityLevel = 1;
    s.SecurityName.clear();
    s.AuthPassword.clear();
    s.PrivPassword.clear();
    s.AuthProtocol = 1;
    s.PrivProtocol = 1;
    DefaultSNMPTimeout = 100;
}

void CreateGlobalSnmpSession(const std::string& directory) {
    // The program creates the session once; a later call reuses it.
    if (!GlobalSnmpSession) {
        int status = 0;
        GlobalSnmpSession = new snmp::Session(status);
        if (status != 0)
            raise(NxErrCreateSession);
    }
    // Every call counts a start, including one that reuses an existing session.
    const uint32_t boots = countThisStart(JoinPath(directory, SnmpBootCounterFileName));
    GlobalSnmpSession->MpInit(SnmpLocalEngineId, boots);
    ResetSnmpDefaults();
    // Creates the pump when NxSNMPSessionStartup has not already done so.
    if (!GlobalSnmpEventProcessor)
        GlobalSnmpEventProcessor = new SnmpEventProcessor();
    GlobalSnmpEventProcessor->Start();
}
