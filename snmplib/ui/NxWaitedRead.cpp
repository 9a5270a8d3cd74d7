/*
 * Runs a request's Get with a KeepWaiting that processes Qt events while the answer is awaited;
 * the scope puts the previous KeepWaiting back on exit, even when Get throws.
 */
#include "NxWaitedRead.h"

#include "NxSNMPRequest2Controls.h"

#include <QCoreApplication>

#include <utility>

KeepWaitingScope::KeepWaitingScope(NxSNMPRequest& request, snmp::Session::KeepWaiting keepWaiting)
    : request_(request), before_(std::exchange(request.KeepWaiting, std::move(keepWaiting))) {}

KeepWaitingScope::~KeepWaitingScope() { request_.KeepWaiting = std::move(before_); }

bool GetWaited(NxSNMPRequest2Controls& request) {
    const KeepWaitingScope scope(request.Request, [] {
        QCoreApplication::processEvents();
        return true;
    });
    return request.Get();
}
