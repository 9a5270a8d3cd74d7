/*
 * Gives a style option a palette with one colour role replaced, taking it from a process-wide list
 * so that equal requests get the same stored palette back. SharedPaletteWith returns its input
 * when the role already has the colour in all three groups. Otherwise it looks the palette up by
 * the input's cache key, role and RGBA value, and on a miss builds the palette and appends it.
 * BaseColor uses this for the Base role.
 */
#include "StylePalette.h"

#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace ui::detail {

namespace {

// One stored palette: from, role and color are its lookup key, and palette is the result.
struct SharedPalette {
    qint64 from;
    QPalette::ColorRole role;
    QRgb color;
    QPalette palette;
};

// A few inherited palettes times a few colours; an inherited palette that is gone never comes back (its key is
// not reused), so the oldest entry makes room.
constexpr size_t MaxShared = 16;

std::vector<SharedPalette>& Shared() {
    static std::vector<SharedPalette> shared;
    return shared;
}

bool HasEverywhere(const QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (palette.color(group, role) != color) return false;
    return true;
}

}  // namespace

QPalette SharedPaletteWith(const QPalette& from, QPalette::ColorRole role, const QColor& color) {
    if (HasEverywhere(from, role, color)) return from;
    std::vector<SharedPalette>& shared = Shared();
    const auto found = std::find_if(shared.begin(), shared.end(), [&](const SharedPalette& entry) {
        return entry.from == from.cacheKey() && entry.role == role && entry.color == color.rgba();
    });
    if (found != shared.end()) return found->palette;
    // Once 16 entries are held, the oldest is dropped before the new one is appended.
    if (shared.size() == MaxShared) shared.erase(shared.begin());
    QPalette palette = from;
    palette.setColor(role, color);
    shared.push_back({from.cacheKey(), role, color.rgba(), palette});
    return palette;
}

QPalette BaseColor::Over(const QPalette& palette) const {
    return color_.isValid() ? SharedPaletteWith(palette, QPalette::Base, color_) : palette;
}

void BaseColor::Apply(QStyleOption& option) const {
    // Assigning the shared palette would also replace the option's current colour group, so it is
    // saved first and restored afterwards.
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = Over(option.palette);
    option.palette.setCurrentColorGroup(group);
}

}  // namespace ui::detail
