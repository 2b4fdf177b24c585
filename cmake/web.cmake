# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# The web build, configured by emcmake: the logic, the page and the logic's
# tests, compiled to WebAssembly. The tests run under Node.js, Emscripten's
# emulator for CTest.
#
# Exceptions are Emscripten's JavaScript-based ones: a call that may throw
# goes through a JavaScript trampoline. WebAssembly's own exceptions
# (-fwasm-exceptions) would spare those trips and some 5 KB, but the LLVM
# that Debian 13 ships places their try blocks in an order that changes from
# one compilation to the next, so the same source would not give the same
# module. The heap grows, for long pastes.
set(CXXPROTO_EXCEPTIONS -fexceptions)
target_compile_options(cxxproto_options INTERFACE ${CXXPROTO_EXCEPTIONS})
target_link_options(cxxproto_options INTERFACE ${CXXPROTO_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1)

# The smallest code, where size is asked for: the page is downloaded.
# Link-time optimisation would save 1.5 KB more, compressed, but the single
# file it made was not always the same from one build to the next.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")

add_subdirectory(web)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
