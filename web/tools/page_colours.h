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

// A coloured text of the page: the element or elements it stands for, in
// the style sheet, and whether a text box's background lies behind it
// rather than the page's.
struct PageText {
  const char* selector;
  ColouredText text;
  bool inBox;
};

// The legends and the four check boxes' captions.
inline constexpr std::array<PageText, 4> kCaptionTexts = {{
    {"#Label1", kLegendTexts[0], false},
    {"#Label2", kLegendTexts[1], false},
    {"#Label3", kLegendTexts[2], false},
    {".qualifier", kQualifierText, false},
}};

// The output box, in the colour of the access it starts with.
inline constexpr PageText kOutputPageText = {"#Text1", kOutputText, true};

// The style rules that colour every one of those texts on a palette of
// `page` behind the form and `box` behind the text boxes:
// "#Label1 { color: #008000; }" and so on, one line each.
std::string ColourRules(Colour page, Colour box);
