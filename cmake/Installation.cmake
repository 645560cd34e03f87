# ---- Installation and Debian package ----------------------------------------------------------
# What `cmake --install` puts in place beside the program and its window module (their own
# install rules stand with their targets): the desktop entry, the icon, the French manual page
# and the examples; then the Debian package that CPack builds from the same rules
# (scripts/package). The title and the version are those of project(): the banner, the About
# box, the desktop entry, the manual page and the package all read them from there.
include(GNUInstallDirs)

# The name under which the desktop knows the program: desktop entry, icon and window.
set(MORVALIS_ID_BUREAU ch.morvalis.Morvalis)
string(TOLOWER "${PROJECT_NAME}" MORVALIS_NOM_PAQUET)
set(MORVALIS_TAILLES_ICONE 16 32 48 64 128 256)
# The documentation folder is named after the package, as Debian wants it.
set(MORVALIS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${MORVALIS_NOM_PAQUET})

# The examples, which the manual page's EXEMPLES use.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${MORVALIS_DOCDIR}/examples)

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

# Desktop entry.
configure_file(${PROJECT_SOURCE_DIR}/data/morvalis.desktop.in
  ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Icon: the drawing and its renderings, kept in the repository (scripts/icons renders them).
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/hicolor/scalable/apps/${MORVALIS_ID_BUREAU}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille IN LISTS MORVALIS_TAILLES_ICONE)
  install(FILES
    ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${taille}x${taille}/apps/${MORVALIS_ID_BUREAU}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
endforeach()

# Manual page: written in roff by hand, with the title and version filled in here, then
# compressed as Debian wants it. A page dated by SOURCE_DATE_EPOCH when set, so that a package
# can be built again identically.
string(TIMESTAMP MORVALIS_DATE_MANUEL "%Y-%m-%d" UTC)
set(MORVALIS_DOCDIR_COMPLET ${CMAKE_INSTALL_PREFIX}/${MORVALIS_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/doc/morvalis.1.in ${PROJECT_BINARY_DIR}/doc/morvalis.1 @ONLY)
find_program(MORVALIS_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/morvalis.1.gz
  COMMAND ${MORVALIS_GZIP} -9 -n -f -k ${PROJECT_BINARY_DIR}/doc/morvalis.1
  DEPENDS ${PROJECT_BINARY_DIR}/doc/morvalis.1
  COMMENT "Compressing the manual page")
add_custom_target(morvalis_manuel ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/morvalis.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/doc/morvalis.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package. It installs where the build was configured to install (scripts/package
# configures /usr), because the program looks for its window module in that folder.
set(MORVALIS_MAINTENEUR "Équipe Morvalis <morvalis@morvalis.ch>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${MORVALIS_NOM_PAQUET})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${PROJECT_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "conversion des fichiers de points de la mensuration officielle")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Morvalis convertit les fichiers de points levés de la mensuration officielle
d'un format texte à colonnes fixes à un autre, ligne par ligne : points avec
valeur (.ptv) et points avec précisions et fiabilités (.ptp) dans les deux
sens, points avec précisions vers le format d'échange TQ27 (.ptm), et, depuis
la fenêtre, points au format DC (.pts) vers les points avec valeur.
.
Chaque champ qui ne peut pas être lu ou écrit est signalé dans un journal
placé à côté du fichier source, avec la ligne source elle-même, afin de ne
perdre aucun point refusé. Sans argument, le programme ouvre sa fenêtre ;
avec un fichier source et un fichier cible, il convertit en ligne de
commande.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MORVALIS_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installation test: a scratch install and the package, checked against the build.
if(MORVALIS_TESTS AND NOT CMAKE_CROSSCOMPILING)
  if(TARGET morvalis_ui)
    set(MORVALIS_MODULE_INSTALLE $<TARGET_FILE_NAME:morvalis_ui>)
  else()
    set(MORVALIS_MODULE_INSTALLE "")
  endif()
  list(JOIN MORVALIS_TAILLES_ICONE " " MORVALIS_TAILLES_ICONE_MOTS)
  add_test(NAME Installation.InstallationEtPaquet
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install_test.sh
      --cmake ${CMAKE_COMMAND}
      --cpack ${CMAKE_CPACK_COMMAND}
      --construction ${PROJECT_BINARY_DIR}
      --sources ${PROJECT_SOURCE_DIR}
      --programme $<TARGET_FILE:morvalis>
      --version ${PROJECT_VERSION}
      --paquet ${MORVALIS_NOM_PAQUET}
      --id-bureau ${MORVALIS_ID_BUREAU}
      --tailles-icone "${MORVALIS_TAILLES_ICONE_MOTS}"
      --prefixe ${CMAKE_INSTALL_PREFIX}
      --bindir ${CMAKE_INSTALL_BINDIR}
      --libdir ${CMAKE_INSTALL_LIBDIR}
      --datadir ${CMAKE_INSTALL_DATADIR}
      --mandir ${CMAKE_INSTALL_MANDIR}
      --docdir ${MORVALIS_DOCDIR}
      --module "${MORVALIS_MODULE_INSTALLE}")
  set_tests_properties(Installation.InstallationEtPaquet PROPERTIES TIMEOUT 300)
endif()
