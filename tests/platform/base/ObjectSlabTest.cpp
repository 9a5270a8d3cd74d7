/*
 * Tests ObjectSlab with Counted, whose constructor and destructor move a shared live count: a
 * thousand objects get distinct addresses and keep their text, a freed object is destroyed and its
 * address is the next one Make returns, and the slab works again after Clear.
 */
#include "ObjectSlab.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Counted {
    Counted(int* alive, std::string text) : alive(alive), text(std::move(text)) { ++*alive; }
    ~Counted() { --*alive; }
    int* alive;
    std::string text;
};

}  // namespace

// Objects across many blocks keep their values; a freed one is destroyed and its place is the next one made.
TEST(ObjectSlabTest, ObjectsKeepTheirValuesAndAFreedPlaceIsUsedAgain) {
    int alive = 0;
    ObjectSlab<Counted> slab;
    std::vector<Counted*> made;
    for (int i = 0; i < 1000; ++i) made.push_back(slab.Make(&alive, "row " + std::to_string(i)));
    EXPECT_EQ(alive, 1000);
    // A set as large as the vector means no address was handed out twice.
    EXPECT_EQ(std::set<Counted*>(made.begin(), made.end()).size(), made.size());
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(made[static_cast<size_t>(i)]->text, "row " + std::to_string(i));

    Counted* const freed = made[500];
    slab.Free(freed);
    EXPECT_EQ(alive, 999);
    EXPECT_EQ(slab.Make(&alive, "again"), freed);
    EXPECT_EQ(freed->text, "again");
    EXPECT_EQ(made[499]->text, "row 499");
    EXPECT_EQ(made[501]->text, "row 501");

    for (Counted* each : made) slab.Free(each);
    EXPECT_EQ(alive, 0);
    slab.Clear();
    Counted* const after = slab.Make(&alive, "after clear");
    EXPECT_EQ(after->text, "after clear");
    slab.Free(after);
}
