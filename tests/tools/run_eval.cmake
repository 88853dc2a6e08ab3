# SPDX-License-Identifier: GPL-3.0-or-later
# Runs fplot3d-eval once and checks its exit code and output.
#   PROGRAM  the program
#   EMULATOR what runs it, its words separated by "@@" (empty: run it itself)
#   ARGS     its arguments, separated by "@@" (formulas may hold ";")
#   INPUT    text for standard input; "\n" and "\r" stand for LF and CR,
#            SEMICOLON for ";" (a CMake list separator)
#   RC       the expected exit code
#   STDOUT   a regular expression for the whole standard output
#   STDERR   a regular expression the standard error must contain (optional)
string(REPLACE "@@" ";" args "${ARGS}")
string(REPLACE "@@" ";" emulator "${EMULATOR}")
string(REPLACE "\\n" "\n" input "${INPUT}")
string(REPLACE "\\r" "\r" input "${input}")
string(REPLACE "SEMICOLON" ";" input "${input}")
string(RANDOM LENGTH 12 tag)
set(input_file "${CMAKE_CURRENT_BINARY_DIR}/eval_input_${tag}.txt")
file(WRITE "${input_file}" "${input}")
execute_process(COMMAND ${emulator} "${PROGRAM}" ${args}
                INPUT_FILE "${input_file}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(REMOVE "${input_file}")
if(NOT rc STREQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "stdout does not match ${STDOUT}:\n${out}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "stderr does not match ${STDERR}:\n${err}")
endif()
