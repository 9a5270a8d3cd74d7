/*
 * Draws each model's front-panel picture from its PanelGeometry with QPainter and makes the small
 * bitmaps the views use: port glyphs, unit-number strips and port-state squares. DrawFrontPanel
 * paints its layers in a fixed order on one RGB32 image, so later layers cover earlier ones where
 * boxes overlap; FrontPanelJpeg encodes that picture for a model. The drawing helpers share the
 * colour constants and SmallFont and take their positions from the geometry's boxes, so a moved
 * port or LED is changed in the geometry, not here.
 */
#include "PanelPictures.h"

#include "Exception.h"
#include "Jpeg.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace panels {
namespace {

const QColor Chassis(52, 58, 66);
const QColor ChassisLight(88, 96, 106);
const QColor Print(220, 226, 232);
const QColor Socket(18, 18, 20);
const QColor Cage(176, 182, 188);

// The size is set in pixels, not points, so text heights match the pixel boxes of the geometry
// whatever the screen resolution.
QFont SmallFont(int pixels, bool bold = false) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QRect ToRect(const Box& box) { return QRect(box.Left, box.Top, box.Width, box.Height); }

void DrawChassis(QPainter& p, const PanelGeometry& g) {
    QLinearGradient body(0, 0, 0, g.ClientHeight);
    body.setColorAt(0, ChassisLight);
    body.setColorAt(0.12, Chassis);
    body.setColorAt(1, Chassis.darker(130));
    p.fillRect(0, 0, g.ClientWidth, g.ClientHeight, body);
    p.setPen(QColor(20, 22, 26));
    p.drawRect(0, 0, g.ClientWidth - 1, g.ClientHeight - 1);
    // Rack-ear screw holes.
    p.setBrush(QColor(24, 26, 30));
    p.setPen(Qt::NoPen);
    // Two 6-pixel holes at each side, 12 pixels from the top and 18 from the bottom; for
    // ClientHeight 90 they sit at y 12 and 72.
    for (int y : {12, g.ClientHeight - 18}) {
        p.drawEllipse(QRect(4, y, 6, 6));
        p.drawEllipse(QRect(g.ClientWidth - 10, y, 6, 6));
    }
}

void DrawTitle(QPainter& p, const PanelGeometry& g) {
    p.setPen(Print);
    p.setFont(SmallFont(11, true));
    p.drawText(QPoint(14, g.ClientHeight - 6), QString::fromStdString(g.Model));
}

void DrawSystemLeds(QPainter& p, const PanelGeometry& g) {
    p.setFont(SmallFont(7));
    for (const LedGroup& led : g.SystemLeds) {
        // The dark seat is one pixel larger on each side than the LED box, so a rim shows around
        // the LED shape the view places there.
        p.fillRect(ToRect(led.Bounds).adjusted(-1, -1, 1, 1), QColor(10, 10, 10));
        p.setPen(Print);
        p.drawText(QPoint(led.Bounds.Right() + 3, led.Bounds.Top + 7), QString::fromStdString(led.Label));
    }
}

// The port LED block: an inset field with the port number over every LED.
void DrawLedRows(QPainter& p, const PanelGeometry& g) {
    p.setFont(SmallFont(6));
    for (const LedGroup& row : g.PortLeds) {
        // Only the row panels, whose names start with "LedPanel", form the inset block; rfind at
        // position 0 is a prefix test. Per-port panels get their seats in DrawLedSeats.
        if (row.Panel.rfind("LedPanel", 0) != 0) continue;
        // The field reaches 9 pixels above the row to hold the port numbers drawn there.
        p.fillRect(ToRect(row.Bounds).adjusted(-2, -9, 2, 2), QColor(30, 33, 38));
        p.fillRect(ToRect(row.Bounds), QColor(8, 8, 8));
        p.setPen(Print);
        for (size_t i = 0; i < row.Ports.size(); ++i) {
            // The same spacing AddLed counts into the row width: LED i starts at Start + i * (Gap
            // + LedWidth), so with Start 1, Gap 7 and LedWidth 6 the third LED starts at Left +
            // 27.
            const int left = row.Bounds.Left + row.Start + static_cast<int>(i) * (row.Gap + row.LedWidth);
            p.drawText(QRect(left - 4, row.Bounds.Top - 9, row.LedWidth + 8, 8), Qt::AlignCenter,
                       QString::number(row.Ports[i]));
        }
    }
}

void DrawRj45(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(120, 124, 128));
    const QRect hole = r.adjusted(2, 2, -2, -2);
    p.fillRect(hole, Socket);
    // Latch notch at the bottom, contacts at the top.
    const int notch = hole.width() / 3;
    p.fillRect(QRect(hole.center().x() - notch / 2, hole.bottom() - 2, notch, 3), QColor(120, 124, 128));
    p.setPen(QColor(212, 175, 55));
    const int contacts = 8;
    const int span = hole.width() - 4;
    for (int i = 0; i < contacts; ++i) {
        // The eight contacts spread evenly from the hole's left edge plus 2 over the span; a hole
        // 18 pixels wide gives offsets 2, 4, 6 and so on up to 16.
        const int x = hole.left() + 2 + (span * i) / (contacts - 1);
        p.drawLine(x, hole.top() + 1, x, hole.top() + 3);
    }
}

void DrawSfp(QPainter& p, const QRect& r) {
    QLinearGradient metal(r.topLeft(), r.bottomLeft());
    metal.setColorAt(0, Cage.lighter(115));
    metal.setColorAt(1, Cage.darker(120));
    p.fillRect(r, metal);
    p.fillRect(r.adjusted(3, 4, -3, -4), Socket);
    p.setPen(QColor(90, 94, 98));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void DrawModuleSlot(QPainter& p, const QRect& r, int port) {
    p.fillRect(r, QColor(26, 28, 32));
    p.setPen(QColor(140, 146, 152));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.fillRect(r.adjusted(4, r.height() / 2 - 2, -4, -(r.height() / 2 - 2)), QColor(70, 74, 80));
    p.setPen(Print);
    p.setFont(SmallFont(7));
    p.drawText(r.adjusted(0, r.height() - 9, 0, 0), Qt::AlignCenter, QString::number(port));
}

void DrawConnectors(QPainter& p, const PanelGeometry& g) {
    for (const Connector& c : g.Connectors) {
        const QRect r = ToRect(c.Bounds);
        // Medium 0 marks an LED-only port: it gets a module slot with its number inside and no
        // label above or below.
        if (c.Medium == 0) DrawModuleSlot(p, r, c.Port);
        else if (c.Medium == mdCopper) DrawRj45(p, r);
        else DrawSfp(p, r);
        if (c.Medium == 0) continue;
        // Port number: above the upper row, below the lower row, beside an LED that shares the place.
        p.setPen(Print);
        p.setFont(SmallFont(7));
        // Fibre connectors get an "F" after the number, which is why LabelMinWidth is measured on
        // "45F".
        p.drawText(ToRect(c.Label), Qt::AlignCenter, QString::number(c.Port) + (c.Medium == mdFibre ? "F" : ""));
    }
}

void DrawLedSeats(QPainter& p, const PanelGeometry& g) {
    // Seats are drawn after the connectors so they stay visible where an LED box overlaps a
    // connector.
    auto seat = [&](const LedGroup& led) { p.fillRect(ToRect(led.Bounds).adjusted(-1, -1, 1, 1), QColor(8, 8, 8)); };
    for (const LedGroup& led : g.PortLeds)
        if (led.Panel.rfind("LedPanel", 0) != 0) seat(led);
    for (const ComboPort& combo : g.Combos) {
        seat(combo.ComboPanel);
        seat(combo.PortPanel);
    }
    for (const LedGroup& led : g.LedOnlyPorts) seat(led);
}

void DrawVents(QPainter& p, const PanelGeometry& g) {
    for (const Box& vent : g.Vents) {
        // Slots 3 pixels wide every 7 pixels, drawn only while a whole slot still fits inside the
        // vent box.
        for (int x = vent.Left; x + 3 <= vent.Right(); x += 7) {
            QPainterPath slot;
            slot.addRoundedRect(QRectF(x, vent.Top, 3, vent.Height), 1.5, 1.5);
            p.fillPath(slot, QColor(22, 24, 28));
        }
    }
}

void DrawPoeToggleSeat(QPainter& p, const PanelGeometry& g) {
    // A zero-width toggle box means the model has no PoE toggle, so no caption is drawn.
    if (g.PoeToggle.Width == 0) return;
    p.setPen(Print);
    p.setFont(SmallFont(7));
    p.drawText(QPoint(g.PoeToggle.Right() + 4, g.PoeToggle.Top + 14), "PoE LED mode");
}

}  // namespace

QImage DrawFrontPanel(const PanelGeometry& g) {
    QImage image(g.ClientWidth, g.ClientHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawChassis(p, g);
    DrawTitle(p, g);
    DrawSystemLeds(p, g);
    DrawLedRows(p, g);
    DrawConnectors(p, g);
    DrawLedSeats(p, g);
    DrawVents(p, g);
    DrawPoeToggleSeat(p, g);
    return image;
}

std::string FrontPanelJpeg(const std::string& model) { return ui::EncodeJpeg(DrawFrontPanel(GeometryOf(model))); }

ui::Bitmap PortGlyph(int medium, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(120, 124, 128));
    QPainter p(&image);
    // Any medium other than fibre is drawn as an RJ45 socket.
    if (medium == mdFibre) DrawSfp(p, image.rect());
    else DrawRj45(p, image.rect());
    p.end();
    ui::Bitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

ui::Bitmap UnitNumberStrip(const std::vector<std::string>& texts) {
    // The strip is a row of 16x16 cells; the picture for index i starts at x = 16 * i.
    QImage image(16 * static_cast<int>(texts.size()), 16, QImage::Format_RGB32);
    image.fill(Chassis);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRect cell(static_cast<int>(i) * 16, 0, 16, 16);
        QPainterPath badge;
        badge.addRoundedRect(QRectF(cell.adjusted(1, 1, -1, -1)), 3, 3);
        p.fillPath(badge, QColor(30, 80, 160));
        p.setPen(Qt::white);
        // Two-character texts get the smaller font so that "12" fits in a 16-pixel cell.
        p.setFont(SmallFont(texts[i].size() > 1 ? 9 : 11, true));
        p.drawText(cell, Qt::AlignCenter, QString::fromStdString(texts[i]));
    }
    p.end();
    ui::Bitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

std::vector<std::string> UnitPictureTexts(int list) {
    std::vector<std::string> texts;
    if (list == 2) texts.push_back("12");
    // List 1 gives "1" to "13" then "F", 14 cells; list 2 gives "12" first, then "1" to "11", 12
    // cells.
    for (int n = 1; n <= (list == 2 ? 11 : 13); ++n) texts.push_back(std::to_string(n));
    if (list != 2) texts.push_back("F");
    return texts;
}

ui::Bitmap PortStatePicture(bool green, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Green or orange fill with a dark one-pixel border on the outer edge.
    image.fill(green ? QColor(0, 255, 0) : QColor(255, 128, 64));
    QPainter p(&image);
    p.setPen(QColor(20, 20, 20));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    ui::Bitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

}  // namespace panels
