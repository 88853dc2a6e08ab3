# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build (emcmake): the Qt-free libraries compiled to WebAssembly.
if(NOT EMSCRIPTEN)
  return()
endif()
if(FPLOT3D_WITH_QT)
  message(FATAL_ERROR "The browser build has no Qt: configure it with -DFPLOT3D_WITH_QT=OFF")
endif()
# The grid reports a failed allocation by an exception, which the default
# -fignore-exceptions would turn into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A large grid or formula needs more than the initial 16 MB; growing memory
# also makes a failed allocation return null (bad_alloc) instead of aborting.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
