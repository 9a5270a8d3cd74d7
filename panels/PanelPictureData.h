#pragma once
// The views' pictures as the drawing code made them at build time (PanelPictureData.cpp in the build directory,
// written by tools/MakePanelPictures.cpp): each front panel as the module decodes its JPEG stream, as RGB888 pixels,
// and the unit-number strips as RGB32 pixels, row by row without padding.
#include <span>
#include <string_view>

namespace panels {

struct BuiltFrontPanel {
    std::string_view Model;
    int Width = 0;
    int Height = 0;
    std::string_view Pixels;  // Width * Height * 3 bytes
};

struct BuiltStrip {
    int Width = 0;
    int Height = 0;
    std::string_view Pixels;  // Width * Height * 4 bytes
};

std::span<const BuiltFrontPanel> BuiltFrontPanels();
// The strip of image list 1 or 2.
BuiltStrip BuiltUnitStrip(int list);

}  // namespace panels
