// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// The page's coloured texts and the colours they show on its own palettes.
// The site's style sheet carries those colours, computed when the site is
// built, so that they show from the first paint; the program computes them
// again as it starts, from what is really painted behind each text.

#include <array>
#include <string>

#include "prototype/legibility.h"

struct ColouredText {
  const char* selector;  // of the element or elements, in the style sheet
  Colour designed;
  double contrast;  // the least it needs over what lies behind it
  bool inBox;       // over a text box's background, not the page's
};

// The legends and the four check boxes' captions.
inline constexpr std::array<ColouredText, 4> kCaptionTexts = {{
    {"#Label1", kGreen, kLargeTextContrast, false},
    {"#Label2", kOrange, kLargeTextContrast, false},
    {"#Label3", kRed, kLargeTextContrast, false},
    {".qualifier", kDarkBlue, kLargeTextContrast, false},
}};

// The output box, in the colour of the access it starts with.
inline constexpr ColouredText kOutputText = {"#Text1", kGreen, kOutputContrast, true};

// The style rules that colour every one of those texts on a palette of
// `page` behind the form and `box` behind the text boxes:
// "#Label1 { color: #008000; }" and so on, one line each.
std::string ColourRules(Colour page, Colour box);
