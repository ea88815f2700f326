# SPDX-License-Identifier: MIT
# Writes the licence that goes with the page's copy of the window's font: the
# page's own notice, then the font's copyright and licence as Debian ships them.
#   cmake -DOUTPUT=FILE -DNOTICE=FILE -DCOPYRIGHT=FILE -DLICENCE=FILE -P font_licence.cmake
set(text "")
foreach(part NOTICE COPYRIGHT LICENCE)
  file(READ "${${part}}" piece)
  string(APPEND text "${piece}\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
