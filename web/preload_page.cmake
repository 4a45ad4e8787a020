# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the served page PAGE's WebAssembly as soon as its head is read:
# fetched and compiled while it streams in (window.zvWasm, which
# wasm_early.js instantiates), and its script fetched beside it. Otherwise
# the wasm is requested only once the script, at the end of the body, has
# been fetched and run, and compiled after that. The one-file page holds
# both and needs neither.
file(READ ${PAGE} page)
string(FIND "${page}" "window.zvWasm" already)
if(already EQUAL -1)
  string(REPLACE "<head>\n"
         "<head>\n<script>window.zvWasm = WebAssembly.compileStreaming(fetch(\"zorvelan.wasm\", {credentials: \"same-origin\"})); window.zvWasm.catch(() => {});</script>\n<link rel=\"preload\" href=\"zorvelan.js\" as=\"script\">\n"
         page "${page}")
  file(WRITE ${PAGE} "${page}")
endif()
