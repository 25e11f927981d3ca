# What `cmake --install` puts under the prefix: the programs and tools, their man pages (made
# at build time from each one's --help with help2man), the desktop entries with their icons
# (drawn by the programs' own code), and the user docs.
include(GNUInstallDirs)

find_program(VELORA_HELP2MAN help2man)
if(NOT VELORA_HELP2MAN)
  message(WARNING "help2man not found: no man pages are made (apt-get install help2man)")
endif()
set(VELORA_ICON_SIZES 48 64 128 256)

# velora_install_program(TARGET SUMMARY "one line"
#                        [MENU_NAME "Name" CATEGORIES "A;B;" [EXEC "command line"]])
# Installs the program and its man page, made from `TARGET --help` and `TARGET --version`;
# with MENU_NAME (a program with a window) also its desktop entry and icons. The entry starts
# EXEC, by default "TARGET %f" (the file the user opened with it).
function(velora_install_program target)
  # PARSE_ARGV keeps the semicolons of CATEGORIES, which ARGN would split into a list.
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SUMMARY;SECTION;MENU_NAME;CATEGORIES;EXEC" "")
  if(NOT ARG_EXEC)
    set(ARG_EXEC "${target} %f")
  endif()
  if(NOT ARG_SECTION)
    set(ARG_SECTION 1)
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(VELORA_HELP2MAN)
    set(page ${PROJECT_BINARY_DIR}/man/${target}.${ARG_SECTION})
    add_custom_command(
      OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      # The programs must not depend on a display or the user's settings to print help.
      # A scratch home: --help names the settings file under it, as "~/...".
      COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME ASAN_OPTIONS=detect_leaks=0
              SDL_VIDEODRIVER=dummy HOME=${PROJECT_BINARY_DIR}/man/home
              ${VELORA_HELP2MAN} --no-info --no-discard-stderr --section=${ARG_SECTION}
              --name=${ARG_SUMMARY} --output=${page} $<TARGET_FILE:${target}>
      DEPENDS ${target}
      COMMENT "Man page of ${target}"
      VERBATIM)
    add_custom_target(man_${target} ALL DEPENDS ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${ARG_SECTION})
  endif()
  if(ARG_MENU_NAME)
    velora_install_desktop(${target} "${ARG_MENU_NAME}" "${ARG_SUMMARY}" "${ARG_CATEGORIES}"
                           "${ARG_EXEC}")
  endif()
endfunction()

# A desktop entry for a program with a window, and its icon at every size (velora-icon).
function(velora_install_desktop target name comment categories exec)
  set(entry ${PROJECT_BINARY_DIR}/desktop/velora-${target}.desktop)
  file(WRITE ${entry}
       "[Desktop Entry]\n"
       "Type=Application\n"
       "Name=${name}\n"
       "Comment=${comment}\n"
       "Exec=${exec}\n"
       "Icon=velora-${target}\n"
       "Terminal=false\n"
       "Categories=${categories}\n")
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
