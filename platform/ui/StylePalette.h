#pragma once
// Colours that reach the style through a widget's style options instead of a palette of the widget's own. The
// style caches what it draws (buttons, combo boxes, arrows) keyed on the palette's cache key, and every palette set
// on a widget has a key of its own: editors coloured that way were drawn and cached again for each new form until
// Qt's pixmap cache was full. The palettes here are shared, one per colour over the same inherited palette, so
// equal colours share their cached pixmaps.
#include <QColor>
#include <QPalette>

class QStyleOption;

namespace ui::detail {

// from with color in role for every colour group: from itself when it has that colour already, else one shared
// palette (one cache key) for the same from, role and colour.
QPalette SharedPaletteWith(const QPalette& from, QPalette::ColorRole role, const QColor& color);

// The colour of an editor's text area, handed to the style in the editor's options.
class BaseColor {
public:
    void Set(const QColor& color) { color_ = color; }
    const QColor& Color() const { return color_; }
    // palette with the colour as its base (palette itself while none is set).
    QPalette Over(const QPalette& palette) const;
    // Gives option the colour, keeping its colour group.
    void Apply(QStyleOption& option) const;

private:
    QColor color_;
};

}  // namespace ui::detail
