# Draws the art and links it into the application, together with the typefaces, as the library `resources`.
#
# A tool that writes SVG sources of its own puts them under GENERATED_ART_DIR, laid out like content/art,
# and appends its output file and its target to the global property GENERATED_ART.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(typefaces)
foreach(file Lato-Regular Lato-Bold LiberationSans-Regular LiberationSans-Bold NanumGothic NanumGothicBold)
    find_file(FONT_${file} ${file}.ttf REQUIRED NO_DEFAULT_PATH
        PATHS /usr/share/fonts/truetype PATH_SUFFIXES lato liberation2 nanum)
    string(APPEND typefaces "<file alias=\"fonts/${file}.ttf\">${FONT_${file}}</file>\n")
endforeach()
file(CONFIGURE OUTPUT typefaces.qrc CONTENT "<RCC><qresource>\n${typefaces}</qresource></RCC>\n")

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${CONTENT_DIR}/art/* ${CONTENT_DIR}/data/*.tsv)
get_property(generated_art GLOBAL PROPERTY GENERATED_ART)
set(art_list ${CMAKE_BINARY_DIR}/art/art.qrc)
set(archive ${CMAKE_BINARY_DIR}/resources.rcc)

add_custom_command(OUTPUT ${art_list}
    COMMAND draw-art --renderer ${RSVG_CONVERT} --output ${CMAKE_BINARY_DIR}/art --installation ${INSTALLATION_DIR}
        ${CONTENT_DIR}/art ${GENERATED_ART_DIR}
    DEPENDS draw-art ${art_sources} ${generated_art}
    COMMENT "Drawing the art that has changed")
add_custom_command(OUTPUT ${archive}
    COMMAND Qt6::rcc --binary --no-compress --output ${archive} ${art_list} ${CMAKE_BINARY_DIR}/typefaces.qrc
    DEPENDS ${art_list} ${CMAKE_BINARY_DIR}/typefaces.qrc
    COMMENT "Packing the resources")

# The assembler takes the archive in as it is, far faster than a compiler would read it as an array.
file(CONFIGURE OUTPUT resources.cpp CONTENT [[
asm(".pushsection .rodata\n.balign 16\n.global compiledResources\ncompiledResources:\n.incbin \"${archive}\"\n.popsection");
]])
add_library(resources STATIC ${CMAKE_BINARY_DIR}/resources.cpp)
set_source_files_properties(${CMAKE_BINARY_DIR}/resources.cpp PROPERTIES OBJECT_DEPENDS ${archive})
set_target_properties(resources PROPERTIES AUTOMOC OFF)
add_dependencies(installation resources)
