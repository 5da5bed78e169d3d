# The translation catalogues: German, French and Spanish for the texts of every library with windows
# or printed pages, built into .qm files and embedded in the app library under :/i18n, and of the
# chart tool, whose build turns them into a table of its own (src/cli).
#
# `cmake --build build --target update_translations` runs lupdate over those libraries' sources and
# refreshes the .ts files; the i18n_catalogues test fails when a catalogue lacks a text.
set(VARNELLO_TS_FILES
  ${PROJECT_SOURCE_DIR}/resources/translations/varnello_de.ts
  ${PROJECT_SOURCE_DIR}/resources/translations/varnello_fr.ts
  ${PROJECT_SOURCE_DIR}/resources/translations/varnello_es.ts)
set(varnello_translated_libraries
  varnello_app varnello_appcore varnello_enginetexts varnello_loan varnello_widgets varnello_safefile varnello_inifile
  varnello_http varnello_help varnello_printdoc varnello_print varnello_update varnello_cli_core varnello_cli_apr varnello_batch)

set(VARNELLO_TRANSLATED_SOURCES)
foreach(library IN LISTS varnello_translated_libraries)
  get_target_property(sources ${library} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  list(FILTER sources EXCLUDE REGEX "/toolcatalogue_table\\.cpp$")  # generated from the catalogues
  list(APPEND VARNELLO_TRANSLATED_SOURCES ${sources})
endforeach()
list(REMOVE_DUPLICATES VARNELLO_TRANSLATED_SOURCES)
list(SORT VARNELLO_TRANSLATED_SOURCES)

# No line numbers in the catalogues: an edit elsewhere in a file leaves them unchanged.
set(VARNELLO_LUPDATE_OPTIONS -locations none -no-ui-lines)
qt_add_translations(varnello_app
  TS_FILES ${VARNELLO_TS_FILES}
  SOURCES ${VARNELLO_TRANSLATED_SOURCES}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  LUPDATE_OPTIONS ${VARNELLO_LUPDATE_OPTIONS}
  RESOURCE_PREFIX /i18n)

# The same source list for the catalogue check, which runs lupdate over copies of the .ts files.
list(JOIN VARNELLO_TRANSLATED_SOURCES "\n" varnello_sources_text)
set(VARNELLO_TRANSLATION_SOURCES_LIST ${PROJECT_BINARY_DIR}/translation-sources.lst)
file(WRITE ${VARNELLO_TRANSLATION_SOURCES_LIST} "-I${PROJECT_SOURCE_DIR}/src\n${varnello_sources_text}\n")

# English needs a catalogue for its plurals only ("%n second(s)" reads "1 second", "2 seconds"):
# lupdate -pluralonly keeps it to them. Loaded where no other language is chosen.
set(VARNELLO_PLURAL_TS_FILE ${PROJECT_SOURCE_DIR}/resources/translations/varnello_en.ts)
set(varnello_plural_qm ${CMAKE_CURRENT_BINARY_DIR}/plurals/varnello_en.qm)
add_custom_command(OUTPUT ${varnello_plural_qm}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/plurals
  COMMAND Qt6::lrelease -silent ${VARNELLO_PLURAL_TS_FILE} -qm ${varnello_plural_qm}
  DEPENDS ${VARNELLO_PLURAL_TS_FILE}
  COMMENT "Building the English plural catalogue")
qt_add_resources(varnello_app varnello_app_plurals PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/plurals
  FILES ${varnello_plural_qm})
add_custom_target(update_plural_translations
  COMMAND Qt6::lupdate ${VARNELLO_LUPDATE_OPTIONS} -pluralonly -source-language en -target-language en
          @${VARNELLO_TRANSLATION_SOURCES_LIST} -ts ${VARNELLO_PLURAL_TS_FILE}
  COMMENT "Updating the English plural catalogue" VERBATIM)
add_dependencies(update_translations update_plural_translations)
