# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for our own targets; third-party headers come in as system includes.
# CI builds with FPLOT3D_WARNINGS_AS_ERRORS, so that a new warning fails the
# build instead of scrolling by; third-party code (GoogleTest built from its
# source) is not held to it.
option(FPLOT3D_WARNINGS_AS_ERRORS "Treat warnings in the program's own code as errors" OFF)
function(fplot3d_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall        # the common set
    -Wextra      # unused parameters, missing initialisers
    -Wpedantic   # stay within standard C++
    -Wshadow     # a local hiding a member is a classic source of chart bugs
    -Wnon-virtual-dtor  # polymorphic Qt subclasses
    -Wimplicit-fallthrough  # switch tables of the interpreter
  )
  if(FPLOT3D_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
