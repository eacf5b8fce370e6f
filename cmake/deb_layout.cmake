# Run by cpack on the staged files before it builds the Debian package: the
# layout that Debian expects of a game, which `cmake --install` leaves as it is.
#  - the programs go to /usr/games without the compiler's .comment notes
#    (as Debian's own packages strip them) (Debian's place for games, as gnome-mines
#    and the portable puzzle collection use; the game still finds its
#    puzzles in /usr/share/kelvo);
#  - the manual pages are compressed;
#  - the copyright notice and the changelog go to /usr/share/doc/kelvo.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}/bin")
  message(FATAL_ERROR "deb_layout: no ${usr}/bin to move")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(GLOB programs "${usr}/bin/*")
foreach(program ${programs})
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${usr}/games/${name}")
  execute_process(COMMAND objcopy --remove-section=.comment "${usr}/games/${name}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "deb_layout: objcopy ${name} failed")
  endif()
endforeach()
file(REMOVE_RECURSE "${usr}/bin")

set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_KELVO_DEB_COPYRIGHT}" "${doc}/copyright")
file(COPY_FILE "${CPACK_KELVO_DEB_CHANGELOG}" "${doc}/changelog")

# gzip -9n: the best compression, and no name or time stamp in the header,
# so that the package is the same from build to build.
file(GLOB pages "${usr}/share/man/man*/*" "${doc}/changelog")
foreach(page ${pages})
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "deb_layout: gzip ${page} failed")
  endif()
endforeach()
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${usr}/share/doc/*" "${usr}/share/man/*")
file(CHMOD ${staged} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
