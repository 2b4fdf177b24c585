// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/css_colour.h"

#include <gtest/gtest.h>

namespace {

// What browsers report for computed colours, and what a style sheet holds.
TEST(OpaqueColour, ReadsComputedColours) {
  const struct {
    const char* css;
    std::optional<Colour> colour;
  } kCases[] = {
      {"rgb(0, 128, 0)", kGreen},
      {"rgb(255 128 0)", kOrange},
      {"rgba(192, 0, 0, 1)", kRed},
      {"rgb(12.6, 0, 0)", 0x00000D},
      {"#0000c0", kDarkBlue},
      {"#C00000", kRed},
      {"rgba(0, 0, 0, 0)", std::nullopt},      // transparent
      {"rgba(255, 0, 0, 0.5)", std::nullopt},  // shows what is behind
      {"rgb(0 128 0 / 0.5)", std::nullopt},
      {"rgb(0, 128)", std::nullopt},
      {"rgb(300, 0, 0)", std::nullopt},
      {"#12345", std::nullopt},
      {"#12345g", std::nullopt},
      {"transparent", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.css);
    EXPECT_EQ(OpaqueColour(c.css), c.colour);
  }
}

TEST(CssColour, WritesWhatIsRead) {
  EXPECT_EQ(CssColour(kOrange), "#ff8000");
  for (const Colour colour : {kGreen, kOrange, kRed, kDarkBlue, Colour{0x0A0B0C}}) {
    EXPECT_EQ(OpaqueColour(CssColour(colour)), colour);
  }
}

}  // namespace
