# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release in the AppStream file must be the version being built,
# or software centres show an old version. Run with -DMETAINFO= -DVERSION=
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "newest release in ${METAINFO} is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
