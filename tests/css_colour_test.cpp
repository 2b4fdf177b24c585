// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/program/css_colour.h"

#include <gtest/gtest.h>

namespace {

TEST(HexColour, ReadsWhatAStyleSheetWrites) {
  const struct {
    const char* css;
    std::optional<Colour> colour;
  } kCases[] = {
      {"#008000", kGreen},
      {"#0000c0", kDarkBlue},  // blue in the last pair, the high byte of a Colour
      {"#C00000", kRed},
      {"#ff8000", kOrange},
      {"#12345", std::nullopt},
      {"#1234567", std::nullopt},
      {"#12345g", std::nullopt},
      {"0123456", std::nullopt},
      {"rgb(0, 128, 0)", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.css);
    EXPECT_EQ(HexColour(c.css), c.colour);
  }
}

TEST(CssColour, WritesWhatIsRead) {
  EXPECT_EQ(CssColour(kOrange), "#ff8000");
  for (const Colour colour : {kGreen, kOrange, kRed, kDarkBlue, Colour{0x0A0B0C}}) {
    EXPECT_EQ(HexColour(CssColour(colour)), colour);
  }
}

}  // namespace
