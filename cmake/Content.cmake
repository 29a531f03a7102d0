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

add_custom_target(content ALL DEPENDS ${content_files})
