# SPDX-License-Identifier: MIT
# Build helpers shared by every target of the project.

function(zivoka_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(ZIVOKA_STRICT)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
