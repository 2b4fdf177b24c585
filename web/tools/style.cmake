# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# Writes OUT, the site's style sheet: IN, then the colours of the coloured
# texts on IN's own light and dark palettes (its --page and --box colours,
# the light ones first), as RUN COLOUR_RULES computes them.
cmake_policy(SET CMP0007 NEW)
file(READ ${IN} css)
foreach(name page box)
  string(REGEX MATCHALL "--${name}: #[0-9a-fA-F]+" found "${css}")
  list(LENGTH found count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "style.cmake: ${IN} should give --${name} twice, light then dark, not ${count} times")
  endif()
  string(REGEX REPLACE "--${name}: (#[0-9a-fA-F]+)" "\\1" ${name} "${found}")
endforeach()
list(GET page 0 light_page)
list(GET page 1 dark_page)
list(GET box 0 light_box)
list(GET box 1 dark_box)
execute_process(COMMAND ${RUN} ${COLOUR_RULES} ${light_page} ${light_box} ${dark_page} ${dark_box}
                OUTPUT_VARIABLE rules RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "style.cmake: ${COLOUR_RULES} failed")
endif()
file(WRITE ${OUT} "${css}${rules}")
