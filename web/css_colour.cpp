// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/css_colour.h"

#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The unsigned decimal numbers in `text`, in order, each read up to its
// first non-digit after an optional fraction: "rgba(1, 2.5, 3, 0.5)" gives
// 1, 2.5, 3 and 0.5.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  for (std::size_t at = 0; at < text.size();) {
    if (!IsDigit(text[at]) && !(text[at] == '.' && at + 1 < text.size() && IsDigit(text[at + 1]))) {
      ++at;
      continue;
    }
    double number = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) number = number * 10 + (text[at] - '0');
    if (at < text.size() && text[at] == '.') {
      double scale = 0.1;
      for (++at; at < text.size() && IsDigit(text[at]); ++at, scale /= 10) number += (text[at] - '0') * scale;
    }
    numbers.push_back(number);
  }
  return numbers;
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Colour> FromHex(std::string_view css) {
  if (css.size() != 7) return std::nullopt;
  Colour colour = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const int high = HexDigit(css[1 + 2 * channel]);
    const int low = HexDigit(css[2 + 2 * channel]);
    if (high < 0 || low < 0) return std::nullopt;
    colour |= static_cast<Colour>(high * 16 + low) << (8 * channel);
  }
  return colour;
}

}  // namespace

std::optional<Colour> OpaqueColour(std::string_view css) {
  if (css.starts_with('#')) return FromHex(css);
  const bool withAlpha = css.starts_with("rgba(");
  if (!withAlpha && !css.starts_with("rgb(")) return std::nullopt;
  const std::vector<double> numbers = Numbers(css);
  if (numbers.size() != (withAlpha ? 4u : 3u) || (withAlpha && numbers[3] < 1)) return std::nullopt;
  Colour colour = 0;
  for (int channel = 0; channel < 3; ++channel) {
    if (numbers[channel] > 255) return std::nullopt;
    colour |= static_cast<Colour>(numbers[channel] + 0.5) << (8 * channel);
  }
  return colour;
}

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
