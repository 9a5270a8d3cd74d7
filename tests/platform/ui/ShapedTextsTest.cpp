// Shaped cell texts: a text's width is the one Qt shapes, and a text drawn from its shape's glyphs looks as Qt's
// drawText draws it, in every font, including fonts whose digits differ in width or are kerned.
#include "ShapedTexts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A TrueType font made here: a box glyph of its own advance for each character, and kerning pairs (a legacy kern
// table, which the shaper applies like any kerning).
class TestFont {
public:
    struct Glyph {
        char16_t ch;
        int advance;  // font units, 1000 to the em
    };
    struct Kern {
        char16_t left, right;
        int value;
    };

    static QByteArray Make(const QString& family, const std::vector<Glyph>& glyphs, std::vector<Kern> kerns) {
        const int count = static_cast<int>(glyphs.size()) + 1;  // glyph 0: .notdef
        std::map<std::string, QByteArray> tables;
        int widest = 0;
        QByteArray glyf, loca, hmtx;
        U16(loca, 0);
        U16(hmtx, 500), U16(hmtx, 0);
        for (const Glyph& glyph : glyphs) {
            widest = std::max(widest, glyph.advance);
            U16(glyf, 1);  // one contour: a box inside the advance
            const int left = glyph.advance / 10, right = glyph.advance - glyph.advance / 10;
            for (int v : {left, 0, right, 700}) U16(glyf, v);
            U16(glyf, 3), U16(glyf, 0);
            for (int i = 0; i < 4; ++i) glyf.append('\x01');
            for (int dx : {left, 0, right - left, 0}) U16(glyf, dx);
            for (int dy : {0, 700, 0, -700}) U16(glyf, dy);
            U16(loca, glyf.size() / 2);
            U16(hmtx, glyph.advance), U16(hmtx, left);
        }
        tables["glyf"] = glyf, tables["loca"] = loca, tables["hmtx"] = hmtx;

        QByteArray& head = tables["head"];
        U32(head, 0x10000), U32(head, 0x10000), U32(head, 0), U32(head, 0x5F0F3CF5), U16(head, 0x000B), U16(head, 1000);
        for (int i = 0; i < 16; ++i) head.append('\0');
        for (int v : {0, 0, widest, 700, 0, 8, 2, 0, 0}) U16(head, v);

        QByteArray& hhea = tables["hhea"];
        U32(hhea, 0x10000);
        for (int v : {800, -200, 0, widest, 0, 0, widest, 1, 0, 0, 0, 0, 0, 0, 0, count}) U16(hhea, v);

        QByteArray& maxp = tables["maxp"];
        U32(maxp, 0x10000);
        for (int v : {count, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}) U16(maxp, v);

        QByteArray& os2 = tables["OS/2"];
        for (int v : {1, 500, 400, 5, 0, 650, 700, 0, 140, 650, 700, 0, 480, 50, 250, 0}) U16(os2, v);
        for (int i = 0; i < 10; ++i) os2.append('\0');
        U32(os2, 0x2003), U32(os2, 0), U32(os2, 0), U32(os2, 0);  // Basic Latin, Latin-1, Arabic
        os2.append("TEST");
        for (int v : {0x40, 0x20, 0x662, 800, -200, 0, 800, 200}) U16(os2, v);
        U32(os2, 0x41), U32(os2, 0);  // Latin 1, Arabic

        QByteArray& post = tables["post"];
        U32(post, 0x30000), U32(post, 0), U16(post, -100), U16(post, 50);
        for (int i = 0; i < 5; ++i) U32(post, 0);

        // cmap: one segment per character, then the closing one.
        std::vector<std::pair<char16_t, int>> map;
        for (size_t i = 0; i < glyphs.size(); ++i) map.emplace_back(glyphs[i].ch, static_cast<int>(i) + 1);
        std::sort(map.begin(), map.end());
        const int segments = static_cast<int>(map.size()) + 1;
        QByteArray sub;
        U16(sub, 4), U16(sub, 16 + segments * 8), U16(sub, 0), U16(sub, segments * 2);
        int power = 1, log = 0;
        while (power * 2 <= segments) power *= 2, ++log;
        U16(sub, power * 2), U16(sub, log), U16(sub, segments * 2 - power * 2);
        for (const auto& [ch, glyph] : map) U16(sub, ch);
        U16(sub, 0xFFFF), U16(sub, 0);
        for (const auto& [ch, glyph] : map) U16(sub, ch);
        U16(sub, 0xFFFF);
        for (const auto& [ch, glyph] : map) U16(sub, (glyph - ch) & 0xFFFF);
        U16(sub, 1);
        for (int i = 0; i < segments; ++i) U16(sub, 0);
        QByteArray& cmap = tables["cmap"];
        U16(cmap, 0), U16(cmap, 1), U16(cmap, 3), U16(cmap, 1), U32(cmap, 12);
        cmap += sub;

        QByteArray& name = tables["name"];
        const std::vector<std::pair<int, QString>> names = {{1, family}, {2, "Regular"}, {4, family}, {6, family}};
        U16(name, 0), U16(name, static_cast<int>(names.size())), U16(name, 6 + 12 * static_cast<int>(names.size()));
        QByteArray strings;
        for (const auto& [id, text] : names) {
            for (int v : {3, 1, 0x409, id, static_cast<int>(text.size()) * 2, static_cast<int>(strings.size())})
                U16(name, v);
            for (const QChar ch : text) U16(strings, ch.unicode());
        }
        name += strings;

        if (!kerns.empty()) {
            auto glyphOf = [&](char16_t ch) {
                return std::find_if(map.begin(), map.end(), [&](const auto& m) { return m.first == ch; })->second;
            };
            std::sort(kerns.begin(), kerns.end(), [&](const Kern& a, const Kern& b) {
                return std::pair(glyphOf(a.left), glyphOf(a.right)) < std::pair(glyphOf(b.left), glyphOf(b.right));
            });
            QByteArray& kern = tables["kern"];
            const int pairs = static_cast<int>(kerns.size());
            U16(kern, 0), U16(kern, 1), U16(kern, 0), U16(kern, 14 + pairs * 6), U16(kern, 1), U16(kern, pairs);
            int range = 1, shift = 0;
            while (range * 2 <= pairs) range *= 2, ++shift;
            U16(kern, range * 6), U16(kern, shift), U16(kern, (pairs - range) * 6);
            for (const Kern& k : kerns) U16(kern, glyphOf(k.left)), U16(kern, glyphOf(k.right)), U16(kern, k.value);
        }

        QByteArray font;
        const int tableCount = static_cast<int>(tables.size());
        int power2 = 1, log2 = 0;
        while (power2 * 2 <= tableCount) power2 *= 2, ++log2;
        U32(font, 0x10000), U16(font, tableCount), U16(font, power2 * 16), U16(font, log2),
            U16(font, tableCount * 16 - power2 * 16);
        int offset = 12 + 16 * tableCount;
        QByteArray data;
        for (auto& [tag, table] : tables) {
            font.append(tag.c_str(), 4);
            U32(font, 0), U32(font, offset), U32(font, static_cast<uint32_t>(table.size()));
            while (table.size() % 4) table.append('\0');
            data += table;
            offset += static_cast<int>(table.size());
        }
        return font + data;
    }

private:
    static void U16(QByteArray& out, int value) {
        out.append(static_cast<char>((value >> 8) & 0xFF));
        out.append(static_cast<char>(value & 0xFF));
    }
    static void U32(QByteArray& out, uint32_t value) {
        U16(out, static_cast<int>(value >> 16));
        U16(out, static_cast<int>(value & 0xFFFF));
    }
};

// Every character of the texts has a glyph of the font's own: none is taken from another font.
std::vector<TestFont::Glyph> Glyphs(int digitAdvance, int oneAdvance) {
    std::vector<TestFont::Glyph> glyphs = {{u'\u00a0', 300}, {u'\u0661', 600}, {u'\u0662', 600}};
    for (char16_t ch = u' '; ch <= u'~'; ++ch)
        glyphs.push_back({ch, ch == u'1' ? oneAdvance : ch >= u'0' && ch <= u'9' ? digitAdvance : 300 + ch % 7 * 60});
    return glyphs;
}

QFont Registered(const QString& family, const std::vector<TestFont::Glyph>& glyphs,
                 const std::vector<TestFont::Kern>& kerns) {
    static std::map<QString, int> added;
    if (!added.count(family))
        added[family] = QFontDatabase::addApplicationFontFromData(TestFont::Make(family, glyphs, kerns));
    EXPECT_GE(added[family], 0) << family.toStdString();
    QFont font(family);
    font.setPixelSize(20);
    EXPECT_EQ(QFontInfo(font).family(), family);
    return font;
}

// Fonts whose digits are not all alike, each beside the installed ones in several sizes and styles.
std::vector<QFont> Fonts() {
    std::vector<QFont> fonts;
    for (const int pixels : {11, 13, 17}) {
        QFont font = QApplication::font();
        font.setPixelSize(pixels);
        fonts.push_back(font);
        font.setBold(true);
        fonts.push_back(font);
        font.setBold(false);
        font.setItalic(true);
        fonts.push_back(font);
    }
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(13);
    fonts.push_back(mono);
    QFont unhinted = QApplication::font();
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    fonts.push_back(unhinted);
    fonts.push_back(Registered("QswProportionalDigits", Glyphs(600, 300), {}));
    fonts.push_back(Registered("QswKernedDigitPairs", Glyphs(600, 600), {{u'1', u'1', -150}, {u'4', u'7', 40}}));
    fonts.push_back(Registered("QswKernedNeighbours", Glyphs(600, 600),
                               {{u'7', u'.', -200}, {u'-', u'4', -120}, {u'A', u'3', -90}, {u'1', u' ', 60}}));
    return fonts;
}

// Texts that share a shape where digits are alike come in runs, so that a wrong width or glyph taken from the
// shape of the run's first text would show.
const std::vector<QString> Texts = {
    "10.0.0.1",
    "10.0.0.7",
    "10.0.0.4",
    "17.1.1.11",
    "11.7.7.17",
    "00-00-00-00-00-0A",
    "00-00-00-00-00-4A",
    "00-00-00-00-00-A3",
    "00-00-00-00-00-A0",
    "00-00-00-00-00-A4",
    "port-1",
    "port-4",
    "port-7",
    "port-11",
    "1/1-1/24",
    "1/4-4/24",
    "12:30",
    "17:11",
    "0",
    "1",
    "7",
    " 1 ",
    " 7 ",
    "11",
    "47",
    "up",
    "down",
    "",
    "7.",
    "1.",
    QString::fromUtf8("10\xc2\xa0"
                      "7"),
    QString::fromUtf8("\xd9\xa1\xd9\xa2 12"),
};

TEST(ShapedTextsTest, WidthsAreTheShapedWidthsInEveryFont) {
    for (const QFont& font : Fonts()) {
        const QFontMetrics metrics(font);
        ui::ShapedTexts& shapes = ui::ShapedTexts::In(font);
        for (int pass = 0; pass < 2; ++pass)  // the second from what the first kept
            for (const QString& text : Texts)
                EXPECT_EQ(shapes.Width(text), metrics.horizontalAdvance(text))
                    << text.toStdString() << " in " << font.toString().toStdString();
    }
}

QImage Blank() {
    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Drawn from its shape, a text is the same pixels as drawText's, at any whole-pixel origin, moved or scaled.
TEST(ShapedTextsTest, DrawnAsDrawTextDrawsIt) {
    for (const QFont& font : Fonts()) {
        ui::ShapedTexts& shapes = ui::ShapedTexts::In(font);
        int drawn = 0;
        for (const QString& text : Texts)
            for (const QPoint origin : {QPoint(3, 25), QPoint(10, 30), QPoint(0, 15)})
                for (const QTransform& transform :
                     {QTransform(), QTransform::fromTranslate(7, -5), QTransform::fromScale(1.5, 1.5)}) {
                    QImage shaped = Blank(), qt = Blank();
                    {
                        QPainter painter(&shaped);
                        painter.setTransform(transform);
                        painter.setPen(Qt::darkBlue);
                        if (!shapes.Draw(painter, origin, text)) continue;
                    }
                    ++drawn;
                    QPainter painter(&qt);
                    painter.setTransform(transform);
                    painter.setPen(Qt::darkBlue);
                    painter.setFont(font);
                    painter.drawText(origin, text);
                    painter.end();
                    EXPECT_EQ(shaped, qt) << text.toStdString() << " in " << font.toString().toStdString() << ", "
                                          << transform.m11() << "x, moved " << transform.dx();
                }
        // A shape's glyphs are laid out as it is drawn a second time: from then on, every text of it is.
        EXPECT_GE(drawn, static_cast<int>(Texts.size())) << font.toString().toStdString();
    }
}

// Digits stand for any digit only where the font makes them alike beside the characters next to them.
TEST(ShapedTextsTest, DigitsShareAShapeOnlyWhereTheFontTreatsThemAlike) {
    struct Case {
        QFont font;
        QString text, shape;
    };
    const std::vector<QFont> fonts = Fonts();
    const QFont& installed = fonts.front();
    const QFont& proportional = fonts[fonts.size() - 3];
    const QFont& kernedPairs = fonts[fonts.size() - 2];
    const QFont& kernedNeighbours = fonts.back();
    const std::vector<Case> cases = {
        {installed, "10.0.0.17", "00.0.0.00"},
        {installed, "00-1B-21-A3", "00-0B-00-A0"},
        {installed, "port-12", "port-00"},
        {installed, QString::fromUtf8("\xc3\xa9 12"), QString::fromUtf8("\xc3\xa9 12")},  // not ASCII
        {installed, "up", "up"},
        {proportional, "10.0.0.17", "10.0.0.17"},  // '1' is narrower
        {kernedPairs, "20:30", "20:30"},           // "11" and "47" are kerned
        {kernedNeighbours, "20:30", "00:00"},
        {kernedNeighbours, "10.0.0.17", "10.0.0.17"},  // "7." is kerned
        {kernedNeighbours, "20-30", "20-30"},          // so is "-4": no digit beside '-' stands for another
        {kernedNeighbours, "A2", "A2"},
        {kernedNeighbours, "2A", "2A"},
        {kernedNeighbours, "port 12", "port 12"},
        {kernedNeighbours, "port:12", "port:00"},
    };
    for (const Case& c : cases) {
        ui::ShapedTexts& shapes = ui::ShapedTexts::In(c.font);
        shapes.ShapeOf(c.text);  // the font's digits are checked as a shape's second text comes
        EXPECT_EQ(shapes.ShapeOf(c.text), c.shape) << c.text.toStdString() << " in " << c.font.toString().toStdString();
    }
}

}  // namespace
