#pragma once
// The pictures of the front-panel views, drawn by our own code: the front panel of each model (from its geometry,
// encoded as JPEG once per model and decoded again through the JPEG decoder the views load pictures with), the
// RJ-45 and SFP glyphs of the port buttons, the unit-number pictures of the main window's image lists and the
// small port-state pictures of the port-picture view.
#include "Graphics.h"
#include "PanelGeometry.h"

#include <QImage>
#include <string>

namespace panels {

// The front panel as drawn, before JPEG encoding.
QImage DrawFrontPanel(const PanelGeometry& geometry);
// The front panel drawn and encoded as JPEG.
std::string FrontPanelJpeg(const std::string& model);
// The front panel as the views show it: the JPEG stream made at build time (or, for a model without one, now),
// decoded once per model.
const QImage& FrontPanelPicture(const std::string& model);

// Glyph of a port button for its medium, as large as the button.
ui::Bitmap PortGlyph(int medium, int width, int height);

// 16 x 16 pictures side by side, one per text, for an image list: ImageList1 shows 1 to 13 and F, ImageList2
// shows 12, 1, 2, ..., 11.
ui::Bitmap UnitNumberStrip(const std::vector<std::string>& texts);
// The texts of image list 1 or 2.
std::vector<std::string> UnitPictureTexts(int list);
// The strips of the two image lists, as drawn at build time.
ui::Bitmap UnitPictures1();
ui::Bitmap UnitPictures2();

// A small port-state picture (green or orange).
ui::Bitmap PortStatePicture(bool green, int width, int height);

}  // namespace panels
