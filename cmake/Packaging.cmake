# A Debian package of the whole suite: `cpack -G DEB` in the build folder (scripts/package
# builds it and checks it with lintian). What Debian asks of a package beside the programs: the
# copyright file in the machine-readable format, the changelog, a manual page per program.
set(CRANE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(CRANE_MAINTAINER "Crane Design Group <cranecalc@cranecalc.org>")

# The Debian revision is the one of the changelog's latest entry, whose version must be this
# project's: "cranecalc (1.0.0-1) unstable; urgency=medium".
file(STRINGS ${CRANE_PACKAGING_DIR}/changelog crane_changelog_head LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CRANE_PACKAGING_DIR}/changelog)
if(NOT crane_changelog_head MATCHES "^cranecalc \\(${PROJECT_VERSION}-([0-9]+)\\) ")
    message(FATAL_ERROR "packaging/changelog: the latest entry is not of version "
                        "${PROJECT_VERSION}: ${crane_changelog_head}")
endif()
set(crane_debian_revision ${CMAKE_MATCH_1})

# A licence text as the body of a paragraph of the copyright file: every line indented by one
# space, an empty line a lone full stop.
function(crane_copyright_paragraph text_file out_var)
    file(READ ${text_file} text)
    string(STRIP "${text}" text)
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

crane_copyright_paragraph(${PROJECT_SOURCE_DIR}/runtime/fonts/OFL-1.1.txt CRANE_OFL_PARAGRAPH)
configure_file(${CRANE_PACKAGING_DIR}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)

# Debian's changelog of a package that is not Debian-native, compressed as the policy asks
# (gzip -9n: no name or time stamp inside).
set(crane_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${crane_changelog}
    COMMAND ${CMAKE_COMMAND} -E copy ${CRANE_PACKAGING_DIR}/changelog
            ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
    DEPENDS ${CRANE_PACKAGING_DIR}/changelog
    COMMENT "Compressing the Debian changelog" VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${crane_changelog})
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${crane_changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian says of the package that does not hold for one made outside Debian, each with
# the reason.
install(FILES ${CRANE_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME cranecalc)

# What the package holds, built without the tests: scripts/package builds this target alone.
get_property(crane_programs GLOBAL PROPERTY CRANE_PROGRAMS)
add_custom_target(installed_files)
foreach(program ${crane_programs})
    add_dependencies(installed_files ${program} ${program}_icons)
endforeach()
add_dependencies(installed_files debian_changelog)

# A manual page per program, made by help2man from its --help and --version (which need no
# display; the offscreen platform keeps any start of Qt from looking for one), with what the
# program computes as its one-line description. The texts are Chinese and English: help2man
# reads the program's output and its own arguments as UTF-8 only when told so (PERL_UNICODE=A
# for the arguments), and writes plain ASCII question marks otherwise.
option(CRANE_MANUAL_PAGES "Make a manual page of each program with help2man" OFF)
if(CRANE_MANUAL_PAGES)
    find_program(CRANE_HELP2MAN help2man REQUIRED)
    set(crane_pages)
    foreach(program ${crane_programs})
        get_target_property(comment ${program} CRANE_COMMENT)
        set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
        add_custom_command(OUTPUT ${page}.gz
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen PERL_UNICODE=A
                    ${CRANE_HELP2MAN} --no-info --locale=C.UTF-8 --section=1
                    "--source=cranecalc ${PROJECT_VERSION}" --manual=cranecalc
                    "--name=${comment}" --output=${page}
                    $<TARGET_FILE:${program}>
            COMMAND gzip -9nf ${page}
            DEPENDS ${program}
            COMMENT "Making the manual page of ${program}" VERBATIM)
        list(APPEND crane_pages ${page}.gz)
    endforeach()
    add_custom_target(manual_pages ALL DEPENDS ${crane_pages})
    add_dependencies(installed_files manual_pages)
    install(FILES ${crane_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME cranecalc)
set(CPACK_PACKAGE_VENDOR "Crane Design Group")
set(CPACK_PACKAGE_CONTACT ${CRANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "nine calculators for the design of cranes and lifting gear")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CRANE_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${crane_debian_revision})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The Qt libraries follow from the programs themselves; the platform plugins, the fonts and Qt's
# Simplified Chinese texts are needed at run time without being linked: the Noto CJK SC faces
# for any character that the suite's own cut faces lack, DejaVu for the letters of the sketches.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-noto-cjk, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
