#include "TextWidths.h"

#include "ShapedTexts.h"

#include <algorithm>
#include <utility>

namespace ui {

TextWidths::TextWidths(const QFont& font) : font_(font), charMetrics_(font) { advances_.fill(-1); }

// Shaped once per shape: a table read again, and the same values in many rows and dialogs, are shaped once.
int TextWidths::Exact(const QString& text) const { return ShapedTexts::In(font_).Width(text); }

bool TextWidths::Fits(const QString& text, int width) {
    const qreal estimate = Estimate(text);
    if (SurelyWithin(estimate, width)) return true;
    return !SurelyBeyond(estimate, width) && Exact(text) <= width;
}

int TextWidths::Widest(const std::vector<QString>& texts, int enough) {
    if (texts.empty()) return 0;
    std::vector<qreal> estimates;
    estimates.reserve(texts.size());
    for (const QString& text : texts) estimates.push_back(Estimate(text));
    // The widest estimate is shaped first; after it, only texts whose estimate, with room for kerning, could beat
    // the widest exact width so far (a text equal to the one shaped last is not shaped again).
    const size_t first = std::max_element(estimates.begin(), estimates.end()) - estimates.begin();
    if (SurelyBeyond(estimates[first], enough)) return enough + 1;
    int widest = Exact(texts[first]);
    const QString* shaped = &texts[first];
    for (size_t i = 0; i < texts.size(); ++i) {
        if (SurelyWithin(estimates[i], widest) || texts[i] == *shaped) continue;
        if (SurelyBeyond(estimates[i], enough)) return enough + 1;
        shaped = &texts[i];
        widest = std::max(widest, Exact(texts[i]));
    }
    return widest;
}

QString TextWidths::Elided(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode, int width) {
    if (mode != Qt::ElideRight) return metrics.elidedText(text, mode, width);
    const qsizetype prefix = ElisionPrefix(text, width);
    return metrics.elidedText(prefix < text.size() ? text.first(prefix) : text, mode, width);
}

qsizetype TextWidths::ElisionPrefix(const QString& text, int width) {
    constexpr qsizetype shapingContext = 8;  // characters past the overflow, for kerning and joining at the cut
    qreal sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qreal advance = Advance(text[i]);
        if (advance == Unknown) return text.size();
        sum += advance;
        if (SurelyBeyond(sum, width)) return std::min(text.size(), i + 1 + shapingContext);
    }
    return text.size();
}

qreal TextWidths::Advance(QChar ch) {
    const char16_t code = ch.unicode();
    if (code >= advances_.size() || code < 0x20 || (code >= 0x7f && code < 0xa0)) return Unknown;
    qreal& advance = advances_[code];
    if (advance < 0) advance = charMetrics_.horizontalAdvance(ch);
    return advance;
}

qreal TextWidths::Estimate(const QString& text) {
    qreal sum = 0;
    for (const QChar ch : text) {
        const qreal advance = Advance(ch);
        if (advance == Unknown) return Unknown;
        sum += advance;
    }
    return sum;
}

}  // namespace ui
