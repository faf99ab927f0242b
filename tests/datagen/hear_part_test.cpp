// How the mix bench hears one sound's share of a recording against the rest:
// where it sounds, and by how much it stands over the rest there.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loudness.h"

namespace {

constexpr double kRate = 44100.0;

// Adds a 1 kHz tone of amplitude `a` to both sides of a stereo recording,
// from `from` to `to` seconds.
void AddTone(std::vector<float>& stereo, double from, double to, double a) {
    for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate); ++i) {
        const float v = static_cast<float>(a * std::sin(6.283185307179586 * 1000.0 * static_cast<double>(i) / kRate));
        stereo[2 * i] += v;
        stereo[2 * i + 1] += v;
    }
}

TEST(HearPart, FindsEachLineAndWeighsItAgainstTheRestWhereItSounds) {
    std::vector<float> part(2 * static_cast<size_t>(6 * kRate)), rest(part.size());
    AddTone(rest, 0.0, 6.0, 0.25);
    AddTone(part, 1.0, 1.6, 0.5);  // a line with a pause under 150 ms in it
    AddTone(part, 1.7, 1.9, 0.5);
    AddTone(part, 3.0, 3.05, 0.5);  // too short to count
    AddTone(part, 4.0, 4.5, 0.5);   // a line over a rest as loud as itself
    AddTone(rest, 3.8, 4.7, 0.25);

    const std::vector<dg::PartHeard> heard = dg::HearPart(part, rest);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].first / kRate, 1.0, 0.001);
    EXPECT_NEAR(heard[0].frames / kRate, 0.9, 0.001);
    EXPECT_NEAR(heard[0].Against(), 6.0, 0.2);
    EXPECT_NEAR(heard[1].first / kRate, 4.0, 0.001);
    EXPECT_NEAR(heard[1].Against(), 0.0, 0.2);
}

}  // namespace
