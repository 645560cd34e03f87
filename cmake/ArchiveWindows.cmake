# ---- The Windows zip and installer -----------------------------------------------------------
# build-windows/morvalis-VERSION-windows-x64.zip, built with the program: one folder holding
# morvalis.exe and the window module beside it (both stripped: their debugging symbols stay in
# the build), LICENSE.txt, the French
# LISEZMOI.txt and CHANGELOG.txt, and the examples in exemples\. Texts for Notepad: CR LF line
# ends, and a byte-order mark on the French ones, with accents, so that every version of Notepad
# reads them as UTF-8. Where wixl is installed, the same folder also becomes the installer
# morvalis-VERSION-windows-x64.msi (InstallateurWindows.cmake). SHA256SUMS, beside them, holds
# the checksums of both. tests/archive_windows_test.sh checks the zip. Included by
# Installation.cmake.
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
morvalis_texte_windows(${PROJECT_SOURCE_DIR}/data/windows/CHANGELOG.txt.in CHANGELOG.txt BOM)
morvalis_texte_windows(${PROJECT_SOURCE_DIR}/data/windows/LISEZMOI.txt.in LISEZMOI.txt BOM)
set(MORVALIS_TEXTES_WINDOWS ${MORVALIS_TEXTES_ARCHIVE}/LICENSE.txt
    ${MORVALIS_TEXTES_ARCHIVE}/LISEZMOI.txt ${MORVALIS_TEXTES_ARCHIVE}/CHANGELOG.txt)

# The folder that the zip holds and the installer installs, kept beside them.
file(GLOB MORVALIS_EXEMPLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*)
set(MORVALIS_DOSSIER_ARCHIVE ${PROJECT_BINARY_DIR}/${MORVALIS_NOM_ARCHIVE})
add_custom_command(OUTPUT ${MORVALIS_DOSSIER_ARCHIVE}.fait
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MORVALIS_DOSSIER_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVALIS_DOSSIER_ARCHIVE}/exemples
  COMMAND ${CMAKE_STRIP} -o ${MORVALIS_DOSSIER_ARCHIVE}/morvalis.exe $<TARGET_FILE:morvalis>
  COMMAND ${CMAKE_STRIP} -o ${MORVALIS_DOSSIER_ARCHIVE}/$<TARGET_FILE_NAME:morvalis_ui>
          $<TARGET_FILE:morvalis_ui>
  COMMAND ${CMAKE_COMMAND} -E copy ${MORVALIS_TEXTES_WINDOWS} ${MORVALIS_DOSSIER_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E copy ${MORVALIS_EXEMPLES} ${MORVALIS_DOSSIER_ARCHIVE}/exemples
  COMMAND ${CMAKE_COMMAND} -E touch ${MORVALIS_DOSSIER_ARCHIVE}.fait
  DEPENDS morvalis morvalis_ui ${MORVALIS_TEXTES_WINDOWS} ${MORVALIS_EXEMPLES}
  COMMENT "Gathering ${MORVALIS_NOM_ARCHIVE}")

add_custom_command(OUTPUT ${MORVALIS_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${MORVALIS_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${MORVALIS_ARCHIVE} --format=zip ${MORVALIS_NOM_ARCHIVE}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${MORVALIS_DOSSIER_ARCHIVE}.fait
  COMMENT "Packing ${MORVALIS_NOM_ARCHIVE}.zip")
set(MORVALIS_LIVRABLES ${MORVALIS_ARCHIVE})

include(${CMAKE_CURRENT_LIST_DIR}/InstallateurWindows.cmake)

# The checksums of what is handed out, in the format that `sha256sum -c` and PowerShell's
# Get-FileHash users compare against.
set(MORVALIS_SOMMES ${PROJECT_BINARY_DIR}/SHA256SUMS)
set(MORVALIS_NOMS_LIVRABLES)
foreach(livrable IN LISTS MORVALIS_LIVRABLES)
  get_filename_component(nom ${livrable} NAME)
  list(APPEND MORVALIS_NOMS_LIVRABLES ${nom})
endforeach()
add_custom_command(OUTPUT ${MORVALIS_SOMMES}
  COMMAND ${CMAKE_COMMAND} -E sha256sum ${MORVALIS_NOMS_LIVRABLES} > SHA256SUMS
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${MORVALIS_LIVRABLES}
  COMMENT "Writing SHA256SUMS")
add_custom_target(morvalis_archive ALL DEPENDS ${MORVALIS_SOMMES})

if(MORVALIS_TESTS)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " MORVALIS_EMULATEUR)
  list(JOIN MORVALIS_NOMS_LIVRABLES " " MORVALIS_NOMS_LIVRABLES_MOTS)
  add_test(NAME ArchiveWindows.Contenu
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/archive_windows_test.sh
      --archive ${MORVALIS_ARCHIVE}
      --dossier ${MORVALIS_NOM_ARCHIVE}
      --sources ${PROJECT_SOURCE_DIR}
      --programme $<TARGET_FILE:morvalis>
      --module $<TARGET_FILE_NAME:morvalis_ui>
      --version ${PROJECT_VERSION}
      --sommes ${MORVALIS_SOMMES}
      --livrables "${MORVALIS_NOMS_LIVRABLES_MOTS}"
      --emulateur "${MORVALIS_EMULATEUR}")
endif()
