# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the program's first frame into the page PAGE: FRAME_PROGRAM (the
# program run on the headless machine under NODE, web/page_first_frame.cpp)
# prints the names under which that frame stands and its 25 rows; the rows
# go into the grid as the page paints them, and HEAD_SCRIPT, with the
# names, into the head, where it decides before the first paint whether
# the frame stays, and keeps the keys pressed before the program runs.
# Only the page's first grid and head are edited: the page's scripts
# (inline in the one-file page) may hold either text.
file(READ ${PAGE} page)
set(grid "<div id=\"pantalla\" aria-hidden=\"true\"></div>")
set(drawn_grid "<div id=\"pantalla\" aria-hidden=\"true\" data-primer-cuadro>")
string(FIND "${page}" "${grid}" grid_at)
if(grid_at EQUAL -1)
  string(FIND "${page}" "${drawn_grid}" drawn_at)
  if(drawn_at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no empty grid to draw the first frame in")
  endif()
  return()
endif()

execute_process(COMMAND ${NODE} --no-experimental-fetch ${FRAME_PROGRAM}
                OUTPUT_VARIABLE frame RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FRAME_PROGRAM} failed (${status})")
endif()
string(FIND "${frame}" "\n" names_end)
string(SUBSTRING "${frame}" 0 ${names_end} names)
math(EXPR rows_start "${names_end} + 1")
string(SUBSTRING "${frame}" ${rows_start} -1 rows)
string(STRIP "${rows}" rows)
# No text between the rows: the grid keeps its white space (pre).
string(REPLACE "\n" "</div><div class=\"fila\">" rows "${rows}")

string(LENGTH "${grid}" grid_length)
string(SUBSTRING "${page}" 0 ${grid_at} before)
math(EXPR after_at "${grid_at} + ${grid_length}")
string(SUBSTRING "${page}" ${after_at} -1 after)
set(page "${before}${drawn_grid}<div class=\"fila\">${rows}</div></div>${after}")

file(READ ${HEAD_SCRIPT} script)
# Its comments and indentation stay in the source: every page carries the
# script.
string(REGEX REPLACE "(^|\n)[ ]*//[^\n]*" "" script "${script}")
string(REGEX REPLACE "\n[ ]+" "\n" script "${script}")
string(STRIP "${script}" script)
string(REPLACE "const kSame = [];" "const kSame = ${names};" script "${script}")
string(FIND "${page}" "</head>" head_end)
string(SUBSTRING "${page}" 0 ${head_end} before)
string(SUBSTRING "${page}" ${head_end} -1 after)
set(page "${before}<script>\n${script}\n</script>\n${after}")
file(WRITE ${PAGE} "${page}")
