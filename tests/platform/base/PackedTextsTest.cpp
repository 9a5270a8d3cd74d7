#include "PackedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

void ExpectHolds(PackedTextsView packed, const std::vector<std::string>& texts) {
    ASSERT_EQ(packed.Count(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(packed[i], texts[i]) << i;
    EXPECT_EQ(packed[texts.size()], "");  // beyond the count
    EXPECT_EQ(packed.ToVector(), texts);
}

PackedTextsView Add(PackedTextStore& store, const std::vector<std::string>& texts) {
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return store.Add(views);
}

}  // namespace

// Lists of every shape keep each text whole, whatever its bytes and length (lengths from 128 and 16,384 take more
// than one byte; a list larger than a chunk gets one of its own), in order, however many lists the store holds.
TEST(PackedTextsTest, EachTextComesBackAsGiven) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {""},
        {"", "", ""},
        {"7", "port-7", "10.0.0.7", "1-4,9[F0800000]", "00:00:00:00:00:07"},
        {std::string("a\0b", 3), std::string(1, '\0'), "\xff\x80"},
        {std::string(127, 'a'), std::string(128, 'b'), std::string(16383, 'c'), std::string(16384, 'd')},
        {std::string(200000, 'e')},
        std::vector<std::string>(200, "x"),
    };
    PackedTextStore store;
    std::vector<PackedTextsView> packed;
    for (int round = 0; round < 50; ++round)
        for (const auto& texts : cases) packed.push_back(Add(store, texts));
    for (size_t i = 0; i < packed.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectHolds(packed[i], cases[i % cases.size()]);
    }
    EXPECT_EQ(PackedTextsView().Count(), 0u);
    EXPECT_EQ(PackedTextsView().Bytes(), 0u);
}

// The store counts the bytes of its blocks until it is cleared; a store moved keeps its blocks where they are.
TEST(PackedTextsTest, AStoreCountsItsBlocksAndMovesWhole) {
    PackedTextStore store;
    const PackedTextsView first = Add(store, {"first", std::string(300, 's'), ""});
    const PackedTextsView second = Add(store, {"second"});
    EXPECT_EQ(store.Bytes(), first.Bytes() + second.Bytes());
    EXPECT_EQ(first.Bytes(), 1 + (1 + 5) + (2 + 300) + 1u);
    PackedTextStore moved = std::move(store);
    ExpectHolds(first, {"first", std::string(300, 's'), ""});
    ExpectHolds(second, {"second"});
    moved.Clear();
    EXPECT_EQ(moved.Bytes(), 0u);
    ExpectHolds(Add(moved, {"again"}), {"again"});
}
