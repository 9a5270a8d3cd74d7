#pragma once
// Widths that show a text whole in the application's current font (larger on a denser screen), with what the style
// draws around it. A control with a fixed width keeps it where the text fits, and grows where not.
#include <initializer_list>
#include <string>

namespace ui {
class Button;
}

// The width button needs to show its caption whole, at least atLeast.
int ButtonWidthFor(const ui::Button& button, int atLeast);
// The width of an edit that shows value whole, at least atLeast.
int EditWidthFor(const std::string& value, int atLeast);
// The width of a drop-down list that shows item whole when it is chosen, at least atLeast.
int ComboWidthFor(const std::string& item, int atLeast);
// Places buttons left to right from left at top, gap apart, each as wide as ButtonWidthFor gives (at least
// minWidth); returns the right edge of the last.
int PlaceButtonRow(std::initializer_list<ui::Button*> buttons, int left, int top, int minWidth, int gap);
