# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for our own targets; third-party headers come in as system includes.
function(fplot3d_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall        # the common set
    -Wextra      # unused parameters, missing initialisers
    -Wpedantic   # stay within standard C++
    -Wshadow     # a local hiding a member is a classic source of chart bugs
    -Wnon-virtual-dtor  # polymorphic Qt subclasses
    -Wimplicit-fallthrough  # switch tables of the interpreter
  )
endfunction()
