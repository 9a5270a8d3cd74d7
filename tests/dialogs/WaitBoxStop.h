#pragma once
// The user at a read's wait box: a click on its Stop through the window, once the box shows.
#include "ReadWaitBox.h"
#include "UserInput.h"

#include "StdCtrls.h"

#include <QTimer>
#include <QWidget>

namespace dialogtest {

class StopsTheWaitBox {
public:
    StopsTheWaitBox() {
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            TReadWaitForm* box = ReadWaitForm;
            if (stopped_ || !box || !box->Showing()) return;
            stopped_ = true;
            testsupport::WindowClickAt(box->StopButton->Widget(), QRectF(box->StopButton->Widget()->rect()).center());
        });
        tick_.start(5);
    }
    bool Stopped() const { return stopped_; }

private:
    QTimer tick_;
    bool stopped_ = false;
};

}  // namespace dialogtest
