# SPDX-License-Identifier: MIT
# Build helpers shared by every target of the project.

# A switch that misses a value of its enumeration fails every build, strict
# or not: each value is one case to write, and the build names it.
function(zivoka_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                                           -Werror=switch)
  if(ZIVOKA_STRICT)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The sanitizers of the test build, carried to everything that links the
# target, so that the code under test and its tests are built alike.
set(ZIVOKA_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
function(zivoka_sanitize target)
  if(ZIVOKA_SANITIZE)
    target_compile_options(${target} PUBLIC ${ZIVOKA_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${ZIVOKA_SANITIZER_FLAGS})
  endif()
  if(ZIVOKA_FUZZ)
    # The fuzzer's coverage feedback sees the library's branches too.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A layer of the program: a static library whose headers are included as
# "<folder>/name.h". Its include path holds only a link to its own folder,
# so a layer sees itself and the layers it links, and an include of any
# other layer fails to build.
#   zivoka_layer(target folder SOURCES ... LAYERS ... LINKS ...)
# target_plain is the same library without sanitizers, for the tools that
# run during the build; it is built again only where the build is sanitized.
function(zivoka_layer target folder)
  cmake_parse_arguments(LAYER "" "" "SOURCES;LINKS;LAYERS" ${ARGN})
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  set(targets ${target})
  if(ZIVOKA_SANITIZE AND ZIVOKA_BUILD_UI)
    list(APPEND targets ${target}_plain)
  endif()
  foreach(library IN LISTS targets)
    string(REPLACE ${target} "" suffix ${library})
    add_library(${library} STATIC ${LAYER_SOURCES})
    target_include_directories(${library} PUBLIC ${view})
    foreach(layer IN LISTS LAYER_LAYERS)
      target_link_libraries(${library} PUBLIC ${layer}${suffix})
    endforeach()
    target_link_libraries(${library} PUBLIC ${LAYER_LINKS})
    zivoka_warnings(${library})
  endforeach()
  zivoka_sanitize(${target})
  if(NOT TARGET ${target}_plain)
    add_library(${target}_plain ALIAS ${target})
  endif()
endfunction()

# A program that some tests need: required with ZIVOKA_ALL_TESTS, else those
# tests are left out where it is missing.
function(zivoka_find_test_tool variable name)
  if(ZIVOKA_ALL_TESTS)
    find_program(${variable} ${name} REQUIRED)
  else()
    find_program(${variable} ${name})
    if(NOT ${variable})
      message(STATUS "${name} not found: the tests that need it are left out")
    endif()
  endif()
endfunction()

# Everything the screen reader's session (tests/support/orca.sh) runs beside
# the game, in either edition: an X server, a session bus and the
# accessibility bus, Python's AT-SPI binding, Orca, a window manager, the
# keyboard's layouts and the desktop's settings. Sets FOUND where all are here.
function(zivoka_find_screen_reader_tools found)
  zivoka_find_test_tool(XVFB_RUN xvfb-run)
  zivoka_find_test_tool(DBUS_RUN_SESSION dbus-run-session)
  zivoka_find_test_tool(ORCA orca)
  zivoka_find_test_tool(OPENBOX openbox)
  zivoka_find_test_tool(SETXKBMAP setxkbmap)
  zivoka_find_test_tool(GSETTINGS gsettings)
  zivoka_find_test_tool(XDPYINFO xdpyinfo)
  find_program(ATSPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core NO_DEFAULT_PATH)
  execute_process(COMMAND /usr/bin/python3 -c "import pyatspi" RESULT_VARIABLE pyatspi_missing OUTPUT_QUIET ERROR_QUIET)
  if(XVFB_RUN AND DBUS_RUN_SESSION AND ORCA AND OPENBOX AND SETXKBMAP AND GSETTINGS AND XDPYINFO AND ATSPI_BUS_LAUNCHER
     AND pyatspi_missing EQUAL 0)
    set(${found} TRUE PARENT_SCOPE)
  else()
    set(${found} FALSE PARENT_SCOPE)
  endif()
endfunction()
