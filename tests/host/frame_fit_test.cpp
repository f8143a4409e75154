/*
 * Runs framework::fitFrame() over a table of frames and areas and compares each result with the
 * exact rectangle expected.
 */
#include "host/framework/frame_fit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QRect frame;
    QRect area;
    QRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// A 1366 x 768 screen with a 32 px panel along its top.
const QRect kWorkArea(0, 32, 1366, 736);

// The work area ends at x 1366 and y 32 + 736 = 768, so a 480 x 696 frame can start no further
// than x 1366 - 480 = 886 and y 768 - 696 = 72. Only a side longer than the area's is cut: a
// height of 900 becomes 736 while the width stays 480. With a null area the frame comes back
// unchanged, even at negative coordinates.
const FitCase kCases[] = {
    {"FitsAndStays", {100, 40, 480, 696}, kWorkArea, {100, 40, 480, 696}},
    {"UnderTheTopPanelMovesDown", {100, 10, 480, 696}, kWorkArea, {100, 32, 480, 696}},
    {"PastTheBottomMovesUp", {100, 200, 480, 696}, kWorkArea, {100, 72, 480, 696}},
    {"PastTheLeftMovesRight", {-50, 40, 480, 696}, kWorkArea, {0, 40, 480, 696}},
    {"PastTheRightMovesLeft", {1200, 40, 480, 696}, kWorkArea, {886, 40, 480, 696}},
    {"TallerThanTheAreaShrinksToItsHeightOnly",
     {100, 10, 480, 900},
     kWorkArea,
     {100, 32, 480, 736}},
    {"LargerThanTheAreaFillsIt", {-10, -10, 2000, 1000}, kWorkArea, kWorkArea},
    {"ExactlyTheAreaStays", kWorkArea, kWorkArea, kWorkArea},
    {"AreaNotAtTheOrigin", {0, 0, 300, 200}, {1366, 100, 1920, 1080}, {1366, 100, 300, 200}},
    {"NoAreaLeavesItAlone", {-10, -10, 480, 696}, {}, {-10, -10, 480, 696}},
};

class FrameFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FrameFitTest, PlacesTheFrameInsideTheArea) {
    const FitCase& c = GetParam();
    EXPECT_EQ(framework::fitFrame(c.frame, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameFitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             return info.param.name;
                         });

} // namespace
