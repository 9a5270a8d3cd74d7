/*
 * Parses one-line test commands that change how the simulated agent answers: hold adds a rule
 * HoldFor reports, optionally with a time in milliseconds; error adds an error status or varbind
 * exception to inject; drop adds a counted rule TakeDrop reports. Release and clear remove these
 * rules, and reset also restores the kept start state of the MIB. Any other line is handed to the
 * scenario parser. TakeDrop and TakeError use up counted rules, removing each one when its count
 * runs out.
 */
#include "TestControls.h"

#include "Scenario.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace sim {
namespace {

using snmp::Oid;

// Maps textual names to the ErrorStatus values so a command can name a status instead of its
// number.
const std::pair<const char*, int> kStatusNames[] = {
    {"noError", NoError}, {"tooBig", TooBig}, {"noSuchName", NoSuchName}, {"badValue", BadValue},
    {"readOnly", ReadOnly}, {"genErr", GenErr}, {"noAccess", NoAccess}, {"wrongType", WrongType},
    {"wrongLength", WrongLength}, {"wrongEncoding", WrongEncoding}, {"wrongValue", WrongValue},
    {"noCreation", NoCreation}, {"inconsistentValue", InconsistentValue},
    {"resourceUnavailable", ResourceUnavailable}, {"commitFailed", CommitFailed}, {"undoFailed", UndoFailed},
    {"authorizationError", AuthorizationError}, {"notWritable", NotWritable}, {"inconsistentName", InconsistentName},
};

const std::pair<const char*, snmp::ValueType> kExceptionNames[] = {
    {"noSuchObject", snmp::ValueType::NoSuchObject}, {"noSuchInstance", snmp::ValueType::NoSuchInstance},
};

// Exception names are matched first and carry status NoError; any other accepted word carries its
// error status and type None.
std::optional<Injection> InjectionFromText(std::string_view text) {
    for (const auto& [name, exception] : kExceptionNames)
        if (text == name)
            return Injection{NoError, exception};
    if (auto status = ErrorStatusFromText(text))
        return Injection{*status, snmp::ValueType::None};
    return std::nullopt;
}

// Accepts only a whole word that is a positive int: "0", "-2" and "5ms" all give nullopt.
std::optional<int> Count(std::string_view word) {
    int n = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || n <= 0)
        return std::nullopt;
    return n;
}

bool AnyUnder(const std::vector<Oid>& oids, const Oid& prefix) {
    return std::any_of(oids.begin(), oids.end(), [&](const Oid& oid) { return oid.StartsWith(prefix); });
}

CommandResult Fail(std::string message) { return {false, std::move(message), std::nullopt}; }
CommandResult Ok() { return {true, "ok", std::nullopt}; }

// Rejects words that do not parse and those that parse to an OID with no arcs.
std::optional<Oid> Prefix(std::string_view word) {
    auto oid = Oid::Parse(word);
    if (!oid || oid->empty())
        return std::nullopt;
    return oid;
}

} // namespace

// Example: "wrongValue" and "10" both give 10; "19", "-1" and "10x" give nullopt.
std::optional<int> ErrorStatusFromText(std::string_view text) {
    for (const auto& [name, status] : kStatusNames)
        if (text == name)
            return status;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 0 || n > InconsistentName)
        return std::nullopt;
    return n;
}

// Folds statuses v1 lacks into its codes: notWritable gives noSuchName, wrongType gives badValue,
// commitFailed gives genErr; the statuses v1 already has pass unchanged.
int V1ErrorStatus(int status) {
    switch (status) {
    case NoAccess: case NotWritable: case NoCreation: case InconsistentName: case AuthorizationError:
        return NoSuchName;
    case WrongType: case WrongLength: case WrongEncoding: case WrongValue: case InconsistentValue:
        return BadValue;
    case ResourceUnavailable: case CommitFailed: case UndoFailed:
        return GenErr;
    default:
        return status;
    }
}

CommandResult TestControls::Execute(std::string_view line, SimMib& mib) {
    std::string_view rest = line;
    std::string_view command = NextWord(rest);
    if (command == "ping")
        return Ok();
    if (command == "hold") {
        auto prefix = Prefix(NextWord(rest));
        if (!prefix)
            return Fail("hold needs an OID prefix");
        HoldRule rule{*prefix, std::nullopt};
        // The hold time is optional; without it the rule's ms stays nullopt.
        if (std::string_view ms = NextWord(rest); !ms.empty()) {
            auto n = Count(ms);
            if (!n)
                return Fail("the hold time must be a number of milliseconds above 0");
            rule.ms = *n;
        }
        holds_.push_back(std::move(rule));
        return Ok();
    }
    if (command == "release") {
        std::string_view word = NextWord(rest);
        Oid prefix;
        if (!word.empty()) {
            auto parsed = Prefix(word);
            if (!parsed)
                return Fail("release takes an OID prefix or nothing");
            prefix = *parsed;
        }
        // Removes every hold whose prefix starts with the given one; with no word the default Oid
        // is used, and the prefix is reported back in the result.
        std::erase_if(holds_, [&](const HoldRule& rule) { return rule.prefix.StartsWith(prefix); });
        return {true, "ok", prefix};
    }
    if (command == "error") {
        auto prefix = Prefix(NextWord(rest));
        auto injection = InjectionFromText(NextWord(rest));
        if (!prefix || !injection)
            return Fail("error needs an OID prefix and an error status or exception");
        // -1 means no limit, since TakeError decrements only positive counts.
        int remaining = -1;
        int toPass = 0;
        std::string_view word = NextWord(rest);
        // Example: "error 1.3.6 genErr 2 after 3" lets three matching varbinds pass, then injects
        // genErr twice and removes the rule; "after" may also come without a count.
        if (!word.empty() && word != "after") {
            auto n = Count(word);
            if (!n)
                return Fail("the error count must be a number above 0");
            remaining = *n;
            word = NextWord(rest);
        }
        if (word == "after") {
            auto n = Count(NextWord(rest));
            if (!n)
                return Fail("after needs a number of varbinds above 0");
            toPass = *n;
        } else if (!word.empty()) {
            return Fail("error takes a count, then after and a number");
        }
        errors_.push_back({*prefix, *injection, remaining, toPass});
        return Ok();
    }
    if (command == "drop") {
        auto prefix = Prefix(NextWord(rest));
        if (!prefix)
            return Fail("drop needs an OID prefix");
        // Without a count a drop rule applies once.
        int remaining = 1;
        if (std::string_view count = NextWord(rest); !count.empty()) {
            auto n = Count(count);
            if (!n)
                return Fail("the drop count must be a number above 0");
            remaining = *n;
        }
        drops_.push_back({*prefix, remaining});
        return Ok();
    }
    if (command == "clear" || command == "reset") {
        // Reset restores the MIB before clearing; when no start state was kept it fails without
        // clearing any rule.
        if (command == "reset") {
            if (!start_)
                return Fail("reset: no start state was kept");
            mib.RestoreState(*start_);
        }
        holds_.clear();
        errors_.clear();
        drops_.clear();
        return {true, "ok", Oid()};
    }
    // An unknown command is tried as a scenario line, whose empty error text means success.
    std::string error = ApplyScenarioLine(mib, line);
    if (!error.empty())
        return Fail(error);
    return Ok();
}

// Rules are checked in the order added; the first whose prefix covers any of the OIDs wins.
std::optional<HoldRule> TestControls::HoldFor(const std::vector<Oid>& oids) const {
    for (const HoldRule& rule : holds_)
        if (AnyUnder(oids, rule.prefix))
            return rule;
    return std::nullopt;
}

bool TestControls::TakeDrop(const std::vector<Oid>& oids) {
    for (auto it = drops_.begin(); it != drops_.end(); ++it) {
        if (!AnyUnder(oids, it->prefix))
            continue;
        // The rule is erased when its count reaches 0; returning right after keeps the loop from
        // touching the erased iterator.
        if (--it->remaining == 0)
            drops_.erase(it);
        return true;
    }
    return false;
}

std::optional<Injection> TestControls::TakeError(const Oid& oid, bool exceptions) {
    for (auto it = errors_.begin(); it != errors_.end(); ++it) {
        // With exceptions false, exception injections are skipped and left for later calls.
        if (!oid.StartsWith(it->prefix) || (!exceptions && it->injection.IsException()))
            continue;
        // Each matching varbind seen while toPass is positive uses up one pass and gets no
        // injection.
        if (it->toPass > 0) {
            --it->toPass;
            continue;
        }
        const Injection injection = it->injection;
        // The injection is copied before any erase; unlimited rules, with remaining -1, are never
        // removed.
        if (it->remaining > 0 && --it->remaining == 0)
            errors_.erase(it);
        return injection;
    }
    return std::nullopt;
}

} // namespace sim
