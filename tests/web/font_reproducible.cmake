# SPDX-License-Identifier: MIT
# The page's font cut twice, seconds apart, is the same file: a build from the
# same sources is no new version of the page for the players' service worker.
#   cmake -DCUT=subset_font.py -DFONT=LiberationSans-Regular.ttf -DOUT=FOLDER -P font_reproducible.cmake
cmake_minimum_required(VERSION 3.25)
set(digests)
foreach(cut first second)
  if(cut STREQUAL "second")
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.5)  # a clock's second later
  endif()
  execute_process(COMMAND /usr/bin/python3 ${CUT} ${FONT} ${OUT}/${cut}.woff2 "Zivoka Sans" Regular ${CUT}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${CUT} failed")
  endif()
  file(SHA256 ${OUT}/${cut}.woff2 digest)
  list(APPEND digests ${digest})
endforeach()
list(GET digests 0 first)
list(GET digests 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same font cut twice gave two files")
endif()
