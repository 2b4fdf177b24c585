// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// Colours as the declaration's colour and the window's design give them:
// one integer, 0x00BBGGRR, red in the low byte.

#include <cstdint>
#include <string_view>

using Colour = std::uint32_t;

inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kOrange = 0x0080FF;
inline constexpr Colour kRed = 0x0000C0;
inline constexpr Colour kDarkBlue = 0xC00000;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

// A colour's three channels, 0 to 255 each.
struct ColourChannels {
  int red;
  int green;
  int blue;
};

// ChannelsOf()
//
// The channels of `colour`: orange, 0x0080FF, gives {255, 128, 0}.
constexpr ColourChannels ChannelsOf(Colour colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF)};
}

// FromChannels()
//
// The colour of three channels of 0 to 255: {255, 128, 0} gives 0x0080FF.
// A channel out of that range counts as its nearest end.
constexpr Colour FromChannels(ColourChannels channels) {
  const auto byte = [](int channel) {
    return static_cast<Colour>(channel < 0 ? 0 : channel > 255 ? 255 : channel);
  };
  return byte(channels.red) | byte(channels.green) << 8 | byte(channels.blue) << 16;
}

// AccessColor()
//
// The output colour for an access label, compared exactly:
// "private:" is red, "protected:" orange, anything else green.
Colour AccessColor(std::u16string_view access);
