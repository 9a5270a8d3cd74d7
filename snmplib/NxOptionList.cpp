/*
 * Maps enumeration values, as they travel, to their display texts and back, for three kinds:
 * integer values, string values, and string prefixes whose remainder passes through unchanged. A
 * list is filled from a static table that ends with a null Text. Build fills it at once;
 * BuildLater leaves the table pending until Count, GetPair, AddPairs or a lookup first reads the
 * list. Lookups scan the pairs in table order and return the first match, comparing with or
 * without case as the list's rule says.
 */
#include "NxOptionList.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace {

// Lengths are compared first, so the case-blind loop only runs on equal sizes; tolower gets
// unsigned char values so bytes above 127 are never passed as negatives.
bool SameText(const std::string& a, const std::string& b, bool caseSensitive) {
    if (a.size() != b.size())
        return false;
    if (caseSensitive)
        return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool BeginsWith(const std::string& text, const std::string& prefix, bool caseSensitive) {
    // The size test comes before the cut, so substr never gets a count beyond the text.
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix, caseSensitive);
}

// Text to integer: optional blanks, one sign, decimal or "$"/"0x" hex digits. The digits are read as a magnitude, so
// no second sign passes and no number is negated beyond its range.
bool TextToInt32(const std::string& text, int32_t& out) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    uint64_t magnitude = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    if (first == last)
        return false;
    auto [end, ec] = std::from_chars(first, last, magnitude, base);
    if (ec != std::errc() || end != last)
        return false;
    // A negative magnitude may reach 2147483648 because INT32_MIN has no positive twin:
    // "-$80000000" passes while "$80000000" fails.
    const uint64_t limit = negative ? uint64_t{1} << 31 : INT32_MAX;
    if (magnitude > limit) return false;
    const auto value = static_cast<int64_t>(magnitude);
    // The negation is done in 64 bits, so -2147483648 is formed without overflow before it narrows
    // to 32 bits.
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

} // namespace

int CountOptionPairs(const NxOptionPair* pairs) {
    int n = 0;
    // A null table counts as empty; otherwise counting stops at the first entry with a null Text,
    // which is not itself counted.
    if (pairs)
        while (pairs[n].Text)
            ++n;
    return n;
}

NxOptionList::NxOptionList(const NxOptionPair* pairs, int32_t kind, bool caseSensitive) {
    Build(pairs, kind, caseSensitive);
}

void NxOptionList::Build(const NxOptionPair* pairs, int32_t kind, bool caseSensitive) {
    // Clear also drops any table still pending from BuildLater, so a rebuild never mixes old
    // pending pairs with the new ones.
    Clear();
    kind_ = kind;
    caseSensitive_ = caseSensitive;
    AddPairs(pairs);
}

void NxOptionList::BuildLater(const NxOptionPair* pairs, int32_t kind, bool caseSensitive) {
    Clear();
    kind_ = kind;
    caseSensitive_ = caseSensitive;
    // Only the pointer is kept, so the table must outlive the list at least until the first read
    // takes it in.
    later_ = pairs;
}

void NxOptionList::AddPairs(const NxOptionPair* pairs) {
    // Pending pairs go in first, so the added table follows them and indices keep table order.
    TakeInLater();
    Append(pairs);
}

void NxOptionList::TakeIn() const {
    const NxOptionPair* pairs = later_;
    // The pointer is cleared before appending, so the table joins exactly once however many later
    // reads call TakeInLater.
    later_ = nullptr;
    Append(pairs);
}

void NxOptionList::Append(const NxOptionPair* pairs) const {
    const int n = CountOptionPairs(pairs);
    pairs_.reserve(pairs_.size() + static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Pair p;
        p.Text = pairs[i].Text;
        // Integer lists keep only IntValue and the other kinds only StrValue; a null StrValue
        // becomes the empty text.
        if (kind_ == KindInteger)
            p.IntValue = pairs[i].IntValue;
        else
            p.StrValue = pairs[i].StrValue ? pairs[i].StrValue : "";
        pairs_.push_back(std::move(p));
    }
}

void NxOptionList::Clear() {
    later_ = nullptr;
    pairs_.clear();
    // shrink_to_fit also gives back the vector's capacity, not just its elements.
    pairs_.shrink_to_fit();
}

int NxOptionList::IndexOfText(const std::string& text) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& shown = pairs_[static_cast<size_t>(i)].Text;
        // In prefix lists the display text must begin the given text: a pair Text "Port " matches
        // "Port 7".
        bool match = kind_ == KindPrefix ? BeginsWith(text, shown, caseSensitive_) : SameText(text, shown, caseSensitive_);
        if (match)
            return i;
    }
    return -1;
}

int NxOptionList::IndexOfValue(const std::string& value) const {
    if (kind_ == KindInteger) {
        // "(NULL)" and any text that is not a whole 32-bit number find no pair, so ValueToText
        // hands them back unchanged.
        if (value == "(NULL)")
            return -1;
        int32_t number = 0;
        if (!TextToInt32(value, number))
            return -1;
        for (int i = 0; i < Count(); ++i)
            if (pairs_[static_cast<size_t>(i)].IntValue == number)
                return i;
        return -1;
    }
    for (int i = 0; i < Count(); ++i) {
        const std::string& wire = pairs_[static_cast<size_t>(i)].StrValue;
        // In prefix lists the stored value must begin the given value: StrValue "eth" matches
        // "eth3".
        bool match = kind_ == KindPrefix ? BeginsWith(value, wire, caseSensitive_) : SameText(value, wire, caseSensitive_);
        if (match)
            return i;
    }
    return -1;
}

std::string NxOptionList::ValueToText(const std::string& value) const {
    int i = IndexOfValue(value);
    if (i < 0)
        return value;
    const Pair& p = pairs_[static_cast<size_t>(i)];
    if (kind_ == KindPrefix)
        return p.Text + value.substr(p.StrValue.size());
    return p.Text;
}

std::string NxOptionList::TextToValue(const std::string& text) const {
    int i = IndexOfText(text);
    // Text with no pair passes through as its own value.
    if (i < 0)
        return text;
    const Pair& p = pairs_[static_cast<size_t>(i)];
    switch (kind_) {
    // Integer lists give the value as decimal text, since values travel as text.
    case KindInteger: return std::to_string(p.IntValue);
    case KindPrefix: return p.StrValue + text.substr(p.Text.size());
    default: return p.StrValue;
    }
}
