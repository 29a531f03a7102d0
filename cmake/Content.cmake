# The target `content` fills <build>/content, the folder that the game reads beside its program.
set(CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

file(GLOB loaded_as_written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content
    content/*.json content/locales/*.json content/maps/*.json)
foreach(file IN LISTS loaded_as_written)
    add_custom_command(OUTPUT ${CONTENT_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/${file} ${CONTENT_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/content/${file})
    list(APPEND content_files ${CONTENT_DIR}/${file})
endforeach()

# The list is a file so that removing a description also counts as a change.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS
    content/art/*.json content/art/*.svg content/countries.json content/maps/*.json)
file(CONFIGURE OUTPUT art_sources.txt CONTENT "${art_sources}")
add_custom_command(OUTPUT ${CONTENT_DIR}/art/index.json
    COMMAND art_baker ${PROJECT_SOURCE_DIR}/content ${FLAGS_DIR} ${CONTENT_DIR}/art
    DEPENDS art_baker ${art_sources} ${PROJECT_BINARY_DIR}/art_sources.txt
    COMMENT "Baking the art")
list(APPEND content_files ${CONTENT_DIR}/art/index.json)

file(GLOB sound_descriptions CONFIGURE_DEPENDS content/sounds/*.json)
add_custom_command(OUTPUT sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CONTENT_DIR}/sounds
    COMMAND sound_baker ${PROJECT_SOURCE_DIR}/content/sounds ${CONTENT_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS sound_baker ${sound_descriptions}
    COMMENT "Baking the sounds")
list(APPEND content_files sounds.stamp)

add_custom_target(content ALL DEPENDS ${content_files})
