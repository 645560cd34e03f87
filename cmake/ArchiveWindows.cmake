# ---- The Windows zip ------------------------------------------------------------------------
# build-windows/morvalis-VERSION-windows-x64.zip, built with the program: one folder holding
# morvalis.exe (stripped: its debugging symbols stay in the build), LICENSE.txt, the French
# LISEZMOI.txt, CHANGELOG.txt and the examples in exemples\. Texts for Notepad: CR LF line ends,
# and a byte-order mark on LISEZMOI.txt, the one with accents, so that every version of Notepad
# reads it as UTF-8. tests/archive_windows_test.sh checks it. Included by Installation.cmake.
set(MORVALIS_NOM_ARCHIVE ${MORVALIS_NOM_PAQUET}-${PROJECT_VERSION}-windows-x64)
set(MORVALIS_ARCHIVE ${PROJECT_BINARY_DIR}/${MORVALIS_NOM_ARCHIVE}.zip)
set(MORVALIS_TEXTES_ARCHIVE ${PROJECT_BINARY_DIR}/archive)

# morvalis_texte_windows(SOURCE NOM [BOM]): the text SOURCE as NOM for the zip, @VARIABLES@
# filled in.
function(morvalis_texte_windows source nom)
  file(READ ${source} texte)
  if(ARGN STREQUAL "BOM")
    string(ASCII 239 187 191 bom)
    string(PREPEND texte "${bom}")
  endif()
  file(CONFIGURE OUTPUT ${MORVALIS_TEXTES_ARCHIVE}/${nom} CONTENT "${texte}" @ONLY
       NEWLINE_STYLE CRLF)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
morvalis_texte_windows(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
morvalis_texte_windows(${PROJECT_SOURCE_DIR}/CHANGELOG.md CHANGELOG.txt)
morvalis_texte_windows(${PROJECT_SOURCE_DIR}/data/windows/LISEZMOI.txt.in LISEZMOI.txt BOM)
set(MORVALIS_TEXTES_WINDOWS ${MORVALIS_TEXTES_ARCHIVE}/LICENSE.txt
    ${MORVALIS_TEXTES_ARCHIVE}/LISEZMOI.txt ${MORVALIS_TEXTES_ARCHIVE}/CHANGELOG.txt)

file(GLOB MORVALIS_EXEMPLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*)
set(MORVALIS_DOSSIER_ARCHIVE ${PROJECT_BINARY_DIR}/${MORVALIS_NOM_ARCHIVE})
add_custom_command(OUTPUT ${MORVALIS_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MORVALIS_DOSSIER_ARCHIVE} ${MORVALIS_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVALIS_DOSSIER_ARCHIVE}/exemples
  COMMAND ${CMAKE_STRIP} -o ${MORVALIS_DOSSIER_ARCHIVE}/morvalis.exe $<TARGET_FILE:morvalis>
  COMMAND ${CMAKE_COMMAND} -E copy ${MORVALIS_TEXTES_WINDOWS} ${MORVALIS_DOSSIER_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E copy ${MORVALIS_EXEMPLES} ${MORVALIS_DOSSIER_ARCHIVE}/exemples
  COMMAND ${CMAKE_COMMAND} -E tar cf ${MORVALIS_ARCHIVE} --format=zip ${MORVALIS_NOM_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MORVALIS_DOSSIER_ARCHIVE}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS morvalis ${MORVALIS_TEXTES_WINDOWS} ${MORVALIS_EXEMPLES}
  COMMENT "Packing ${MORVALIS_NOM_ARCHIVE}.zip")
add_custom_target(morvalis_archive ALL DEPENDS ${MORVALIS_ARCHIVE})

if(MORVALIS_TESTS)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " MORVALIS_EMULATEUR)
  add_test(NAME ArchiveWindows.Contenu
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/archive_windows_test.sh
      --archive ${MORVALIS_ARCHIVE}
      --dossier ${MORVALIS_NOM_ARCHIVE}
      --sources ${PROJECT_SOURCE_DIR}
      --programme $<TARGET_FILE:morvalis>
      --version ${PROJECT_VERSION}
      --emulateur "${MORVALIS_EMULATEUR}")
endif()
