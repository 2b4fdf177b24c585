# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# The web build, configured by emcmake: the logic, the page and the logic's
# tests, compiled to WebAssembly. The tests run under Node.js, Emscripten's
# emulator for CTest.
#
# Exceptions are WebAssembly's own (Chrome 95, Firefox 100, Safari 15.2,
# Node.js 17), whose runtime libraries Debian's package ships ready-built:
# a call that may throw needs no trip through JavaScript, as Emscripten's
# JavaScript-based exceptions do. The heap grows, for long pastes.
set(CXXPROTO_EXCEPTIONS -fwasm-exceptions)
target_compile_options(cxxproto_options INTERFACE ${CXXPROTO_EXCEPTIONS})
target_link_options(cxxproto_options INTERFACE ${CXXPROTO_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1)

# The smallest code, where size is asked for: the page is downloaded.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")

add_subdirectory(web)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
