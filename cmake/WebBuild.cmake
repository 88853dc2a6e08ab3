# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build (emcmake): the Qt-free libraries compiled to WebAssembly.
if(NOT EMSCRIPTEN)
  return()
endif()
if(FPLOT3D_WITH_QT)
  message(FATAL_ERROR "The browser build has no Qt: configure it with -DFPLOT3D_WITH_QT=OFF")
endif()
# Exceptions are compiled in only where the code relies on them: the grid,
# which reports a failed allocation by one, and the tests (see their
# folders). Everywhere else emscripten's exception support would route
# every call that might throw through JavaScript, which made sampling
# several times slower. Linking with it lets those parts catch.
add_link_options(-fexceptions)
# Bulk memory makes a copy or fill of a grid column one instruction (the C
# library's memmove copies byte by byte); SIMD lets the compiler run the
# interpreter's column loops two lanes at a time. Node 18 and every current
# browser have both.
add_compile_options(-mbulk-memory -msimd128)
add_link_options(-mbulk-memory -msimd128)
# A large grid or formula needs more than the initial 16 MB; growing memory
# also makes a failed allocation return null (bad_alloc) instead of aborting.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# The build is optimised for speed: the interpreter's and the sampling's
# loops run for every point of every picture. What runs once a picture
# (the drawing pass, the page's glue and tables) is optimised for size: the
# page loads all of it before its first picture.
function(fplot3d_web_small)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Os)
  endforeach()
endfunction()
