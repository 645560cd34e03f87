# ---- Resources of morvalis.exe ----------------------------------------------------------------
# The icon, the manifest and the version information of the Windows program, compiled by the
# MinGW resource compiler (windres) from data/windows/. Their title, version and copyright are
# those of project() and of LICENSE, as everywhere else. Included by Installation.cmake, which
# has read the copyright line.
enable_language(RC)

set(MORVALIS_DOSSIER_WINDOWS ${PROJECT_BINARY_DIR}/windows)
# The description that the file's properties show: the packages' summary, as a sentence.
string(SUBSTRING "${MORVALIS_RESUME}" 0 1 MORVALIS_INITIALE)
string(TOUPPER "${MORVALIS_INITIALE}" MORVALIS_INITIALE)
string(SUBSTRING "${MORVALIS_RESUME}" 1 -1 MORVALIS_DESCRIPTION_WINDOWS)
string(PREPEND MORVALIS_DESCRIPTION_WINDOWS "${MORVALIS_INITIALE}")

# The icon file, made of the renderings kept in data/icons.
set(MORVALIS_ICONE_WINDOWS ${MORVALIS_DOSSIER_WINDOWS}/morvalis.ico)
set(MORVALIS_PNG_ICONE "")
foreach(taille IN LISTS MORVALIS_TAILLES_ICONE)
  list(APPEND MORVALIS_PNG_ICONE
    ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${taille}x${taille}/apps/${MORVALIS_ID_BUREAU}.png)
endforeach()
add_custom_command(OUTPUT ${MORVALIS_ICONE_WINDOWS}
  COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/icone-windows.sh ${MORVALIS_ICONE_WINDOWS}
          ${MORVALIS_PNG_ICONE}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/icone-windows.sh ${MORVALIS_PNG_ICONE}
  COMMENT "Making the Windows icon")
add_custom_target(morvalis_icone_windows DEPENDS ${MORVALIS_ICONE_WINDOWS})

set(MORVALIS_MANIFESTE_WINDOWS ${MORVALIS_DOSSIER_WINDOWS}/morvalis.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/morvalis.manifest.in
  ${MORVALIS_MANIFESTE_WINDOWS} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/morvalis.rc.in
  ${MORVALIS_DOSSIER_WINDOWS}/morvalis.rc @ONLY)

target_sources(morvalis PRIVATE ${MORVALIS_DOSSIER_WINDOWS}/morvalis.rc)
set_source_files_properties(${MORVALIS_DOSSIER_WINDOWS}/morvalis.rc TARGET_DIRECTORY morvalis
  PROPERTIES OBJECT_DEPENDS "${MORVALIS_ICONE_WINDOWS};${MORVALIS_MANIFESTE_WINDOWS}")
add_dependencies(morvalis morvalis_icone_windows)

# The tests read the resources back from the program, and compare its icon with the renderings.
if(MORVALIS_TESTS)
  list(JOIN MORVALIS_TAILLES_ICONE " " MORVALIS_TAILLES_ICONE_MOTS)
  target_link_libraries(morvalis_tests PRIVATE version)
  target_compile_definitions(morvalis_tests PRIVATE
    MORVALIS_SOURCES_DIR="${PROJECT_SOURCE_DIR}"
    MORVALIS_ICONES_DIR="${PROJECT_SOURCE_DIR}/data/icons/hicolor"
    MORVALIS_TAILLES_ICONE="${MORVALIS_TAILLES_ICONE_MOTS}")
endif()
