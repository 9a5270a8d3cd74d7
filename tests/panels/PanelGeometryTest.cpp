// The model tables: button hints per model and unit, the LED octet lists handed to the LED request, and a layout
// in which every button and LED panel lies inside the view and no two buttons overlap.
#include "Jpeg.h"
#include "PanelFormFactory.h"
#include "PanelGeometry.h"
#include "PanelPictures.h"
#include "PanelTestSupport.h"

#include "Exception.h"
#include "Image.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <utility>

namespace {

using panels::GeometryOf;

// One row of the hint table: the model, the unit number passed to PortHint, the 1-based button
// index, and the expected hint text in "port.medium" form.
struct HintCase {
    const char* model;
    int unit;
    int button;
    const char* hint;
};

// A button's hint is built from its connector's port and medium together with the unit. The rows
// imply a step of 64 ports per unit: unit 3, port 1 gives 129 and port 48 gives 176, while unit 2,
// port 21 gives 85. Buttons past the copper ports take the second medium of the combo ports
// (QSW-2126P button 25 is "21.2"). Some models reverse this: QSW-2327G button 1 is already "1.2".
TEST(PanelGeometry, ButtonHintsFollowTheModelTable) {
    const HintCase cases[] = {
        {"QSW-2126P", 1, 1, "1.1"},   {"QSW-2126P", 1, 24, "24.1"}, {"QSW-2126P", 1, 25, "21.2"},
        {"QSW-2126P", 1, 28, "24.2"}, {"QSW-2126", 2, 25, "85.2"},  {"QSW-2150", 3, 1, "129.1"},
        {"QSW-2150", 3, 48, "176.1"}, {"QSW-2150", 3, 49, "173.2"}, {"QSW-2350", 1, 52, "48.2"},
        {"QSW-2327G", 1, 1, "1.2"},   {"QSW-2327G", 1, 25, "21.1"}, {"QSW-2312", 1, 13, "9.2"},
        {"QSW-2312G", 1, 12, "12.2"}, {"QSW-2312G", 1, 16, "12.1"}, {"QSW-2127", 1, 28, "24.2"},
    };
    for (const HintCase& c : cases) {
        const panels::Connector& connector = GeometryOf(c.model).ButtonConnector(c.button);
        // The model and button are streamed on failure so that the row at fault can be identified.
        EXPECT_EQ(panels::PortHint(c.unit, connector.Port, connector.Medium), c.hint) << c.model << " " << c.button;
    }
    EXPECT_EQ(GeometryOf("QSW-2126").ButtonCount(), 28);
    EXPECT_EQ(GeometryOf("QSW-2150").ButtonCount(), 52);
    EXPECT_EQ(GeometryOf("QSW-2312").ButtonCount(), 16);
    // A model can have a geometry with no buttons at all.
    EXPECT_EQ(GeometryOf("QSW-2126G").ButtonCount(), 0);
    // An unknown model name throws instead of falling back to some default geometry.
    EXPECT_THROW(GeometryOf("QSW-9999"), Exception);
}

// Searches SystemLeds, PortLeds and LedOnlyPorts in that order, then the combo panel and port
// panel of each combo. The first panel whose name matches is returned, so a name used twice yields
// its first occurrence. Returns nullptr when no list has the name.
const panels::LedGroup* FindGroup(const panels::PanelGeometry& g, const std::string& panel) {
    for (const auto* list : {&g.SystemLeds, &g.PortLeds, &g.LedOnlyPorts})
        for (const panels::LedGroup& group : *list)
            if (group.Panel == panel) return &group;
    for (const panels::ComboPort& combo : g.Combos) {
        if (combo.ComboPanel.Panel == panel) return &combo.ComboPanel;
        if (combo.PortPanel.Panel == panel) return &combo.PortPanel;
    }
    return nullptr;
}

// One expected LED group: the comma-joined octet indices, plus the Start, Gap, LedWidth and
// LedHeight values of the panel.
struct LedCase {
    const char* model;
    const char* panel;
    const char* octets;
    int start, gap, width, height;
};

// The octet list is compared as text, so both the order of the octets and the separators matter.
// Combo panels and copper port panels of one port may name the same octet, as QSW-2126G
// Combo2Panel and Port22Panel both read "45".
TEST(PanelGeometry, LedGroupsCarryTheOctetsAndSizesOfEachModel) {
    const LedCase cases[] = {
        {"QSW-2126", "PowerLedPanel", "0", 1, 0, 6, 6},
        {"QSW-2126", "LedPanel1", "3,5,7,9,11,13,15,17,19,21,23,25", 1, 7, 6, 6},
        {"QSW-2126", "LedPanel2", "27,29,31,33,35,37,39,41", 1, 7, 6, 6},
        {"QSW-2126", "Combo1Panel", "43", 0, 0, 6, 6},
        {"QSW-2126", "Port24Panel", "49", 1, 0, 6, 6},
        {"QSW-2126", "Port26Panel", "53", 1, 0, 6, 6},
        {"QSW-2126P", "POELedPanel", "4", 1, 0, 6, 6},
        {"QSW-2126P", "LedPanel1", "5,7,9,11,13,15,17,19,21,23,25,27", 1, 7, 6, 6},
        {"QSW-2126P", "Combo4Panel", "51", 0, 0, 6, 6},
        {"QSW-2126P", "Port26Panel", "55", 1, 0, 6, 6},
        {"QSW-2127", "Port27Panel", "55", 1, 0, 6, 6},
        {"QSW-2150", "LedPanel3", "67,69,71,73,75,77,79,81,83,85,87,89", 0, 7, 6, 6},
        {"QSW-2150", "Combo1Panel", "91", 0, 0, 6, 6},
        {"QSW-2150", "Port50Panel", "101", 1, 0, 6, 6},
        {"QSW-2350", "ConsoleLedPanel", "1", 0, 0, 7, 7},
        {"QSW-2312", "Port8Panel", "17", 0, 0, 6, 6},
        {"QSW-2312", "Port12Panel", "25", 0, 0, 6, 6},
        {"QSW-2327G", "LedPanel3", "35,37,39,41", 1, 7, 6, 6},
        {"QSW-2126G", "LedPanel2", "19,21,23,25,27,29,31,33", 1, 10, 6, 4},
        {"QSW-2126G", "Combo2Panel", "45", 0, 0, 6, 4},
        {"QSW-2126G", "Port22Panel", "45", 0, 0, 6, 4},
        {"QSW-2126G", "Port25Panel", "51", 0, 0, 5, 5},
    };
    for (const LedCase& c : cases) {
        const panels::LedGroup* group = FindGroup(GeometryOf(c.model), c.panel);
        // ASSERT rather than EXPECT, so that a missing panel ends the test before the null group
        // is dereferenced.
        ASSERT_NE(group, nullptr) << c.model << " " << c.panel;
        EXPECT_EQ(group->OctetList(), c.octets) << c.model << " " << c.panel;
        EXPECT_EQ(group->Start, c.start) << c.model << " " << c.panel;
        EXPECT_EQ(group->Gap, c.gap) << c.model << " " << c.panel;
        EXPECT_EQ(group->LedWidth, c.width) << c.model << " " << c.panel;
        EXPECT_EQ(group->LedHeight, c.height) << c.model << " " << c.panel;
    }
    // Indexing [0] assumes that both models have at least one LED-only port. The two models differ
    // in the colour map of that port.
    EXPECT_EQ(GeometryOf("QSW-2126G").LedOnlyPorts[0].Map, panels::LedMap::Grey);
    EXPECT_EQ(GeometryOf("QSW-2126").LedOnlyPorts[0].Map, panels::LedMap::OtherPort);
}

// Uses <= on the far edges, so a box whose Right() equals ClientWidth still counts as inside.
bool Inside(const panels::Box& box, const panels::PanelGeometry& g) {
    return box.Left >= 0 && box.Top >= 0 && box.Right() <= g.ClientWidth && box.Bottom() <= g.ClientHeight;
}

// Uses strict comparisons on both axes, so two boxes whose edges only meet (a.Right() == b.Left)
// do not overlap.
bool Overlap(const panels::Box& a, const panels::Box& b) {
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// Collects the bounds of every connector, every plain LED group and both panels of each combo.
// Each pair is then checked once, with j starting at i + 1. As a result, a combo panel may not
// overlap the port panel of the same combo either.
TEST(PanelGeometry, EveryModelFitsItsViewWithoutOverlaps) {
    for (const std::string& model : panels::PanelModelNames()) {
        const panels::PanelGeometry& g = GeometryOf(model);
        std::vector<panels::Box> boxes;
        for (const panels::Connector& c : g.Connectors) boxes.push_back(c.Bounds);
        for (const auto* list : {&g.SystemLeds, &g.PortLeds, &g.LedOnlyPorts})
            for (const panels::LedGroup& group : *list) boxes.push_back(group.Bounds);
        for (const panels::ComboPort& combo : g.Combos) {
            boxes.push_back(combo.ComboPanel.Bounds);
            boxes.push_back(combo.PortPanel.Bounds);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(Inside(boxes[i], g)) << model << " box " << i;
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << model << " boxes " << i << " and " << j;
        }
        // Port numbers stay readable: clear of every connector and LED (neighbouring numbers are centred text).
        for (const panels::Connector& c : g.Connectors) {
            // Labels are checked only for connectors whose Medium is non-zero.
            if (c.Medium == 0) continue;
            EXPECT_TRUE(Inside(c.Label, g)) << model << " label of port " << c.Port;
            // Besides lying in the view, a label must be at least 14 pixels wide.
            EXPECT_GE(c.Label.Width, 14) << model << " label of port " << c.Port;
            // Each label is tested against all boxes, including the bounds of its own connector.
            for (size_t j = 0; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(c.Label, boxes[j])) << model << " label of port " << c.Port << " and box " << j;
        }
    }
    // Pins the number of models in the table, so adding or removing one must update this test.
    EXPECT_EQ(panels::PanelModelNames().size(), 10u);
}

TEST(PanelPictures, FrontPanelsSurviveTheJpegRoundTrip) {
    for (const std::string& model : panels::PanelModelNames()) {
        const QImage& picture = panels::FrontPanelPicture(model);
        EXPECT_EQ(picture.width(), GeometryOf(model).ClientWidth) << model;
        EXPECT_EQ(picture.height(), GeometryOf(model).ClientHeight) << model;
    }
    // The encoded front panel must begin with FF D8, the JPEG start-of-image marker.
    EXPECT_EQ(ui::EncodeJpeg(panels::DrawFrontPanel(GeometryOf("QSW-2126"))).substr(0, 2), "\xFF\xD8");
    // Both strip widths are counts of 16-pixel-wide cells: 14 for the first list and 12 for the
    // second.
    EXPECT_EQ(panels::UnitPictures1().Width(), 14 * 16);
    EXPECT_EQ(panels::UnitPictures2().Width(), 12 * 16);
}

// The pictures come from the build; they must be what the drawing code draws now, and what a view shows on screen.
TEST(PanelPictures, BuiltPicturesAreTheDrawnOnes) {
    paneltest::HostForm host;
    for (const std::string& model : panels::PanelModelNames()) {
        // The built JPEG is decoded and compared with FrontPanelPicture, so the picture a model
        // returns must equal the decoded JPEG pixel for pixel.
        const QImage drawn = ui::DecodeJpeg(panels::FrontPanelJpeg(model));
        EXPECT_EQ(panels::FrontPanelPicture(model), drawn) << model;
        // NewPanelForm can return nullptr; such models are checked only against their built
        // picture.
        TPanelForm* view = NewPanelForm(model, &host, host);
        if (!view) continue;  // a model without a view
        view->SetParent(&host);
        view->Show();
        host.Show();
        // Both images are converted to RGB32, so that a difference in pixel format alone does not
        // fail the equality.
        const QImage shown = view->Image1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, drawn.convertToFormat(QImage::Format_RGB32)) << model << " as its view paints it";
        // Each view is deleted before the next model, so only one view is parented to the host at
        // a time.
        delete view;
    }
    const std::pair<int, ui::Bitmap> strips[] = {{1, panels::UnitPictures1()}, {2, panels::UnitPictures2()}};
    for (const auto& [list, strip] : strips) {
        // Each strip is redrawn from its list's texts and compared with the built strip.
        const QImage drawn = panels::UnitNumberStrip(panels::UnitPictureTexts(list)).Image();
        EXPECT_EQ(strip.Image().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32))
            << "image list " << list;
    }
}

}  // namespace
