#include "Screen.h"

#include "TestHooks.h"
#include "Text.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui {

int Screen::PixelsPerInch() {
    if (const int forced = TestHooks::PixelsPerInchOverride(); forced > 0) return forced;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

double Screen::ScaleFactor() { return PixelsPerInch() == 96 ? 1.0 : 1.25; }

int Screen::Width() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

int Screen::Height() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

int Screen::TitleBarWidth(const std::string& title) {
    QFont font = QGuiApplication::font();
    font.setBold(true);
    // Icon, minimise, maximise and close with their gaps, as window managers draw them at 96 dots per inch; they
    // grow with the screen's resolution like the title's font.
    constexpr int controlsAt96Dpi = 120;
    return QFontMetrics(font).horizontalAdvance(ToQString(title)) + controlsAt96Dpi * PixelsPerInch() / 96;
}

}  // namespace ui
