# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts under the prefix: the programs, their man pages,
# the copyright file and changelog and, with the window, the desktop entry,
# AppStream data and icons.
include(GNUInstallDirs)
include(DesktopApp)

foreach(program IN ITEMS fplot3d fplot3d-eval fplot3d-render)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET fplot3d)
  set(data_dir ${PROJECT_SOURCE_DIR}/data)
  install(FILES ${data_dir}/${FPLOT3D_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${data_dir}/${FPLOT3D_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The session files' type; the desktop updates its database from here.
  install(FILES ${data_dir}/${FPLOT3D_APP_ID}.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${FPLOT3D_APP_ID}.xml)
  install(DIRECTORY ${data_dir}/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
endif()

# The pages carry the version in their footer, so they are configured first.
set(man_build_dir ${PROJECT_BINARY_DIR}/man)
set(man_outputs)
foreach(page IN LISTS FPLOT3D_MAN_PAGES)
  set(page_file ${man_build_dir}/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${page_file} @ONLY)
  if(FPLOT3D_GZIP)
    # -n leaves name and time out of the header, so rebuilds give the same bytes.
    add_custom_command(OUTPUT ${page_file}.gz
      COMMAND ${FPLOT3D_GZIP} -9 -n -k -f ${page_file}
      DEPENDS ${page_file}
      COMMENT "Compressing man page ${page}.1"
      VERBATIM)
  endif()
  list(APPEND man_outputs ${man_build_dir}/${page}${FPLOT3D_MAN_SUFFIX})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_outputs})
install(FILES ${man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The copyright file stays plain (Debian reads it as it is); the changelog is
# compressed like the man pages.
set(doc_dir ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${doc_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(FPLOT3D_GZIP)
  set(changelog_file ${PROJECT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog_file}
    COMMAND ${FPLOT3D_GZIP} -9 -n -c ${doc_dir}/changelog > ${changelog_file}
    DEPENDS ${doc_dir}/changelog
    COMMENT "Compressing the changelog")
  add_custom_target(changelog ALL DEPENDS ${changelog_file})
else()
  set(changelog_file ${doc_dir}/changelog)
endif()
install(FILES ${changelog_file} DESTINATION ${CMAKE_INSTALL_DOCDIR})
