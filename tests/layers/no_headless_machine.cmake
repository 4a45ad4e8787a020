# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=<executable> -DNM=<nm> -P no_headless_machine.cmake
# Fails when the executable holds a symbol of the headless machine.
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
string(FIND "${symbols}" "HeadlessMachine" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} holds the headless machine")
endif()
string(FIND "${symbols}" "main" has_main)
if(has_main EQUAL -1)
  message(FATAL_ERROR "no symbols read from ${PROGRAM}")
endif()
