# The program looks for its content in ../share/tamberquill, so these folders are fixed.
install(TARGETS tamberquill RUNTIME DESTINATION bin)
install(DIRECTORY ${CONTENT_DIR}/ DESTINATION share/tamberquill)
install(FILES ${CONTENT_DIR}/art/AppIcon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tamberquill.png)

# The launcher names the program by its full path, and the prefix is only known when installing.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/tamberquill\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/tamberquill.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/tamberquill.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/tamberquill.desktop DESTINATION share/applications)
