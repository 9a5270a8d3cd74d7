// The pictures the views show, from what the build made of the drawing code.
#include "Jpeg.h"
#include "PanelPictureData.h"
#include "PanelPictures.h"

#include <map>

namespace panels {
namespace {

std::string BuiltJpeg(const std::string& model) {
    for (const BuiltFrontPanel& panel : BuiltFrontPanels())
        if (panel.Model == model) return std::string(panel.Jpeg);
    return FrontPanelJpeg(model);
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
    if (found == pictures.end()) found = pictures.emplace(model, ui::DecodeJpeg(BuiltJpeg(model))).first;
    return found->second;
}

ui::Bitmap UnitPictures1() { return BuiltUnitPictures(1); }

ui::Bitmap UnitPictures2() { return BuiltUnitPictures(2); }

}  // namespace panels
