# SPDX-License-Identifier: MIT
# Writes the page's service worker: the files it keeps, each with the digest
# of what it holds, and their version, a
# digest of what they and the worker hold, so that any build that changes a
# file of the page is a new version to the browser, and a build that changes
# none is not.
#   cmake -DTEMPLATE=service_worker.js -DPAGE=FOLDER -DFILES=a,b,c -P stamp_worker.cmake
string(REPLACE "," ";" names "${FILES}")
file(SHA256 "${TEMPLATE}" digest)
set(digests "service_worker.js ${digest}\n")
set(quoted "\"./\"")
file(SHA256 "${PAGE}/index.html" digest)
set(DIGESTS "\"./\": \"${digest}\"")
foreach(name IN LISTS names)
  file(SHA256 "${PAGE}/${name}" digest)
  string(APPEND digests "${name} ${digest}\n")
  string(APPEND quoted ", \"${name}\"")
  string(APPEND DIGESTS ", \"${name}\": \"${digest}\"")
endforeach()
string(SHA256 whole "${digests}")
string(SUBSTRING "${whole}" 0 16 VERSION)
set(FILES "${quoted}")
configure_file("${TEMPLATE}" "${PAGE}/service_worker.js" @ONLY)
# Newer than the files it was stamped from, whether or not its text changed.
file(TOUCH "${PAGE}/service_worker.js")
