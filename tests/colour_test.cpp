// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "prototype/colour.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessColor, MatchesTheLegendOfEachPosition) {
  const struct {
    const char* name;
    std::u16string access;
    Colour colour;
  } kCases[] = {
      {"public", u"public:", 32768},
      {"protected", u"protected:", 33023},
      {"private", u"private:", 192},
      // Compared exactly: any other spelling falls back to green.
      {"capitalised", u"Private:", 32768},
      {"noColon", u"private", 32768},
      {"empty", u"", 32768},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AccessColor(c.access), c.colour);
  }
}

// Red is the low byte, blue the high one; a channel beyond 0 to 255 stops
// at its end rather than spill into its neighbour.
TEST(ColourChannels, RedInTheLowByte) {
  const struct {
    const char* name;
    Colour colour;
    ColourChannels channels;
  } kCases[] = {
      {"green", 32768, {0, 128, 0}},       {"orange", 33023, {255, 128, 0}},     {"red", 192, {192, 0, 0}},
      {"darkBlue", 12582912, {0, 0, 192}}, {"white", 0xFFFFFF, {255, 255, 255}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const ColourChannels channels = ChannelsOf(c.colour);
    EXPECT_EQ(channels.red, c.channels.red);
    EXPECT_EQ(channels.green, c.channels.green);
    EXPECT_EQ(channels.blue, c.channels.blue);
    EXPECT_EQ(FromChannels(c.channels), c.colour);
  }
  EXPECT_EQ(FromChannels({256, -1, 300}), 0xFF00FFu);
}

}  // namespace
