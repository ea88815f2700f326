# SPDX-License-Identifier: MIT
# The page's scripts joined in their order into one file, fetched in one
# request: cmake -DOUTPUT=FILE -DSCRIPTS="a.js|b.js" -P join_scripts.cmake
string(REPLACE "|" ";" scripts "${SCRIPTS}")
file(WRITE ${OUTPUT} "")
foreach(script IN LISTS scripts)
  file(READ ${script} text)
  file(APPEND ${OUTPUT} "${text}")
endforeach()
