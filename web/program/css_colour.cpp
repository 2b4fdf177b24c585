// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/program/css_colour.h"

namespace {

// Returns the value of one hexadecimal digit in either case, or −1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Each pair of digits is one channel from 0 to 255, in red, green, blue order, handed to
// FromChannels. A wrong length, a missing '#' or any non-hex digit gives nothing.
std::optional<Colour> HexColour(std::string_view css) {
  if (css.size() != 7 || css[0] != '#') return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(css[1 + 2 * i]);
    const int low = HexDigit(css[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  return FromChannels({channels[0], channels[1], channels[2]});
}

// Each channel becomes two lower-case digits, the high nibble first, so red 255, green 128, blue 0
// give "#ff8000".
std::string CssColour(Colour colour) {
  constexpr char kHex[] = "0123456789abcdef";
  const ColourChannels channels = ChannelsOf(colour);
  std::string css = "#";
  for (const int byte : {channels.red, channels.green, channels.blue}) {
    css += kHex[byte >> 4];
    css += kHex[byte & 0xF];
  }
  return css;
}
