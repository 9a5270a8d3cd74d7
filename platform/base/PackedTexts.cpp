/*
 * Packs a list of texts into one block, as a count and then each text's length followed by its
 * bytes. The numbers are stored seven bits to a byte. The view walks the block from the start for
 * every query. The store carves blocks out of growing chunks that it owns and frees only on Clear.
 */
#include "PackedTexts.h"

#include <algorithm>
#include <cstring>

namespace {

// The count and the lengths are kept seven bits to a byte, low bits first, the top bit marking a byte that follows.
size_t NumberBytes(size_t number) {
    size_t bytes = 1;
    // For example, 300 takes two bytes, 0xAC then 0x02; any number below 128 takes one.
    for (; number >= 0x80; number >>= 7) ++bytes;
    return bytes;
}

char* PutNumber(char* at, size_t number) {
    for (; number >= 0x80; number >>= 7) *at++ = static_cast<char>((number & 0x7F) | 0x80);
    *at++ = static_cast<char>(number);
    return at;
}

const char* GetNumber(const char* at, size_t& number) {
    // Reads until a byte with the top bit clear, so the block must have been written by PutNumber.
    number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        number |= static_cast<size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return at;
    }
}

// A store's first chunk is small (most lists hold a few rows); each next one is twice as large, up to the largest.
constexpr size_t FirstChunk = 512;
constexpr size_t LargestChunk = 64 * 1024;

}  // namespace

// ---- PackedTextsView ----

size_t PackedTextsView::Count() const {
    size_t count = 0;
    if (block_) GetNumber(block_, count);
    return count;
}

std::string_view PackedTextsView::operator[](size_t index) const {
    if (!block_) return {};
    size_t count = 0;
    const char* at = GetNumber(block_, count);
    // An index at or past the count gives an empty view.
    if (index >= count) return {};
    // Each step skips one text by its length, so reaching index i decodes i + 1 lengths.
    for (size_t length = 0;; at += length) {
        at = GetNumber(at, length);
        if (index-- == 0) return {at, length};
    }
}

std::vector<std::string_view> PackedTextsView::Views() const {
    std::vector<std::string_view> texts;
    if (!block_) return texts;
    size_t count = 0;
    const char* at = GetNumber(block_, count);
    texts.reserve(count);
    for (size_t length = 0; count-- > 0; at += length) {
        at = GetNumber(at, length);
        texts.emplace_back(at, length);
    }
    return texts;
}

std::vector<std::string> PackedTextsView::ToVector() const {
    const std::vector<std::string_view> views = Views();
    return std::vector<std::string>(views.begin(), views.end());
}

size_t PackedTextsView::Bytes() const {
    if (!block_) return 0;
    size_t count = 0;
    const char* at = GetNumber(block_, count);
    for (size_t length = 0; count-- > 0; at += length) at = GetNumber(at, length);
    // Equals the size Add computed for the block.
    return static_cast<size_t>(at - block_);
}

// ---- PackedTextStore ----

PackedTextsView PackedTextStore::Add(std::span<const std::string_view> texts) {
    // An empty list gets no block; its null view counts zero texts.
    if (texts.empty()) return {};
    size_t bytes = NumberBytes(texts.size());
    for (const std::string_view text : texts) bytes += NumberBytes(text.size()) + text.size();
    char* const block = Room(bytes);
    char* at = PutNumber(block, texts.size());
    for (const std::string_view text : texts) {
        at = PutNumber(at, text.size());
        // Skipped for an empty text, whose data pointer may be null.
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    bytes_ += bytes;
    return PackedTextsView(block);
}

char* PackedTextStore::Room(size_t bytes) {
    // When the current chunk is too short, its leftover room is abandoned and a new chunk starts.
    if (chunks_.empty() || chunkSize_ - chunkUsed_ < bytes) {
        const size_t next = chunks_.empty() ? FirstChunk : std::min(chunkSize_ * 2, LargestChunk);
        // A list larger than the next chunk gets a chunk of its own size. For example, a list of
        // 70000 bytes gets a 70000-byte chunk, larger than LargestChunk.
        chunkSize_ = std::max(next, bytes);
        chunks_.emplace_back(new char[chunkSize_]);
        chunkUsed_ = 0;
    }
    char* const room = chunks_.back().get() + chunkUsed_;
    chunkUsed_ += bytes;
    return room;
}

void PackedTextStore::Clear() {
    // Frees every block, so any view made earlier is left pointing at freed memory.
    chunks_.clear();
    chunkSize_ = 0;
    chunkUsed_ = 0;
    bytes_ = 0;
}
