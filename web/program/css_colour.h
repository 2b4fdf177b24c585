// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// Colours as style sheets write them: "#rrggbb".

#include <optional>
#include <string>
#include <string_view>

#include "prototype/colour.h"

// HexColour()
//
// The colour of "#rrggbb" (either case); nothing for any other text.
std::optional<Colour> HexColour(std::string_view css);

// CssColour()
//
// "#rrggbb", in lower case.
std::string CssColour(Colour colour);
