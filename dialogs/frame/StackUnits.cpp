/*
 * Works out the present stack units and the stack's port numbering from the main window's stack
 * state. UnitsAsTheyStand is the shared core. Unstacked, it returns the single default unit;
 * stacked, it walks the counted unit rows and drops those with a bad unit number or an absent
 * mark. PresentStackUnits may reread the unit table first, while PresentUnitPortTicked works from
 * the rows as they stand and checks each unit's range of selector boxes.
 */
#include "StackUnits.h"

#include "DeviceWindow.h"
#include "StackState.h"
#include "StdCtrls.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

bool Absent(const StackUnitRow& row, AbsentUnit absent) {
    // The dialog's AbsentUnit picks which column carries the absence mark; the other column is not
    // looked at.
    return absent == AbsentUnit::PresenceNoExist ? row.Presence == "no-exist" : row.ModelName == "Not_Exist";
}

std::optional<int> UnitNumber(const std::string& caption) {
    int number = 0;
    const char* end = caption.data() + caption.size();
    const auto [stop, error] = std::from_chars(caption.data(), end, number);
    // The whole caption must parse: "12" gives 12, while "", "3a", " 3", "0" and "13" give no
    // unit.
    if (error != std::errc() || stop != end || number < 1 || number > MaxStackUnits) return std::nullopt;
    return number;
}

std::vector<StackUnit> UnitsAsTheyStand(AbsentUnit absent) {
    if (!StackingEnabled()) return {{1, DefaultModelName, GetPortCountOfModel(DefaultModelName)}};
    const StackState& state = CurrentStackState();
    const std::vector<StackUnitRow> rows = state.StackUnitRows();
    // A negative count reads no rows, and a count above the rows read is cut to them: count 5 with
    // 3 rows walks 3.
    const size_t counted = std::min(static_cast<size_t>(std::max(state.StackUnitCount(), 0)), rows.size());
    std::vector<StackUnit> units;
    for (size_t i = 0; i < counted; ++i) {
        const StackUnitRow& row = rows[i];
        const std::optional<int> number = UnitNumber(row.UnitId);
        if (!number || Absent(row, absent)) continue;
        units.push_back({*number, row.ModelName, GetPortCountOfModel(row.ModelName)});
    }
    return units;
}

bool AnyBoxTicked(const TStackingPortUitForm& selector, const StackUnit& unit) {
    // Unit 2 with a 48-port model checks boxes 64 to 111. The port count is clamped to
    // 0..PortsPerUnit and the end to the selector's box count, so a unit without boxes checks
    // none.
    const size_t first = static_cast<size_t>(unit.Number - 1) * PortsPerUnit;
    const size_t end = std::min(first + static_cast<size_t>(std::clamp(unit.PortCount, 0, PortsPerUnit)),
                                selector.PortCheckBoxes.Count());
    for (size_t k = first; k < end; ++k)
        if (selector.PortCheckBoxes.Ticked(k)) return true;
    return false;
}

}  // namespace

std::vector<StackUnit> PresentStackUnits(AbsentUnit absent) {
    std::string readFailure;
    // For callers that do not need the reason a read failed.
    return PresentStackUnits(absent, readFailure);
}

std::vector<StackUnit> PresentStackUnits(AbsentUnit absent, std::string& readFailure) {
    // Rereads only when stacked and no unit is counted. Even after a failed read, the units still
    // come from the rows as they stand.
    if (StackingEnabled() && CurrentStackState().StackUnitCount() <= 0) {
        const DeviceWindow::UnitTableRead read = CurrentDeviceWindow().RereadUnitTable();
        if (!read.Read) readFailure = read.Failure;
    }
    return UnitsAsTheyStand(absent);
}

const StackUnit* FindStackUnit(const std::vector<StackUnit>& units, int number) {
    const auto found =
        std::find_if(units.begin(), units.end(), [number](const StackUnit& unit) { return unit.Number == number; });
    // Returns the first match; the pointer points into units and lasts only while that vector is
    // alive and unchanged.
    return found == units.end() ? nullptr : &*found;
}

UnitPort UnitPortOf(int globalPort) {
    if (globalPort < 1 || globalPort > StackPortCount) return {};
    // 133 gives unit (132 / 64) + 1 = 3 and port (132 % 64) + 1 = 5.
    return {(globalPort - 1) / PortsPerUnit + 1, (globalPort - 1) % PortsPerUnit + 1};
}

int GlobalPortOf(int unit, int port) {
    if (unit < 1 || unit > MaxStackUnits || port < 1 || port > PortsPerUnit) return 0;
    // The inverse: unit 3, port 5 gives 2 x 64 + 5 = 133.
    return (unit - 1) * PortsPerUnit + port;
}

bool PresentUnitPortTicked(const TStackingPortUitForm& selector, AbsentUnit absent) {
    const std::vector<StackUnit> units = UnitsAsTheyStand(absent);
    return std::any_of(units.begin(), units.end(),
                       [&selector](const StackUnit& unit) { return AnyBoxTicked(selector, unit); });
}
