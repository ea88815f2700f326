# SPDX-License-Identifier: MIT
# cmake --install puts the whole page, and only the page, in a folder any static web server can serve.
#   cmake -DBUILD=… -DPAGE=… -DPREFIX=… -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(GLOB_RECURSE built RELATIVE ${PAGE} ${PAGE}/*)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT built)
list(SORT installed)
if(NOT built STREQUAL installed)
  message(FATAL_ERROR "installed: ${installed}\nbuilt: ${built}")
endif()
foreach(needed index.html zivoka.js zivoka.wasm zivoka_hint.js zivoka_hint.wasm page_scripts.js service_worker.js manifest.webmanifest intro-1.webp intro-2.webp
               sans.woff2 sans-bold.woff2 sans-licence.txt)
  if(NOT needed IN_LIST installed)
    message(FATAL_ERROR "${needed} was not installed")
  endif()
endforeach()
