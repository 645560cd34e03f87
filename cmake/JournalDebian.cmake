# The changelog of the Debian packages, made from CHANGELOG.md at configure time.
# CHANGELOG.md has one "## VERSION - YYYY-MM-DD" heading per version, newest first, each followed
# by "- " items whose continuation lines are indented by two blanks; what comes before the first
# heading is for its readers only.

# The English abbreviation of a date's day of the week, which the Debian date line needs
# (Sakamoto's method).
function(morvalis_jour_semaine annee mois jour resultat)
  set(decalages 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR indice "${mois} - 1")
  list(GET decalages ${indice} decalage)
  if(mois LESS 3)
    math(EXPR annee "${annee} - 1")
  endif()
  math(EXPR numero
       "(${annee} + ${annee} / 4 - ${annee} / 100 + ${annee} / 400 + ${decalage} + ${jour}) % 7")
  set(noms Sun Mon Tue Wed Thu Fri Sat)
  list(GET noms ${numero} nom)
  set(${resultat} ${nom} PARENT_SCOPE)
endfunction()

# morvalis_journal_debian(SOURCE CIBLE PAQUET MAINTENEUR): writes CIBLE, the Debian changelog of
# PAQUET, from the changelog SOURCE; sets MORVALIS_VERSION_JOURNAL and MORVALIS_DATE_JOURNAL to
# the newest version and its date (YYYY-MM-DD).
function(morvalis_journal_debian source cible paquet mainteneur)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} texte)
  # Semicolons would split the lines of the list below.
  string(REPLACE ";" "\\;" texte "${texte}")
  string(REPLACE "\n" ";" lignes "${texte}")
  set(mois_noms Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(debian "")
  set(fin_version "")
  set(version "")
  foreach(ligne IN LISTS lignes)
    if(ligne MATCHES "^## ([0-9][0-9.]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
      set(numero ${CMAKE_MATCH_1})
      set(annee ${CMAKE_MATCH_2})
      set(jour_texte ${CMAKE_MATCH_4})
      set(date "${annee}-${CMAKE_MATCH_3}-${jour_texte}")
      # Without its leading zero, which math() would not take.
      string(REGEX REPLACE "^0" "" mois "${CMAKE_MATCH_3}")
      string(REGEX REPLACE "^0" "" jour "${jour_texte}")
      morvalis_jour_semaine(${annee} ${mois} ${jour} semaine)
      math(EXPR indice "${mois} - 1")
      list(GET mois_noms ${indice} nom_mois)
      string(APPEND debian "${fin_version}${paquet} (${numero}) unstable; urgency=medium\n\n")
      set(fin_version
          "\n -- ${mainteneur}  ${semaine}, ${jour_texte} ${nom_mois} ${annee} 00:00:00 +0000\n\n")
      if(version STREQUAL "")
        set(version ${numero})
        set(date_version ${date})
      endif()
    elseif(version STREQUAL "")
      # The introduction.
    elseif(ligne MATCHES "^- (.*)$")
      string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
    elseif(ligne MATCHES "^  (.+)$")
      string(APPEND debian "    ${CMAKE_MATCH_1}\n")
    elseif(NOT ligne STREQUAL "")
      message(FATAL_ERROR "${source}: a line that is neither a heading nor an item: ${ligne}")
    endif()
  endforeach()
  if(version STREQUAL "")
    message(FATAL_ERROR "${source}: no \"## VERSION - YYYY-MM-DD\" heading")
  endif()
  string(REPLACE "`" "" debian "${debian}")
  string(REGEX REPLACE "\n\n$" "\n" fin_version "${fin_version}")
  file(WRITE ${cible} "${debian}${fin_version}")
  set(MORVALIS_VERSION_JOURNAL ${version} PARENT_SCOPE)
  set(MORVALIS_DATE_JOURNAL ${date_version} PARENT_SCOPE)
endfunction()
