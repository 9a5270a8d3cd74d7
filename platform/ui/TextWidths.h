#pragma once
// Widths of cell texts in one font, for the list view's column fit and cell painting. Shaping a text (its exact
// width) costs about ten times as much as summing its characters' own advances, which kerning can exceed by a few
// percent: a text is shaped only where such an estimate leaves its width open. Texts with characters outside the
// simple range (controls, combining marks, other scripts) are always shaped.
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <limits>
#include <vector>

namespace ui {

class TextWidths {
public:
    explicit TextWidths(const QFont& font);

    const QFont& Font() const { return font_; }
    int Exact(const QString& text) const;

    // Whether the text, shaped, is at most width wide; shaped only when its estimate leaves it open.
    bool Fits(const QString& text, int width);

    // The widest exact width among the texts; past enough, a width above enough (texts that wide are not shaped).
    int Widest(const std::vector<QString>& texts, int enough = std::numeric_limits<int>::max() / 2);

    // The text as metrics elide it to width in mode. Elided at the right, only a prefix of the text is shaped:
    // long enough to overflow width whatever the kerning, with a few characters more for the shaping around the
    // cut, so that the result is the whole text's.
    QString Elided(const QString& text, const QFontMetrics& metrics, Qt::TextElideMode mode, int width);

private:
    static constexpr qreal Unknown = std::numeric_limits<qreal>::max() / 4;

    // Kerning widens a text by a few percent at most (20 kerned pairs in a row: under 6%), or narrows it as much.
    static bool SurelyWithin(qreal estimate, int width) { return estimate * 1.1 + 2 <= width; }
    static bool SurelyBeyond(qreal estimate, int width) { return estimate != Unknown && estimate > (width + 2) * 1.1; }

    qreal Advance(QChar ch);
    qreal Estimate(const QString& text);
    // The length of a prefix whose elision at the right to width is the whole text's; the text's length when
    // the estimate cannot tell.
    qsizetype ElisionPrefix(const QString& text, int width);

    QFont font_;
    QFontMetricsF charMetrics_;
    std::array<qreal, 0x300> advances_;  // -1: not asked yet
};

}  // namespace ui
