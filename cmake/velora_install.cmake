# What `cmake --install` puts under the prefix: the programs and tools, their man pages (made
# at build time from each one's --help with help2man, gzipped as man reads them), the desktop
# entries with their icons (drawn by the programs' own code), and the user docs.
include(GNUInstallDirs)

find_program(VELORA_HELP2MAN help2man)
if(NOT VELORA_HELP2MAN)
  message(WARNING "help2man not found: no man pages are made (apt-get install help2man)")
endif()
set(VELORA_ICON_SIZES 48 64 128 256)
set(VELORA_MAN_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/man)

# velora_install_program(TARGET SUMMARY "one line"
#                        [MENU_NAME "Name" CATEGORIES "A;B;" KEYWORDS "a;b;"
#                         [EXEC "command line"]]
#                        [MAN_INCLUDES name...]
#                        [KEYS_DOC doc.md KEY_CARDS heading... CARD_KEY key])
# Installs the program and its man page, made from `TARGET --help` and `TARGET --version`;
# with MENU_NAME (a program with a window) also its desktop entry and icons. The entry starts
# EXEC, by default "TARGET %f" (the file the user opened with it). MAN_INCLUDES names help2man
# include files in cmake/man (without .h2m); KEYS_DOC's key cards named in KEY_CARDS become
# the page's KEYS section. Every page ends with SEE ALSO of all the other programs.
function(velora_install_program target)
  # PARSE_ARGV keeps the semicolons of CATEGORIES, which ARGN would split into a list.
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SUMMARY;SECTION;MENU_NAME;CATEGORIES;KEYWORDS;EXEC;KEYS_DOC;CARD_KEY"
                        "MAN_INCLUDES;KEY_CARDS")
  if(NOT ARG_EXEC)
    set(ARG_EXEC "${target} %f")
  endif()
  if(NOT ARG_SECTION)
    set(ARG_SECTION 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY VELORA_INSTALLED_PROGRAMS "${target}(${ARG_SECTION})")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(VELORA_HELP2MAN)
    set(man ${PROJECT_BINARY_DIR}/man)
    set(page ${man}/${target}.${ARG_SECTION})
    set(includes)
    set(include_options)
    if(ARG_KEYS_DOC)
      set(keys ${man}/include/${target}-keys.h2m)
      # A list would reach the script as one argument with its semicolons escaped.
      string(REPLACE ";" "|" cards "${ARG_KEY_CARDS}")
      add_custom_command(
        OUTPUT ${keys}
        COMMAND ${CMAKE_COMMAND} -DDOC=${PROJECT_SOURCE_DIR}/docs/${ARG_KEYS_DOC}
                "-DCARDS=${cards}" -DCARD_KEY=${ARG_CARD_KEY}
                -DDOCDIR=${CMAKE_INSTALL_FULL_DOCDIR} -DOUT=${keys}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/man_keys.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/${ARG_KEYS_DOC}
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/man_keys.cmake
        COMMENT "Key cards of ${target} for its man page"
        VERBATIM)
      list(APPEND includes ${keys})
    endif()
    foreach(name ${ARG_MAN_INCLUDES})
      list(APPEND includes ${VELORA_MAN_INCLUDES}/${name}.h2m)
    endforeach()
    # Written once every program is known (velora_write_see_also).
    list(APPEND includes ${man}/include/${target}-see-also.h2m)
    foreach(include ${includes})
      list(APPEND include_options --include=${include})
    endforeach()
    add_custom_command(
      OUTPUT ${page} ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${man}
      # The programs must not depend on a display or the user's settings to print help.
      # A scratch home: --help names the settings file under it, as "~/...".
      COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME ASAN_OPTIONS=detect_leaks=0
              SDL_VIDEODRIVER=dummy HOME=${man}/home
              ${VELORA_HELP2MAN} --no-info --no-discard-stderr --section=${ARG_SECTION}
              --name=${ARG_SUMMARY} ${include_options} --output=${page} $<TARGET_FILE:${target}>
      # -n: no name or time inside, so the same page gives the same bytes.
      COMMAND gzip -9nkf ${page}
      DEPENDS ${target} ${includes}
      COMMENT "Man page of ${target}"
      VERBATIM)
    add_custom_target(man_${target} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${ARG_SECTION})
  endif()
  if(ARG_MENU_NAME)
    velora_install_desktop(${target} "${ARG_MENU_NAME}" "${ARG_SUMMARY}" "${ARG_CATEGORIES}"
                           "${ARG_KEYWORDS}" "${ARG_EXEC}")
  endif()
endfunction()

# Once every program is known: each man page's SEE ALSO (the others, and the docs), and the
# list of installed programs that the package test checks the package against.
function(velora_write_see_also)
  get_property(programs GLOBAL PROPERTY VELORA_INSTALLED_PROGRAMS)
  list(SORT programs)
  set(names)
  foreach(program ${programs})
    string(REGEX REPLACE "\\(.*$" "" name "${program}")
    list(APPEND names ${name})
    set(others ${programs})
    list(REMOVE_ITEM others ${program})
    set(text "[SEE ALSO]\n")
    list(POP_BACK others last)
    foreach(other ${others})
      string(REGEX REPLACE "^(.*)\\((.*)\\)$" ".BR \\1 (\\2)," line "${other}")
      string(APPEND text "${line}\n")
    endforeach()
    string(REGEX REPLACE "^(.*)\\((.*)\\)$" ".BR \\1 (\\2)" line "${last}")
    string(APPEND text "${line}\n")
    string(APPEND text ".PP\nThe docs in\n.IR ${CMAKE_INSTALL_FULL_DOCDIR} /\n"
           "(README.md, tools.md, the keys, the file formats, recovery copies).\n")
    # Written only when changed, so a new configure does not make every page again.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/man/include/${name}-see-also.h2m
         CONTENT "${text}" @ONLY)
  endforeach()
  list(JOIN names "\n" list)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/installed-programs.txt CONTENT "${list}\n" @ONLY)
endfunction()
cmake_language(DEFER CALL velora_write_see_also)

# A desktop entry for a program with a window, and its icon at every size (velora-icon).
function(velora_install_desktop target name comment categories keywords exec)
  set(entry ${PROJECT_BINARY_DIR}/desktop/velora-${target}.desktop)
  file(WRITE ${entry}
       "[Desktop Entry]\n"
       "Type=Application\n"
       "Name=${name}\n"
       "Comment=${comment}\n"
       "Exec=${exec}\n"
       "Icon=velora-${target}\n"
       "Terminal=false\n"
       "Categories=${categories}\n"
       "Keywords=${keywords}\n")
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set(pngs)
  foreach(size ${VELORA_ICON_SIZES})
    set(png ${PROJECT_BINARY_DIR}/icons/${size}/velora-${target}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:velora-icon> ${target} ${size} ${png}
      DEPENDS velora-icon
      COMMENT "Icon of ${target} at ${size}x${size}"
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(icons_${target} ALL DEPENDS ${pngs})
endfunction()

# The pages and the guide's pictures; the scripts that make the pictures stay in the source.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL)
