# ---- Installation and Debian packages --------------------------------------------------------
# What `cmake --install` puts in place beside the program and its window module (their own
# install rules stand with their targets): the manual pages, the examples, the licence and the
# changelog for the program; the desktop entry, the point files' MIME types, the icon and the
# AppStream metadata for the window. Then the two Debian packages that CPack builds from the same
# rules (scripts/package), one per install component: `programme` (the package morvalis, which
# needs no library of the windows) and `fenetre` (morvalis-gui), each with its debug symbols in a
# package of its own. The title and the version are those of project(): the
# banner, the About box, the desktop entry, the AppStream metadata, the manual pages, the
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

# The summary of the packages, in English as Debian wants it, and in French, which the Windows
# version information and the packages' descriptions give.
set(MORVALIS_SUMMARY "convert the point files of the official cadastral survey")
set(MORVALIS_RESUME "conversion des fichiers de points de la mensuration officielle")

# The point files that the window opens, as file managers know them: a MIME type each.
set(MORVALIS_TYPE_MIME_PTV application/x-morvalis-ptv)
set(MORVALIS_TYPE_MIME_PTP application/x-morvalis-ptp)
set(MORVALIS_TYPE_MIME_PTS application/x-morvalis-pts)
set(MORVALIS_TYPES_MIME ${MORVALIS_TYPE_MIME_PTV} ${MORVALIS_TYPE_MIME_PTP} ${MORVALIS_TYPE_MIME_PTS})

# The changelog: its newest version must be the project's.
set(MORVALIS_MAINTENEUR "Équipe Morvalis <morvalis@morvalis.invalid>"
    CACHE STRING "Maintainer field of the Debian packages, and signature of their changelog")
morvalis_journal_debian(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/debian/changelog
  ${MORVALIS_NOM_PAQUET} "${MORVALIS_MAINTENEUR}")
if(NOT MORVALIS_VERSION_JOURNAL VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md begins with version ${MORVALIS_VERSION_JOURNAL}, "
                      "the project is version ${PROJECT_VERSION}")
endif()

# The examples, which the manual pages' examples convert.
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
  file(RELATIVE_PATH nom ${PROJECT_BINARY_DIR} ${fichier})
  add_custom_command(OUTPUT ${fichier}.gz
    COMMAND ${MORVALIS_GZIP} -9 -n -f -k ${fichier}
    DEPENDS ${fichier}
    COMMENT "Compressing ${nom}")
  string(MAKE_C_IDENTIFIER "morvalis_gz_${nom}" cible)
  add_custom_target(${cible} ALL DEPENDS ${fichier}.gz)
endfunction()

# Manual pages: written in roff by hand, in English and in French, with the title and version
# filled in here; man shows the French one under a French locale. Pages dated by
# SOURCE_DATE_EPOCH when set, so that a package can be built again identically.
string(TIMESTAMP MORVALIS_DATE_MANUEL "%Y-%m-%d" UTC)
set(MORVALIS_DOCDIR_COMPLET ${CMAKE_INSTALL_PREFIX}/${MORVALIS_DOCDIR})
foreach(langue IN ITEMS "" fr)
  configure_file(${PROJECT_SOURCE_DIR}/doc/${langue}/morvalis.1.in
    ${PROJECT_BINARY_DIR}/doc/${langue}/morvalis.1 @ONLY)
  morvalis_compresser(${PROJECT_BINARY_DIR}/doc/${langue}/morvalis.1)
  install(FILES ${PROJECT_BINARY_DIR}/doc/${langue}/morvalis.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/${langue}/man1 COMPONENT programme)
endforeach()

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

  # Desktop entry, which opens the three kinds of point files, and their MIME types.
  list(JOIN MORVALIS_TYPES_MIME ";" MORVALIS_TYPES_MIME_LISTE)
  string(APPEND MORVALIS_TYPES_MIME_LISTE ";")
  configure_file(${PROJECT_SOURCE_DIR}/data/morvalis.desktop.in
    ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.desktop @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT fenetre)
  configure_file(${PROJECT_SOURCE_DIR}/data/morvalis.mime.xml.in
    ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/data/${MORVALIS_ID_BUREAU}.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT fenetre)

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

# Debug symbols: those of each package's programs in a package of its own, morvalis-dbgsym and
# morvalis-gui-dbgsym, as Debian names them, taken out of the programs while building
# (SymbolesDebogage.cmake); CPack then strips the programs, which keep their build ID. A plain
# `cmake --install` leaves them out. A build without debugging information (Release) gives files
# of symbol tables only: scripts/package builds with it (RelWithDebInfo).
find_program(MORVALIS_OBJCOPY objcopy REQUIRED)
find_program(MORVALIS_READELF readelf REQUIRED)
# morvalis_symboles(TARGET COMPONENT PACKAGE): the symbols of TARGET, in the package
# PACKAGE-dbgsym made of the install component symboles_COMPONENT, taken out whenever TARGET
# is linked again.
function(morvalis_symboles cible composant paquet)
  set(dossier ${PROJECT_BINARY_DIR}/symboles/${cible})
  add_custom_command(OUTPUT ${dossier}.fait
    COMMAND ${CMAKE_COMMAND} -DFICHIER=$<TARGET_FILE:${cible}> -DDOSSIER=${dossier}
      -DREADELF=${MORVALIS_READELF} -DOBJCOPY=${MORVALIS_OBJCOPY}
      -P ${PROJECT_SOURCE_DIR}/cmake/SymbolesDebogage.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${dossier}.fait
    DEPENDS ${cible} ${PROJECT_SOURCE_DIR}/cmake/SymbolesDebogage.cmake
    COMMENT "Taking the debug symbols out of ${cible}"
    VERBATIM)
  add_custom_target(${cible}_symboles ALL DEPENDS ${dossier}.fait)
  install(DIRECTORY ${dossier}/ DESTINATION lib/debug/.build-id
    COMPONENT symboles_${composant} EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${paquet}-dbgsym
    COMPONENT symboles_${composant} EXCLUDE_FROM_ALL)
  string(TOUPPER "SYMBOLES_${composant}" variable)
  set(CPACK_DEBIAN_${variable}_PACKAGE_NAME ${paquet}-dbgsym PARENT_SCOPE)
  set(CPACK_DEBIAN_${variable}_PACKAGE_SECTION debug PARENT_SCOPE)
  set(CPACK_DEBIAN_${variable}_PACKAGE_DEPENDS "${paquet} (= ${PROJECT_VERSION})" PARENT_SCOPE)
  set(CPACK_DEBIAN_${variable}_PACKAGE_SHLIBDEPS OFF PARENT_SCOPE)
  set(CPACK_DEBIAN_${variable}_DESCRIPTION "debug symbols for ${paquet}
The debugging information of the programs of the package ${paquet}, which
debuggers find by the build IDs of the programs." PARENT_SCOPE)
endfunction()
morvalis_symboles(morvalis programme ${MORVALIS_NOM_PAQUET})
if(TARGET morvalis_ui)
  morvalis_symboles(morvalis_ui fenetre ${MORVALIS_NOM_PAQUET_FENETRE})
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
Morvalis converts the files of surveyed points of the official cadastral
survey from one fixed-column text format to another, line by line: points
with a value (.ptv) and points with precisions and reliabilities (.ptp) both
ways, points with precisions to the TQ27 exchange format (.ptm), and points
of the DC format (.pts) to points with a value.
.
Every field that cannot be read or written is reported in a log next to the
source file, together with the source line itself, so that no rejected point
is lost. All the texts of the program are in French.
.]=])

set(CPACK_DEBIAN_PROGRAMME_PACKAGE_NAME ${MORVALIS_NOM_PAQUET})
set(CPACK_DEBIAN_PROGRAMME_DESCRIPTION "${MORVALIS_SUMMARY}
${MORVALIS_DESCRIPTION_COMMUNE}
This package holds the command-line program, its manual pages in English and
in French, and examples. The window is in the package ${MORVALIS_NOM_PAQUET_FENETRE}.
.
En français : ${MORVALIS_RESUME}.")

# A build without the window has the program's component only, which CPack packs as one whole
# package, described as the program's.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PROGRAMME_DESCRIPTION}")

set(CPACK_DEBIAN_FENETRE_PACKAGE_NAME ${MORVALIS_NOM_PAQUET_FENETRE})
set(CPACK_DEBIAN_FENETRE_PACKAGE_SECTION science)
# Qt's translations put its own dialogs ("Regarder dans", "Annuler") in French, as the rest.
set(CPACK_DEBIAN_FENETRE_PACKAGE_DEPENDS
    "${MORVALIS_NOM_PAQUET} (= ${PROJECT_VERSION}), qt6-translations-l10n")
set(CPACK_DEBIAN_FENETRE_DESCRIPTION "\
window to convert the point files of the official cadastral survey
${MORVALIS_DESCRIPTION_COMMUNE}
This package holds the window of the program morvalis, which opens it when
started without arguments, and its entry in the applications menu, which also
opens the three kinds of point files.
.
En français : fenêtre de conversion des fichiers de points de la mensuration
officielle.")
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
