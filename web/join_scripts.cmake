# SPDX-License-Identifier: MIT
# The page's scripts joined in their order into one file, fetched in one
# request, without their comments (each file's licence line kept):
# they cost the player bytes and parsing, and the sources keep them. No
# script writes a comment's marks inside a string.
#   cmake -DOUTPUT=FILE -DSCRIPTS="a.js|b.js" -P join_scripts.cmake
string(REPLACE "|" ";" scripts "${SCRIPTS}")
file(WRITE ${OUTPUT} "")
foreach(script IN LISTS scripts)
  file(READ ${script} text)
  string(REPLACE "// SPDX-License-Identifier:" "@LICENCE@" text "${text}")
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*[^*]*\\*/" "" text "${text}")
  string(REPLACE "@LICENCE@" "// SPDX-License-Identifier:" text "${text}")
  file(APPEND ${OUTPUT} "${text}")
endforeach()
