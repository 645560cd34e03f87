# ---- Hardened build ---------------------------------------------------------------------------
# On Linux everything is built with the hardening that Debian gives its packages: a stack
# protector, the C library's checked variants of its copying and reading calls, a
# position-independent program, and relocations made read-only as soon as the program is loaded
# (relro, bind-now). MORVALIS_DURCISSEMENT=OFF builds without, to measure what it costs.
# tests/durcissement_test.sh reads the flags back from the built program.
option(MORVALIS_DURCISSEMENT "Harden the Linux build as Debian builds its packages" ON)
if(NOT MORVALIS_DURCISSEMENT OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The checked calls rest on the optimizer's knowledge of object sizes, so a Debug build goes
# without them; level 3 takes sizes known only at run time too, where the compiler can. The
# sanitized and fuzzing builds check every access themselves, and their interceptors do not
# mix with the checked calls.
if(NOT MORVALIS_SANITIZE AND NOT MORVALIS_FUZZ)
  include(CheckCXXSourceCompiles)
  check_cxx_source_compiles([=[
    #if !defined(__has_builtin) || !__has_builtin(__builtin_dynamic_object_size)
    #error no dynamic object size
    #endif
    int main() { return 0; }]=] MORVALIS_FORTIFY_3)
  if(MORVALIS_FORTIFY_3)
    set(MORVALIS_NIVEAU_FORTIFY 3)
  else()
    set(MORVALIS_NIVEAU_FORTIFY 2)
  endif()
  # Undefined first: a compiler that defines it already would otherwise warn of a redefinition,
  # or, in a Debug build, of the missing optimizer.
  add_compile_options(-U_FORTIFY_SOURCE
                      "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=${MORVALIS_NIVEAU_FORTIFY}>")
  set(MORVALIS_FORTIFY_VERIFIE "$<NOT:$<CONFIG:Debug>>")
else()
  set(MORVALIS_FORTIFY_VERIFIE 0)
endif()

if(MORVALIS_TESTS)
  add_test(NAME Durcissement.Programme
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/durcissement_test.sh $<TARGET_FILE:morvalis>
            ${MORVALIS_FORTIFY_VERIFIE})
endif()
