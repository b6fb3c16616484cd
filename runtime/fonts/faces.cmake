# The faces of the windows, cut at build time from the Debian Noto CJK SC fonts to the
# characters that the string literals of the suite's sources hold (cutfaces.py says how), and
# embedded in runtime_ui. Any source that changes cuts them anew, so that a new caption
# cannot fall out of them.

# Debian's own Python, which the set-up gives fonttools (python3-fonttools), ahead of any other
# python3 on the PATH.
find_program(CRANE_FONT_PYTHON python3 HINTS /usr/bin REQUIRED)

file(GLOB_RECURSE crane_text_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/*.h)
list(FILTER crane_text_sources EXCLUDE REGEX "^${PROJECT_BINARY_DIR}/")
list(FILTER crane_text_sources EXCLUDE REGEX "/tests/|/bench/|/build[^/]*/")

set(CRANE_FACES_DIR ${CMAKE_CURRENT_BINARY_DIR}/faces)
set(crane_face_files CraneSerifSC-Regular.otf CraneSerifSC-Bold.otf CraneSansSC-Regular.otf
    CraneSansMonoSC-Regular.otf)
list(TRANSFORM crane_face_files PREPEND ${CRANE_FACES_DIR}/ OUTPUT_VARIABLE crane_faces)
add_custom_command(
    OUTPUT ${crane_faces} ${CRANE_FACES_DIR}/characters.txt ${CRANE_FACES_DIR}/OFL.txt
    COMMAND ${CRANE_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fonts/cutfaces.py ${CRANE_FACES_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/fonts/OFL-1.1.txt ${crane_text_sources}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/cutfaces.py
            ${CMAKE_CURRENT_SOURCE_DIR}/fonts/OFL-1.1.txt ${crane_text_sources}
    COMMENT "Cutting the window faces to the characters of the suite's texts")

# Uncompressed, so that the font database reads the faces where the program lies in memory.
qt_add_resources(runtime_ui "faces" PREFIX "/faces" BASE ${CRANE_FACES_DIR}
                 FILES ${crane_faces} OPTIONS --no-compress)

# The licence of the Noto faces asks that it goes with every copy of the cut ones.
install(FILES ${CRANE_FACES_DIR}/OFL.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}/fonts)
