# Run by CPack after the install into its staging folder, before the package is made: Debian
# keeps games in /usr/games, while plain installs use bin/. /usr/games is on users' PATH but not
# on root's, so /usr/bin gets a link as well.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(CPACK_GENERATOR STREQUAL "DEB" AND EXISTS "${root}/usr/bin/nightsitter")
  file(MAKE_DIRECTORY "${root}/usr/games")
  file(RENAME "${root}/usr/bin/nightsitter" "${root}/usr/games/nightsitter")
  file(CREATE_LINK ../games/nightsitter "${root}/usr/bin/nightsitter" SYMBOLIC)
endif()
