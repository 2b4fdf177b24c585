# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT

# The web build, configured by emcmake: the logic, the page and the logic's
# tests, compiled to WebAssembly. The tests run under Node.js, Emscripten's
# emulator for CTest.
#
# Exceptions are Emscripten's JavaScript-based ones: a call that may throw
# goes through a JavaScript trampoline. WebAssembly's own exceptions
# (-fwasm-exceptions) would spare those trips and some 3 KB, but WebKitGTK
# 2.50, the engine of Safari 26, lets such an exception pass by the catch
# clauses of the form's dispatch and reach the page as an uncaught error:
# the user would be told nothing. The LLVM that Debian 13 ships also orders
# their try blocks differently from one compilation to the next where a
# catch clause builds a temporary. The heap grows, for long pastes.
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
