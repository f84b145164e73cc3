# Clean builds spend most of their time parsing the same standard, toolkit and test headers again
# for every source file: each target gets them precompiled. Only headers from outside the project
# go in, so that an edit to one of ours never rebuilds a whole target.

set(BRANNOCK_STANDARD_HEADERS
  <algorithm> <array> <any> <atomic> <charconv> <chrono> <cstddef> <cstdint> <cstdio> <cstdlib>
  <cstring> <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional> <set> <span>
  <sstream> <stdexcept> <string> <string_view> <system_error> <thread> <unordered_map> <utility>
  <vector>)
set(BRANNOCK_TOOLKIT_HEADERS <wx/wx.h> <wx/notebook.h> <wx/listctrl.h> <wx/treectrl.h> <wx/treelist.h>)
set(BRANNOCK_TEST_HEADERS <gtest/gtest.h>)

# brannock_precompile_headers(<target> [TOOLKIT] [TESTS]): the standard headers precompiled, with
# those of the toolkit and of GoogleTest when the target uses them.
function(brannock_precompile_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "TOOLKIT;TESTS" "" "")
  set(headers ${BRANNOCK_STANDARD_HEADERS})
  if(ARG_TOOLKIT)
    list(APPEND headers ${BRANNOCK_TOOLKIT_HEADERS})
  endif()
  if(ARG_TESTS)
    list(APPEND headers ${BRANNOCK_TEST_HEADERS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # From a precompiled header GCC 12 no longer sees that std::string's own inlined copies sit in a
  # system header, and reports them as overflowing when it optimises (known false positives of
  # that version). The sanitizer build, which catches real overflows, keeps the warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      "$<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
  endif()
endfunction()
