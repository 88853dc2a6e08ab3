# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)
# Names shared by the install rules and the desktop checks.
# The application id names the desktop entry, the AppStream file and the icon,
# and the window program tells it to the desktop (its one definition: the
# program gets it as FPLOT3D_APP_ID; the files under data/ carry it in their
# names and ids, which the desktop checks validate together).
set(FPLOT3D_APP_ID de.fplot3d.Flaechenfunktion)

# A man page for each program that this build makes.
set(FPLOT3D_MAN_PAGES fplot3d-eval)
if(FPLOT3D_WITH_QT)
  list(APPEND FPLOT3D_MAN_PAGES fplot3d fplot3d-render)
endif()

# Debian wants man pages gzipped; a plain page is fine elsewhere.
find_program(FPLOT3D_GZIP gzip)
if(FPLOT3D_GZIP)
  set(FPLOT3D_MAN_SUFFIX .1.gz)
else()
  set(FPLOT3D_MAN_SUFFIX .1)
endif()
