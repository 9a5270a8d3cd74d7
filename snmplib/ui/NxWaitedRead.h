#pragma once
// GetWaited: a blocking read the user waits for outside a dialog: the main window's reads of the device's states,
// stacking mode and unit table (a menu step, the panel build under "Refreshing panel", a dialog's re-read of the
// units) and a view's reads as it is built (its combo ports' probe, its LED text).
//
// Rules a caller must know:
// - While the read waits for an answer the event loop runs (the request's KeepWaiting), so the views' LED polling,
//   the waiting form's bar, timers and repaints go on; the read's input hold (NxSNMPRequest2Controls) keeps the
//   user's clicks out of it. The read ends with its answer or after its time-out x tries, as Get does.
// - The request's own KeepWaiting is put back when the read ends. A read started inside another read's wait waits
//   without events (the session's rule).
//
// KeepWaitingScope: the request's KeepWaiting for one read; the one before is put back when the scope ends.
#include "NxSNMPRequest.h"

class NxSNMPRequest2Controls;

class KeepWaitingScope {
public:
    KeepWaitingScope(NxSNMPRequest& request, snmp::Session::KeepWaiting keepWaiting);
    ~KeepWaitingScope();
    KeepWaitingScope(const KeepWaitingScope&) = delete;
    KeepWaitingScope& operator=(const KeepWaitingScope&) = delete;

private:
    NxSNMPRequest& request_;
    snmp::Session::KeepWaiting before_;
};

// Get of request as one wait the user waits for; its result as Get gives it.
bool GetWaited(NxSNMPRequest2Controls& request);
