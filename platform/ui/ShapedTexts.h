#pragma once
// Shaped cell texts in one font: their widths for the list view's column fit and their glyphs for its cells,
// shaped once per shape instead of once per text and per use.
//
// A text's shape is the text itself, or, where the font treats all digits alike, the text with each digit
// written 0: "10.0.0.17" and "10.0.0.23" are then one shape, with one width and their glyphs at the same
// places. Digits are alike when all ten have one advance, none is kerned, replaced or moved beside another digit,
// and none beside the non-digit characters next to them (each such character checked once, by shaping it between
// every digit). Only texts of printable ASCII characters share a shape; any other text is its own shape.
//
// The shapes of the few fonts last used are kept (In).
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <cstdint>

class QPainter;

namespace ui {

class ShapedTexts {
public:
    static ShapedTexts& In(const QFont& font);

    // The text's width, as QFontMetrics(font).horizontalAdvance(text) gives it.
    int Width(const QString& text);

    // Draws the text in the painter's pen with the left end of its baseline at origin (whole pixels), as the
    // painter's drawText with this font would; false, and nothing drawn, where drawText has to: a text or font that
    // is not plain, a device of another resolution, a right-to-left painter, and a shape drawn the first time (its
    // glyphs are laid out as a second text of it comes: laying out costs more than drawText's shaping of one text).
    bool Draw(QPainter& painter, QPoint origin, const QString& text);

    // The text's shape: the text itself where no shape is shared (yet: the font's digits are checked once a
    // second text of a shape comes).
    QString ShapeOf(const QString& text);

private:
    explicit ShapedTexts(const QFont& font);

    // A shape's glyphs, laid out once: each character's glyph and its place from the baseline's left end.
    struct Glyphs {
        // Drawable: one glyph per character, from the font itself, in order.
        enum class State : std::uint8_t { Seen, Drawable, Undrawable } state = State::Seen;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    // Null where the shape's glyphs are not laid out (yet).
    const Glyphs* GlyphsOf(const QString& shape);
    // The text, or its shared shape written in shape_ (valid until the next call).
    const QString& ShapeIn(const QString& text);

    enum class Check : std::uint8_t { Unknown, Alike, Differ };
    bool DigitsAlike();
    bool DigitsAlikeBeside(QChar neighbour);
    // Lays the probe out; true when its glyphs are the font's own for its characters, on one baseline, and each
    // advances as the first does (alternating: as the first of its parity, even or odd place).
    bool ShapesEvenly(const QString& probe, bool alternating);
    bool LaidOut(const QString& text, QList<quint32>& indexes, QList<QPointF>& positions) const;

    static constexpr qsizetype Limit = 20000;       // widths kept per font
    static constexpr qsizetype GlyphsLimit = 4096;  // shapes drawn (or asked for a check) kept per font
    static constexpr size_t FontLimit = 4;
    QFont font_;
    QFontMetrics metrics_;
    QRawFont raw_;
    bool plainFont_ = false;  // no decoration, spacing or capitalisation: drawn glyphs are the shaped ones
    int dpi_ = 0;             // the resolution the font's metrics are for
    Check digits_ = Check::Unknown;
    std::array<Check, 128> beside_{};
    std::array<quint32, 10> digitGlyphs_{};
    QString shape_;
    QHash<QString, int> widths_;
    QHash<QString, int> candidates_;  // shapes asked while a check they need is not made: how often
    QHash<QString, Glyphs> glyphs_;
};

}  // namespace ui
