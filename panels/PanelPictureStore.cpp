// The pictures the views show, from what the build made of the drawing code.
#include "Jpeg.h"
#include "PanelPictureData.h"
#include "PanelPictures.h"

#include <cstring>
#include <map>

namespace panels {
namespace {

// The front panel as its JPEG stream decodes, from the build's pixels when they are there.
QImage BuiltFrontPanelPicture(const std::string& model) {
    for (const BuiltFrontPanel& panel : BuiltFrontPanels()) {
        const size_t rowBytes = static_cast<size_t>(panel.Width) * 3;
        if (panel.Model != model || panel.Pixels.size() != rowBytes * static_cast<size_t>(panel.Height)) continue;
        QImage image(panel.Width, panel.Height, QImage::Format_RGB888);
        for (int y = 0; y < panel.Height; ++y)
            std::memcpy(image.scanLine(y), panel.Pixels.data() + rowBytes * static_cast<size_t>(y), rowBytes);
        return image;
    }
    return ui::DecodeJpeg(FrontPanelJpeg(model));
}

ui::Bitmap BuiltUnitPictures(int list) {
    const BuiltStrip strip = BuiltUnitStrip(list);
    if (strip.Pixels.size() != static_cast<size_t>(strip.Width) * static_cast<size_t>(strip.Height) * 4)
        return UnitNumberStrip(UnitPictureTexts(list));
    const QImage image(reinterpret_cast<const uchar*>(strip.Pixels.data()), strip.Width, strip.Height, strip.Width * 4,
                       QImage::Format_RGB32);
    ui::Bitmap bitmap;
    bitmap.SetImage(image.copy());
    return bitmap;
}

}  // namespace

const QImage& FrontPanelPicture(const std::string& model) {
    static std::map<std::string, QImage> pictures;
    auto found = pictures.find(model);
    if (found == pictures.end()) found = pictures.emplace(model, BuiltFrontPanelPicture(model)).first;
    return found->second;
}

ui::Bitmap UnitPictures1() { return BuiltUnitPictures(1); }

ui::Bitmap UnitPictures2() { return BuiltUnitPictures(2); }

}  // namespace panels
