# ---- Installation and Debian packages --------------------------------------------------------
# What `cmake --install` puts in place beside the program and its window module (their own
# install rules stand with their targets): the manual page, the examples, the licence and the
# changelog for the program; the desktop entry, the icon and the AppStream metadata for the
# window. Then the two Debian packages that CPack builds from the same rules (scripts/package),
# one per install component: `programme` (the package morvalis, which needs no library of the
# windows) and `fenetre` (morvalis-gui). The title and the version are those of project(): the
# banner, the About box, the desktop entry, the AppStream metadata, the manual page, the
# Windows version information and the packages all read them from there.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/JournalDebian.cmake)

# The name under which the desktop knows the program: desktop entry, icon and window.
set(MORVALIS_ID_BUREAU ch.morvalis.Morvalis)
string(TOLOWER "${PROJECT_NAME}" MORVALIS_NOM_PAQUET)
set(MORVALIS_NOM_PAQUET_FENETRE ${MORVALIS_NOM_PAQUET}-gui)
set(MORVALIS_TAILLES_ICONE 16 32 48 64 128 256)
# The documentation folders are named after the packages, as Debian wants them.
set(MORVALIS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${MORVALIS_NOM_PAQUET})
set(MORVALIS_DOCDIR_FENETRE ${CMAKE_INSTALL_DATAROOTDIR}/doc/${MORVALIS_NOM_PAQUET_FENETRE})

# The licence's copyright line, which the Debian copyright file and the Windows version
# information repeat.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE MORVALIS_LIGNE_COPYRIGHT REGEX "^Copyright \\(c\\) ")
string(REGEX REPLACE "^Copyright \\(c\\) " "" MORVALIS_COPYRIGHT "${MORVALIS_LIGNE_COPYRIGHT}")
string(REGEX REPLACE "^[0-9-]+ " "" MORVALIS_AUTEURS "${MORVALIS_COPYRIGHT}")

# The summary of the packages, which the Windows version information gives too.
set(MORVALIS_RESUME "conversion des fichiers de points de la mensuration officielle")

# The changelog: its newest version must be the project's.
set(MORVALIS_MAINTENEUR "Équipe Morvalis <morvalis@morvalis.invalid>"
    CACHE STRING "Maintainer field of the Debian packages, and signature of their changelog")
morvalis_journal_debian(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/debian/changelog
  ${MORVALIS_NOM_PAQUET} "${MORVALIS_MAINTENEUR}")
if(NOT MORVALIS_VERSION_JOURNAL VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md begins with version ${MORVALIS_VERSION_JOURNAL}, "
                      "the project is version ${PROJECT_VERSION}")
endif()

# The examples, which the manual page's EXEMPLES use.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${MORVALIS_DOCDIR}/examples
  COMPONENT programme)

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  include(${CMAKE_CURRENT_LIST_DIR}/RessourcesWindows.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/ArchiveWindows.cmake)
endif()
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

find_program(MORVALIS_GZIP gzip REQUIRED)
# morvalis_compresser(FICHIER): FICHIER.gz, made while building, as Debian wants documentation:
# at the highest level, without the name and date of the file, so that a package can be built
# again identically.
function(morvalis_compresser fichier)
  get_filename_component(nom ${fichier} NAME)
  add_custom_command(OUTPUT ${fichier}.gz
    COMMAND ${MORVALIS_GZIP} -9 -n -f -k ${fichier}
    DEPENDS ${fichier}
    COMMENT "Compressing ${nom}")
  string(MAKE_C_IDENTIFIER "morvalis_gz_${nom}" cible)
  add_custom_target(${cible} ALL DEPENDS ${fichier}.gz)
endfunction()

# Manual page: written in roff by hand, with the title and version filled in here. A page dated
# by SOURCE_DATE_EPOCH when set, so that a package can be built again identically.
string(TIMESTAMP MORVALIS_DATE_MANUEL "%Y-%m-%d" UTC)
set(MORVALIS_DOCDIR_COMPLET ${CMAKE_INSTALL_PREFIX}/${MORVALIS_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/doc/morvalis.1.in ${PROJECT_BINARY_DIR}/doc/morvalis.1 @ONLY)
morvalis_compresser(${PROJECT_BINARY_DIR}/doc/morvalis.1)
install(FILES ${PROJECT_BINARY_DIR}/doc/morvalis.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
  COMPONENT programme)

# The copyright file in Debian's machine-readable format, with the text of LICENSE, and the
# changelog; each package has its own copy.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE MORVALIS_TEXTE_LICENCE)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) [^\n]*\n\n" "" MORVALIS_TEXTE_LICENCE
       "${MORVALIS_TEXTE_LICENCE}")
string(REGEX REPLACE "\n$" "" MORVALIS_TEXTE_LICENCE "${MORVALIS_TEXTE_LICENCE}")
string(REGEX REPLACE "\n\n" "\n.\n" MORVALIS_TEXTE_LICENCE "${MORVALIS_TEXTE_LICENCE}")
string(REPLACE "\n" "\n " MORVALIS_TEXTE_LICENCE " ${MORVALIS_TEXTE_LICENCE}")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright
  @ONLY)
morvalis_compresser(${PROJECT_BINARY_DIR}/debian/changelog)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${MORVALIS_DOCDIR} COMPONENT programme)

# What the window needs beside its module, packed with it; a build without the module installs
# none of it, or the applications menu would hold an entry that opens nothing.
if(TARGET morvalis_ui)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${MORVALIS_DOCDIR_FENETRE} COMPONENT fenetre)
  # What lintian must not take for a fault: the desktop entry starts the other package's program.
  install(FILES ${PROJECT_SOURCE_DIR}/data/debian/${MORVALIS_NOM_PAQUET_FENETRE}.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME ${MORVALIS_NOM_PAQUET_FENETRE} COMPONENT fenetre)

  # Desktop entry.
  configure_file(${PROJECT_SOURCE_DIR}/data/morvalis.desktop.in
    ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.desktop @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT fenetre)

  # AppStream metadata, which software centres show; its release is the changelog's newest.
  set(MORVALIS_DATE_VERSION ${MORVALIS_DATE_JOURNAL})
  configure_file(${PROJECT_SOURCE_DIR}/data/morvalis.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT fenetre)

  # Icon: the drawing and its renderings, kept in the repository (scripts/icons renders them).
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/hicolor/scalable/apps/${MORVALIS_ID_BUREAU}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT fenetre)
  foreach(taille IN LISTS MORVALIS_TAILLES_ICONE)
    install(FILES
      ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${taille}x${taille}/apps/${MORVALIS_ID_BUREAU}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
      COMPONENT fenetre)
  endforeach()
endif()

# Debian packages. They install where the build was configured to install (scripts/package
# configures /usr), because the program looks for its window module in that folder.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME ${MORVALIS_NOM_PAQUET})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${PROJECT_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MORVALIS_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

set(MORVALIS_DESCRIPTION_COMMUNE [=[
Morvalis convertit les fichiers de points levés de la mensuration officielle
d'un format texte à colonnes fixes à un autre, ligne par ligne : points avec
valeur (.ptv) et points avec précisions et fiabilités (.ptp) dans les deux
sens, points avec précisions vers le format d'échange TQ27 (.ptm), et, depuis
la fenêtre, points au format DC (.pts) vers les points avec valeur.
.
Chaque champ qui ne peut pas être lu ou écrit est signalé dans un journal
placé à côté du fichier source, avec la ligne source elle-même, afin de ne
perdre aucun point refusé.
.]=])

set(CPACK_DEBIAN_PROGRAMME_PACKAGE_NAME ${MORVALIS_NOM_PAQUET})
set(CPACK_DEBIAN_PROGRAMME_DESCRIPTION "${MORVALIS_RESUME}
${MORVALIS_DESCRIPTION_COMMUNE}
Ce paquet contient le programme en ligne de commande, sa page de manuel et
des exemples. La fenêtre est dans le paquet ${MORVALIS_NOM_PAQUET_FENETRE}.")

# A build without the window has the program's component only, which CPack packs as one whole
# package, described as the program's.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PROGRAMME_DESCRIPTION}")

set(CPACK_DEBIAN_FENETRE_PACKAGE_NAME ${MORVALIS_NOM_PAQUET_FENETRE})
set(CPACK_DEBIAN_FENETRE_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FENETRE_PACKAGE_DEPENDS "${MORVALIS_NOM_PAQUET} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_FENETRE_DESCRIPTION "\
fenêtre de conversion des fichiers de points de la mensuration officielle
${MORVALIS_DESCRIPTION_COMMUNE}
Ce paquet contient la fenêtre du programme morvalis, qui l'ouvre quand il est
lancé sans argument, ainsi que son entrée dans le menu des applications.")
include(CPack)

# The installation test: a scratch install and the packages, checked against the build.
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
      --paquet-fenetre ${MORVALIS_NOM_PAQUET_FENETRE}
      --id-bureau ${MORVALIS_ID_BUREAU}
      --tailles-icone "${MORVALIS_TAILLES_ICONE_MOTS}"
      --prefixe ${CMAKE_INSTALL_PREFIX}
      --bindir ${CMAKE_INSTALL_BINDIR}
      --libdir ${CMAKE_INSTALL_LIBDIR}
      --datadir ${CMAKE_INSTALL_DATADIR}
      --mandir ${CMAKE_INSTALL_MANDIR}
      --docdir ${MORVALIS_DOCDIR}
      --docdir-fenetre ${MORVALIS_DOCDIR_FENETRE}
      --module "${MORVALIS_MODULE_INSTALLE}"
      --assaini $<BOOL:${MORVALIS_SANITIZE}>)
  set_tests_properties(Installation.InstallationEtPaquet PROPERTIES TIMEOUT 300)
endif()
