// Runs in visual order: reversed level by level from the highest down to the lowest odd one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/text/BidiResolver.h"

namespace {

struct OrderCase {
    std::vector<uint8_t> levels;
    std::vector<int> order;
};

TEST(TextBidiResolver, OrdersRunsByTheirLevels) {
    const OrderCase cases[] = {
        {{}, {}},
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},        // an Arabic word in an English line
        {{1, 2, 1}, {2, 1, 0}},              // a number in an Arabic line
        {{1, 2, 2, 1, 0}, {3, 1, 2, 0, 4}},  // two left-to-right runs stay in their order
        {{0, 1, 2, 3, 2, 1, 0}, {0, 5, 2, 3, 4, 1, 6}},
    };
    BidiResolver bidi;
    std::vector<int> order;
    for (const OrderCase& c : cases) {
        bidi.VisualOrder(c.levels, order);
        EXPECT_EQ(order, c.order) << testing::PrintToString(c.levels);
    }
}

}  // namespace
