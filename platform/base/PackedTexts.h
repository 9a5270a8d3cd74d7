#pragma once
// Short lists of texts kept packed in one block of memory each (the count, then each text's length and bytes), for
// stores that keep one such list per table row: a row's texts cost one block instead of a vector and a string per
// text. Texts are bytes and may hold any of them, zeros included.
//   PackedTextsView  reads a block; it owns nothing.
//   PackedTextStore  makes blocks in large chunks of its own, so that a table's rows cost no allocation each. A
//                    block lives until the store is cleared or destroyed: a list changed in place is made again.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PackedTextsView {
public:
    PackedTextsView() = default;
    explicit PackedTextsView(const char* block) : block_(block) {}

    size_t Count() const;
    // The text at index; empty beyond Count.
    std::string_view operator[](size_t index) const;
    std::vector<std::string> ToVector() const;
    std::vector<std::string_view> Views() const;
    // The block's size in the store.
    size_t Bytes() const;

private:
    const char* block_ = nullptr;  // null for no texts
};

class PackedTextStore {
public:
    PackedTextStore() = default;
    PackedTextStore(const PackedTextStore&) = delete;
    PackedTextStore& operator=(const PackedTextStore&) = delete;
    PackedTextStore(PackedTextStore&&) noexcept = default;
    PackedTextStore& operator=(PackedTextStore&&) noexcept = default;

    PackedTextsView Add(std::span<const std::string_view> texts);
    // Every block made so far goes; views of them must not be read after.
    void Clear();
    // The bytes of the blocks made since the last clear.
    size_t Bytes() const { return bytes_; }

private:
    char* Room(size_t bytes);
    std::vector<std::unique_ptr<char[]>> chunks_;
    size_t chunkSize_ = 0;
    size_t chunkUsed_ = 0;
    size_t bytes_ = 0;
};
