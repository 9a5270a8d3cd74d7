/*
 * Turns OIDs to and from dotted decimal text, tests whole-arc prefixes, appends arcs, and formats
 * an IPv4 address as dotted text. WriteText sizes its output exactly before writing.
 */
#include "SnmpTypes.h"

#include <algorithm>
#include <charconv>

namespace snmp {

namespace {

// Counts decimal digits: 0 gives 1, 4294967295 gives 10.
size_t DecimalDigits(uint32_t n) {
    size_t digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace

std::optional<Oid> Oid::Parse(std::string_view text) {
    if (text.empty())
        return Oid{};
    if (text.front() == '.')
        text.remove_prefix(1);
    // A lone "." is rejected here, while empty text above gives an empty OID.
    if (text.empty())
        return std::nullopt;
    std::vector<uint32_t> arcs;
    arcs.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1);
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();;) {
        // Reached only just after a dot, so "1.3." parses as 1.3.0.
        if (at == end) {
            // Only a trailing "." leaves nothing after a dot: it stands for a last sub-id 0.
            arcs.push_back(0);
            break;
        }
        uint32_t arc = 0;
        // A sign, a non-digit (as in "1..3") or a value above uint32 range fails here.
        const auto [next, ec] = std::from_chars(at, end, arc);
        if (ec != std::errc())
            return std::nullopt;
        arcs.push_back(arc);
        if (next == end)
            break;
        if (*next != '.')
            return std::nullopt;
        at = next + 1;
    }
    return Oid(std::move(arcs));
}

std::string Oid::ToString() const {
    std::string out;
    WriteText(out);
    return out;
}

void Oid::WriteText(std::string& out, size_t from) const {
    from = std::min(from, arcs_.size());
    // For arcs 1,3,6: 3 + 3 digits = 6, less one is 5, "1.3.6"; no arcs gives 0.
    size_t length = arcs_.size() - from;  // the dots, and one more
    for (size_t i = from; i < arcs_.size(); ++i) length += DecimalDigits(arcs_[i]);
    length = length == 0 ? 0 : length - 1;
    out.assign(length, '.');
    char* at = out.data();
    char* const end = at + length;
    // Steps over the dot that assign already wrote before each later arc.
    for (size_t i = from; i < arcs_.size(); ++i) at = std::to_chars(at + (i > from ? 1 : 0), end, arcs_[i]).ptr;
}

bool Oid::StartsWith(const Oid& prefix) const {
    // The size test comes first, so std::equal never reads past arcs_.
    return prefix.arcs_.size() <= arcs_.size() && std::equal(prefix.arcs_.begin(), prefix.arcs_.end(), arcs_.begin());
}

Oid& Oid::Append(const Oid& tail) {
    arcs_.insert(arcs_.end(), tail.arcs_.begin(), tail.arcs_.end());
    return *this;
}

std::string DottedText(uint32_t ipv4) {
    char text[16];  // "255.255.255.255"
    char* end = text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        end = std::to_chars(end, text + sizeof text, (ipv4 >> shift) & 0xFFu).ptr;
        if (shift > 0) *end++ = '.';
    }
    return std::string(text, end);
}

} // namespace snmp
