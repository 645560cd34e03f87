# Run after a program or module is linked (cmake -P, with FICHIER, DOSSIER, READELF and OBJCOPY):
# its debugging information, compressed, into DOSSIER/xx/yyyy.debug, named after its build ID
# as debuggers look for it under /usr/lib/debug/.build-id. DOSSIER holds that one file, so that
# a relink leaves no file of an earlier build ID.
execute_process(COMMAND ${READELF} -n ${FICHIER} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${FICHIER} has no build ID")
endif()
set(symboles ${DOSSIER}/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
file(REMOVE_RECURSE ${DOSSIER})
get_filename_component(dossier_symboles ${symboles} DIRECTORY)
file(MAKE_DIRECTORY ${dossier_symboles})
execute_process(COMMAND ${OBJCOPY} --only-keep-debug --compress-debug-sections ${FICHIER} ${symboles}
  COMMAND_ERROR_IS_FATAL ANY)
