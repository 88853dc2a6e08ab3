# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes fplot3d_<version>_<arch>.deb from
# the install rules.
set(CPACK_PACKAGE_NAME fplot3d)
set(CPACK_PACKAGE_VENDOR "fplot3d developers")
# The project has no mailing address of its own yet: a no-reply address under
# the reserved .invalid domain says so honestly instead of pointing at a
# stranger's mailbox.
set(CPACK_PACKAGE_CONTACT "fplot3d developers <fplot3d@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draws the surface z = F(X, Y) of a formula")
set(CPACK_PACKAGE_DESCRIPTION
  "Flächenfunktion is a desktop program that draws the surface of a function of
two variables typed in its own formula language, as a colour-coded mesh that
can be turned, zoomed and animated. The texts of its window are German.
The package also holds fplot3d-eval, which evaluates formulas on the command
line, and fplot3d-render, which draws a surface into a PNG, SVG or PDF file.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/" "\\\\.swp$")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Libraries come from dpkg-shlibdeps when it is there (dpkg-dev), with the
# versions the binaries need; otherwise from this list. Qt loads its platform
# plugin at run time and the renderer needs a font for the scales, so those
# two are named by hand either way.
set(runtime_depends "qt6-qpa-plugins, fonts-dejavu-core")
if(NOT FPLOT3D_WITH_QT)
  set(runtime_depends "")
endif()
find_program(FPLOT3D_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(FPLOT3D_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_depends}")
else()
  set(library_depends "libc6, libgcc-s1, libstdc++6")
  if(FPLOT3D_WITH_QT)
    string(APPEND library_depends ", libqt6core6, libqt6gui6, libqt6widgets6, libqt6svg6, libqt6printsupport6, libgif7")
  endif()
  if(runtime_depends)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${library_depends}, ${runtime_depends}")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${library_depends}")
  endif()
endif()

include(CPack)
