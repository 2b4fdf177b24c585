// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// Colours as style sheets write them and as browsers report them.

#include <optional>
#include <string>
#include <string_view>

#include "prototype/prototype_state.h"

// OpaqueColour()
//
// The colour of a computed CSS colour, "rgb(r, g, b)" or "rgba(r, g, b,
// a)" (commas or spaces), or "#rrggbb"; nothing when it is not fully opaque
// or not one of those forms: "rgba(0, 0, 0, 0)" (transparent) gives none.
std::optional<Colour> OpaqueColour(std::string_view css);

// CssColour()
//
// "#rrggbb", as a style sheet takes it.
std::string CssColour(Colour colour);
