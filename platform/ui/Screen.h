#pragma once
// The screen: resolution and the dialog scale factor derived from it, and the room a window manager's title bar takes.
#include <string>

namespace ui {

class Screen {
public:
    static int PixelsPerInch();     // logical dots per inch (TestHooks may override)
    static double ScaleFactor();    // 1.0 at 96 dots per inch, 1.25 otherwise
    static int Width();
    static int Height();
    // The width a window titled title needs for the title to show whole in a window manager's title bar: the title
    // in the bold application font beside the bar's icon and three buttons.
    static int TitleBarWidth(const std::string& title);
};

}  // namespace ui
