# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the graph's library into the one-file page PAGE, before its </body>,
# as a script of type text/plain: the browser keeps it as text and runs
# nothing of it until the page hands it over when the graph is first shown.
# The library holds no "</script" that would end the element early.
file(READ ${PAGE} page)
file(READ ${LIBRARY} library)
string(FIND "${library}" "</script" early)
if(NOT early EQUAL -1)
  message(FATAL_ERROR "${LIBRARY} holds \"</script\": it cannot go inline")
endif()
string(FIND "${page}" "id=\"grafo-biblioteca\"" already)
if(already EQUAL -1)
  string(REPLACE "</body>"
         "<script type=\"text/plain\" id=\"grafo-biblioteca\">${library}</script>\n</body>"
         page "${page}")
  file(WRITE ${PAGE} "${page}")
endif()
