#include "NxWaitedRead.h"

#include "NxSNMPRequest2Controls.h"

#include <QCoreApplication>

#include <utility>

bool GetWaited(NxSNMPRequest2Controls& request) {
    struct Restore {
        NxSNMPRequest& request;
        snmp::Session::KeepWaiting before;
        ~Restore() { request.KeepWaiting = std::move(before); }
    } restore{request.Request, std::exchange(request.Request.KeepWaiting, [] {
                  QCoreApplication::processEvents();
                  return true;
              })};
    return request.Get();
}
