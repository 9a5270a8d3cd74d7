/*
 * Caches per font the widths and laid-out glyphs of cell texts, keyed by shape: the text itself,
 * or the text with its digits written 0 once checks show the font treats digits alike. In keeps
 * the fonts most recently used, newest first. Width and Draw both go through ShapeIn; Draw then
 * asks GlyphsOf, which only notes a shape on first sight and lays it out on the second, and puts
 * each real digit's glyph at its 0's place. The digit checks run lazily and are cached in digits_
 * and beside_; shape_ is a buffer each ShapeIn call overwrites.
 */
#include "ShapedTexts.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

namespace {

bool IsDigit(QChar ch) { return ch.unicode() >= '0' && ch.unicode() <= '9'; }

bool IsPrintableAscii(const QString& text) {
    for (const QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e) return false;
    return true;
}

// Every ordered pair of digits once: "0010203...".
QString AllDigitPairs() {
    QString pairs;
    for (char first = '0'; first <= '9'; ++first) {
        pairs += QChar(first);
        pairs += QChar(first);
        for (char second = static_cast<char>(first + 1); second <= '9'; ++second) {
            pairs += QChar(second);
            pairs += QChar(first);
        }
    }
    return pairs + QChar('0');
}

}  // namespace

// A reference returned here stays valid only while its font is among the last FontLimit fonts
// asked for; a fifth new font drops the least recently used.
ShapedTexts& ShapedTexts::In(const QFont& font) {
    // The fonts last used first; kept past the application's fonts.
    static auto* fonts = new std::vector<std::unique_ptr<ShapedTexts>>;
    auto known = std::find_if(fonts->begin(), fonts->end(), [&](const auto& shapes) { return shapes->font_ == font; });
    // The font at the front is returned at once; a known font further back moves to the front.
    if (known == fonts->begin() && known != fonts->end()) return **known;
    std::unique_ptr<ShapedTexts> shapes;
    if (known != fonts->end()) {
        shapes = std::move(*known);
        fonts->erase(known);
    } else {
        if (fonts->size() >= FontLimit) fonts->pop_back();
        shapes.reset(new ShapedTexts(font));
    }
    fonts->insert(fonts->begin(), std::move(shapes));
    return *fonts->front();
}

ShapedTexts::ShapedTexts(const QFont& font) : font_(font), metrics_(font), raw_(QRawFont::fromFont(font)) {
    // Only fonts whose drawn glyphs equal the shaped ones may be drawn from cached glyphs.
    plainFont_ = raw_.isValid() && !font.underline() && !font.overline() && !font.strikeOut() &&
                 font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
    // Without a screen dpi_ stays 0, so Draw's resolution test refuses any device with a positive
    // resolution.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi_ = qRound(screen->logicalDotsPerInchY());
}

int ShapedTexts::Width(const QString& text) {
    const QString& shape = ShapeIn(text);
    auto known = widths_.constFind(shape);
    if (known != widths_.constEnd()) return *known;
    // The cache is emptied whole when full, not trimmed.
    if (widths_.size() >= Limit) widths_.clear();
    return *widths_.insert(shape, metrics_.horizontalAdvance(shape));
}

QString ShapedTexts::ShapeOf(const QString& text) { return ShapeIn(text); }

const QString& ShapedTexts::ShapeIn(const QString& text) {
    const QChar* chars = text.constData();
    const qsizetype size = text.size();
    bool digits = false;
    for (qsizetype i = 0; i < size; ++i) {
        // Non-printable characters keep the text as its own shape; this also keeps beside_ lookups
        // below within 128.
        if (chars[i].unicode() < 0x20 || chars[i].unicode() > 0x7e) return text;
        digits = digits || IsDigit(chars[i]);
    }
    if (!digits || digits_ == Check::Differ) return text;
    shape_.resize(size);
    QChar* out = shape_.data();
    bool checked = digits_ == Check::Alike;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = chars[i];
        if (!IsDigit(chars[i])) continue;
        for (const qsizetype n : {i - 1, i + 1}) {
            if (n < 0 || n >= size || IsDigit(chars[n])) continue;
            const Check beside = beside_[chars[n].unicode()];
            if (beside == Check::Differ) return text;
            checked = checked && beside == Check::Alike;
        }
        out[i] = QChar('0');
    }
    // Every check needed is already made: no counting or probing.
    if (checked) return shape_;
    // A check shapes a few characters per character checked: it is made once a second text of the shape comes.
    if (candidates_.size() >= GlyphsLimit) candidates_.clear();
    // The first ask of a shape returns the text; the second runs the font check once and each
    // neighbour's check once.
    if (candidates_[shape_]++ == 0 || !DigitsAlike()) return text;
    for (qsizetype i = 0; i < size; ++i) {
        if (!IsDigit(chars[i])) continue;
        for (const qsizetype n : {i - 1, i + 1})
            if (n >= 0 && n < size && !IsDigit(chars[n]) && !DigitsAlikeBeside(chars[n])) return text;
    }
    return shape_;
}

bool ShapedTexts::Draw(QPainter& painter, QPoint origin, const QString& text) {
    // Printable ASCII reads left to right unless the painter says otherwise.
    if (!plainFont_ || text.isEmpty() || painter.layoutDirection() == Qt::RightToLeft ||
        !painter.testRenderHint(QPainter::TextAntialiasing) || !painter.device() ||
        painter.device()->logicalDpiY() != dpi_ || !IsPrintableAscii(text))
        return false;
    const QString& shape = ShapeIn(text);
    const Glyphs* glyphs = GlyphsOf(shape);
    if (!glyphs) return false;
    QGlyphRun run;
    run.setRawFont(raw_);
    // Identity, not equality: whether ShapeIn returned the text itself or shape_.
    if (&shape == &text) {
        run.setGlyphIndexes(glyphs->indexes);
    } else {
        // The shape's places hold for any digits: each digit's own glyph at its 0's place.
        QList<quint32> indexes = glyphs->indexes;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (IsDigit(text[i])) indexes[i] = digitGlyphs_[text[i].unicode() - '0'];
        run.setGlyphIndexes(indexes);
    }
    run.setPositions(glyphs->positions);
    painter.drawGlyphRun(origin, run);
    return true;
}

// The returned pointer points into glyphs_ and holds only until the next insert or clear.
const ShapedTexts::Glyphs* ShapedTexts::GlyphsOf(const QString& shape) {
    auto known = glyphs_.find(shape);
    // First sight only records the shape, so texts drawn once never pay for a layout.
    if (known == glyphs_.end()) {
        if (glyphs_.size() >= GlyphsLimit) glyphs_.clear();
        glyphs_.insert(shape, Glyphs());
        return nullptr;
    }
    Glyphs& glyphs = *known;
    if (glyphs.state == Glyphs::State::Seen)
        glyphs.state =
            LaidOut(shape, glyphs.indexes, glyphs.positions) ? Glyphs::State::Drawable : Glyphs::State::Undrawable;
    return glyphs.state == Glyphs::State::Drawable ? &glyphs : nullptr;
}

// The text laid out on one line as the painter's drawText lays it out (left to right, unwrapped); true when that
// gives one glyph per character, the font's own glyph for it, all from this font.
bool ShapedTexts::LaidOut(const QString& text, QList<quint32>& indexes, QList<QPointF>& positions) const {
    QTextLayout layout(text, font_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = line.glyphRuns();
    // One run in this very font: a fallback font would split or change the run.
    if (runs.size() != 1 || runs.front().rawFont() != raw_) return false;
    indexes = runs.front().glyphIndexes();
    // Equal to the font's own glyphs for each character: no ligature or substitution took place.
    if (indexes.size() != text.size() || indexes != raw_.glyphIndexesForString(text)) return false;
    positions = runs.front().positions();
    if (positions.size() != text.size()) return false;
    // Places become relative to the baseline's left end, so Draw only adds its origin.
    const QPointF baseline(line.x(), line.y() + line.ascent());
    for (QPointF& position : positions) position -= baseline;
    return true;
}

bool ShapedTexts::DigitsAlike() {
    if (digits_ == Check::Unknown) [[unlikely]] {
        // Set to Differ before checking so a failed check is remembered and never repeated.
        digits_ = Check::Differ;
        const QList<quint32> digits = raw_.glyphIndexesForString("0123456789");
        if (digits.size() == 10 && ShapesEvenly(AllDigitPairs(), false)) {
            std::copy(digits.begin(), digits.end(), digitGlyphs_.begin());
            digits_ = Check::Alike;
        }
    }
    return digits_ == Check::Alike;
}

bool ShapedTexts::DigitsAlikeBeside(QChar neighbour) {
    // The mask keeps the index within the table; callers pass printable ASCII only.
    Check& check = beside_[neighbour.unicode() & 0x7f];
    if (check == Check::Unknown) [[unlikely]] {
        // The neighbour before and after every digit: "c0c1c2...c9c".
        QString probe(neighbour);
        // For '.' the probe is ".0.1.2.3.4.5.6.7.8.9.", 21 characters.
        for (char digit = '0'; digit <= '9'; ++digit) probe += QChar(digit) + QString(neighbour);
        check = ShapesEvenly(probe, true) ? Check::Alike : Check::Differ;
    }
    return check == Check::Alike;
}

// Alternating: each neighbour's advance is compared with the first neighbour's and each digit's
// with the first digit's; otherwise every advance with the first. The last character's advance is
// not measured, only its baseline.
bool ShapedTexts::ShapesEvenly(const QString& probe, bool alternating) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    if (!LaidOut(probe, indexes, positions)) return false;
    const int period = alternating ? 2 : 1;
    for (qsizetype i = 0; i + 1 < positions.size(); ++i) {
        if (positions[i].y() != positions[0].y()) return false;
        if (i < period) continue;
        const qreal advance = positions[i + 1].x() - positions[i].x();
        const qreal first = positions[i % period + 1].x() - positions[i % period].x();
        if (advance != first) return false;
    }
    return positions.back().y() == positions[0].y();
}

}  // namespace ui
