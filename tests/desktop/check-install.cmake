# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and compares the files there with the
# expected list. Run with -DBUILD_DIR= -DPREFIX= -DEXPECTED=a|b|c
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
string(REPLACE "|" ";" expected "${EXPECTED}")
list(SORT expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing_text)
  list(JOIN unexpected "\n  " unexpected_text)
  message(FATAL_ERROR "installed files differ from the expected list\n"
    "missing:\n  ${missing_text}\nunexpected:\n  ${unexpected_text}")
endif()

# The installed evaluator must run from its new place and print its line of
# value, status code and P.
execute_process(
  COMMAND "${PREFIX}/bin/fplot3d-eval" "2+3*4"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "^[^ \n]+ [0-9]+ [^ \n]+\n$")
  message(FATAL_ERROR "installed fplot3d-eval failed (${result}): ${output}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed as expected")
