# SPDX-License-Identifier: GPL-3.0-or-later
# Asks the served page PAGE to fetch its script and its WebAssembly as soon
# as its head is read, side by side: otherwise the wasm is requested only
# once the script, at the end of the body, has been fetched and run, a
# round trip later. The one-file page holds both and needs neither.
file(READ ${PAGE} page)
string(FIND "${page}" "rel=\"preload\"" already)
if(already EQUAL -1)
  string(REPLACE "<head>\n"
         "<head>\n<link rel=\"preload\" href=\"zorvelan.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n<link rel=\"preload\" href=\"zorvelan.js\" as=\"script\">\n"
         page "${page}")
  file(WRITE ${PAGE} "${page}")
endif()
