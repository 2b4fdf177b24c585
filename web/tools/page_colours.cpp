// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/tools/page_colours.h"

#include "web/program/css_colour.h"

// Builds the style rules one line per text: each caption text, then the output text, gets its
// designed colour made legible against `box` when `inBox` is set, otherwise against `page`.
std::string ColourRules(Colour page, Colour box) {
  std::string rules;
  const auto addRule = [&](const PageText& coloured) {
    const Colour shown =
        LegibleColour(coloured.text.designed, coloured.inBox ? box : page, coloured.text.contrast);
    rules += std::string(coloured.selector) + " { color: " + CssColour(shown) + "; }\n";
  };
  for (const PageText& coloured : kCaptionTexts) addRule(coloured);
  addRule(kOutputPageText);
  return rules;
}
