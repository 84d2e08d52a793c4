# What `cmake --install` puts under the prefix, and nothing else: the
# program, its desktop entry, its icons drawn from the program's own icon
# resource, the manual page and the user documentation.
include(GNUInstallDirs)

# The icons: written at build time from the icon resource by a small tool.
add_executable(vexlor_icon_export packaging/icon_export.cpp resources/pictures.cpp)
target_include_directories(vexlor_icon_export PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                           ${CMAKE_CURRENT_SOURCE_DIR}/platform/include)
target_link_libraries(vexlor_icon_export PRIVATE PkgConfig::PNG)
vexlor_warnings(vexlor_icon_export)

set(VEXLOR_ICON_SIZES 16 32 48 64 128 256)
set(vexlor_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(vexlor_icon_files ${vexlor_icon_dir}/vexlor.svg)
foreach(size ${VEXLOR_ICON_SIZES})
  list(APPEND vexlor_icon_files ${vexlor_icon_dir}/vexlor-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${vexlor_icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${vexlor_icon_dir}
  COMMAND vexlor_icon_export ${vexlor_icon_dir}
  DEPENDS vexlor_icon_export
  COMMENT "Drawing the desktop icons from the icon resource")
add_custom_target(vexlor_icons ALL DEPENDS ${vexlor_icon_files})

install(TARGETS vexlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/vexlor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${VEXLOR_ICON_SIZES})
  install(FILES ${vexlor_icon_dir}/vexlor-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vexlor.png)
endforeach()
install(FILES ${vexlor_icon_dir}/vexlor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/vexlor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md docs/profile.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The installation's tests: the file list, the desktop entry, the manual
# page and the Debian package.
if(BUILD_TESTING)
  foreach(check install_files desktop_entry manual_page debian_package desktop_launch)
    add_test(NAME install_${check}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/${check}.sh
                     ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    # Installing writes the build tree's install_manifest.txt: one at a time.
    set_tests_properties(install_${check} PROPERTIES TIMEOUT 300 RESOURCE_LOCK vexlor_install_tree)
  endforeach()
endif()
