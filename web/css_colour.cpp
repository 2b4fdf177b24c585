// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/css_colour.h"

namespace {

// Returns the value of one hexadecimal digit in either case, or −1 for any other character, which
// the caller treats as rejection.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Red goes in the low byte, green in the next and blue in bits 16 to 23, so "#ff8000" gives
// 0x0080FF. Any length other than 7, or a missing '#', gives nothing.
std::optional<Colour> HexColour(std::string_view css) {
  if (css.size() != 7 || css[0] != '#') return std::nullopt;
  Colour colour = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const int high = HexDigit(css[1 + 2 * channel]);
    const int low = HexDigit(css[2 + 2 * channel]);
    if (high < 0 || low < 0) return std::nullopt;
    colour |= static_cast<Colour>(high * 16 + low) << (8 * channel);
  }
  return colour;
}

// Channels are read from the low byte up, so 0x0080FF gives "#ff8000", always lower case.
std::string CssColour(Colour colour) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string css = "#";
  for (int channel = 0; channel < 3; ++channel) {
    const unsigned byte = (colour >> (8 * channel)) & 0xFF;
    css += kHex[byte >> 4];
    css += kHex[byte & 0xF];
  }
  return css;
}
