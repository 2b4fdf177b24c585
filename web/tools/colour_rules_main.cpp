// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// Writes the style rules of the coloured texts for the page's light and
// dark palettes, run when the site is built:
//
//   colour_rules LIGHT_PAGE LIGHT_BOX DARK_PAGE DARK_BOX    (each "#rrggbb")

#include <cstdio>
#include <optional>
#include <string>

#include "web/program/css_colour.h"
#include "web/tools/page_colours.h"

int main(int argc, char** argv) {
  std::optional<Colour> palette[4];
  for (int i = 0; i < 4 && i + 1 < argc; ++i) palette[i] = HexColour(argv[i + 1]);
  for (const auto& colour : palette) {
    if (argc != 5 || !colour) {
      std::fputs("colour_rules: four colours #rrggbb expected: light page, light box, dark page, dark box\n",
                 stderr);
      return 2;
    }
  }
  const std::string css = "\n/* The coloured texts from the first paint, on the page's own palettes. */\n" +
                          ColourRules(*palette[0], *palette[1]) + "\n@media (prefers-color-scheme: dark) {\n" +
                          ColourRules(*palette[2], *palette[3]) + "}\n";
  std::fputs(css.c_str(), stdout);
  return 0;
}
