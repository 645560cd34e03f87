# ---- The Windows installer ---------------------------------------------------------------------
# build-windows/morvalis-VERSION-windows-x64.msi, made by wixl (Debian's msitools) from
# data/windows/morvalis.wxs.in and the folder of the zip: for the user alone, with a Start-menu
# entry, the .ptv, .ptp and .pts files opened by the window and, on request, the program on the
# user's PATH. tests/installateur_windows_test.sh
# installs it under Wine, converts with it and uninstalls it. A build machine without wixl makes
# the zip alone, and says so. Included by ArchiveWindows.cmake.
find_program(MORVALIS_WIXL wixl)
find_program(MORVALIS_MSIBUILD msibuild)
if(NOT MORVALIS_WIXL OR NOT MORVALIS_MSIBUILD)
  message(STATUS "wixl or msibuild not found (packages wixl, msitools): no Windows installer")
  return()
endif()
set(MORVALIS_INSTALLATEUR ${PROJECT_BINARY_DIR}/${MORVALIS_NOM_ARCHIVE}.msi)

# The installer's codes, the same from one build to the next: the upgrade code names the product
# for good, the product code each version, as Windows Installer wants them for upgrades.
set(MORVALIS_ESPACE_CODES 6f1c1d0e-6a53-4b8e-9a0e-3f6c2b7d9a41)
string(UUID MORVALIS_CODE_MISE_A_JOUR NAMESPACE ${MORVALIS_ESPACE_CODES} NAME "${PROJECT_NAME}"
       TYPE SHA1 UPPER)
string(UUID MORVALIS_CODE_PRODUIT NAMESPACE ${MORVALIS_ESPACE_CODES}
       NAME "${PROJECT_NAME} ${PROJECT_VERSION}" TYPE SHA1 UPPER)
foreach(composant PROGRAMME EXEMPLES CHEMIN MENU ASSOCIATIONS)
  string(UUID MORVALIS_GUID_${composant} NAMESPACE ${MORVALIS_ESPACE_CODES}
         NAME "${PROJECT_NAME} ${composant}" TYPE SHA1 UPPER)
endforeach()

set(MORVALIS_FICHIERS_EXEMPLES "")
foreach(exemple IN LISTS MORVALIS_EXEMPLES)
  get_filename_component(nom ${exemple} NAME)
  string(APPEND MORVALIS_FICHIERS_EXEMPLES
    "                <File Id=\"exemple_${nom}\" Name=\"${nom}\" "
    "Source=\"exemples/${nom}\"/>\n")
endforeach()
string(REGEX REPLACE "\n$" "" MORVALIS_FICHIERS_EXEMPLES "${MORVALIS_FICHIERS_EXEMPLES}")
# The three kinds of point files the window opens, each with a ProgId of the user's own, under
# the window's name for the kind, opened by "morvalis.exe --ouvrir" with the file's name.
set(MORVALIS_GENRES_OUVERTS
  "ptv=Points avec valeur" "ptp=Points avec précisions" "pts=Points au format DC")
set(MORVALIS_ASSOCIATIONS "")
foreach(genre IN LISTS MORVALIS_GENRES_OUVERTS)
  string(REGEX REPLACE "=.*$" "" extension "${genre}")
  string(REGEX REPLACE "^[^=]*=" "" description "${genre}")
  set(classes "Software\\Classes")
  set(progid "${PROJECT_NAME}.${extension}")
  set(valeur "              <RegistryValue Root=\"HKCU\" Type=\"string\"")
  string(APPEND MORVALIS_ASSOCIATIONS
    "${valeur} Key=\"${classes}\\.${extension}\" Value=\"${progid}\"/>\n"
    "${valeur} Key=\"${classes}\\.${extension}\\OpenWithProgids\" Name=\"${progid}\" Value=\"\"/>\n"
    "${valeur} Key=\"${classes}\\${progid}\" Value=\"${description} (.${extension})\"/>\n"
    "${valeur} Key=\"${classes}\\${progid}\\DefaultIcon\" Value=\"[INSTALLDIR]morvalis.exe,0\"/>\n"
    "${valeur} Key=\"${classes}\\${progid}\\shell\\open\\command\" "
    "Value=\"&quot;[INSTALLDIR]morvalis.exe&quot; --ouvrir &quot;%1&quot;\"/>\n")
endforeach()
string(REGEX REPLACE "\n$" "" MORVALIS_ASSOCIATIONS "${MORVALIS_ASSOCIATIONS}")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/morvalis.wxs.in
  ${MORVALIS_DOSSIER_WINDOWS}/morvalis.wxs @ONLY)

# wixl takes the files' names relative to the folder it runs in: the zip's. It writes no
# Environment table: msibuild adds the PATH row and the two actions that apply it, where Windows
# Installer's own sequence has them.
set(MORVALIS_ENVIRONNEMENT ${PROJECT_SOURCE_DIR}/data/windows/morvalis-environnement.idt)
add_custom_command(OUTPUT ${MORVALIS_INSTALLATEUR}
  COMMAND ${MORVALIS_WIXL} --arch x64 -o ${MORVALIS_INSTALLATEUR} ${MORVALIS_DOSSIER_WINDOWS}/morvalis.wxs
  COMMAND ${MORVALIS_MSIBUILD} ${MORVALIS_INSTALLATEUR} -i ${MORVALIS_ENVIRONNEMENT}
    -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)"
    -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)"
  WORKING_DIRECTORY ${MORVALIS_DOSSIER_ARCHIVE}
  DEPENDS ${MORVALIS_DOSSIER_ARCHIVE}.fait ${MORVALIS_DOSSIER_WINDOWS}/morvalis.wxs
    ${MORVALIS_ENVIRONNEMENT}
  VERBATIM
  COMMENT "Making ${MORVALIS_NOM_ARCHIVE}.msi")
list(APPEND MORVALIS_LIVRABLES ${MORVALIS_INSTALLATEUR})

if(MORVALIS_TESTS)
  add_test(NAME InstallateurWindows.InstallationUsageDesinstallation
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/installateur_windows_test.sh
      --installateur ${MORVALIS_INSTALLATEUR}
      --sources ${PROJECT_SOURCE_DIR}
      --programme $<TARGET_FILE:morvalis>
      --version ${PROJECT_VERSION}
      --titre ${PROJECT_NAME})
  # It makes a Wine prefix of its own, which takes a while.
  set_tests_properties(InstallateurWindows.InstallationUsageDesinstallation PROPERTIES TIMEOUT 600)
endif()
