// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/page_colours.h"

#include "web/css_colour.h"

// Each text's designed colour is made legible over the box or page colour. Captions come first and
// the output box last, one rule per line.
std::string ColourRules(Colour page, Colour box) {
  std::string rules;
  const auto addRule = [&](const ColouredText& text) {
    const Colour shown = LegibleColour(text.designed, text.inBox ? box : page, text.contrast);
    rules += std::string(text.selector) + " { color: " + CssColour(shown) + "; }\n";
  };
  for (const ColouredText& text : kCaptionTexts) addRule(text);
  addRule(kOutputText);
  return rules;
}
