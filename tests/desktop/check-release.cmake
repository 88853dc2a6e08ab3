# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release in the AppStream file and in the package's changelog
# must be the version being built, or software centres and apt show an old
# version. Run with -DMETAINFO= -DCHANGELOG= -DVERSION=
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "newest release in ${METAINFO} is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()

file(STRINGS "${CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^fplot3d \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with an entry \"fplot3d (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "newest entry in ${CHANGELOG} is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
