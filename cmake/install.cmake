# What `cmake --install` puts under the prefix, and nothing else: the
# program and its accessibility module, its desktop entry, its icons drawn from the program's own icon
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
# The accessibility module, loaded from lib/vexlor/ beside bin/.
install(TARGETS vexlor_access_module LIBRARY DESTINATION lib/vexlor)
install(FILES packaging/vexlor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${VEXLOR_ICON_SIZES})
  install(FILES ${vexlor_icon_dir}/vexlor-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vexlor.png)
endforeach()
install(FILES ${vexlor_icon_dir}/vexlor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The manual page, compressed as Debian installs manual pages (-n: no name
# or time inside, so every build gives the same bytes).
set(vexlor_man_gz ${CMAKE_CURRENT_BINARY_DIR}/vexlor.1.gz)
add_custom_command(
  OUTPUT ${vexlor_man_gz}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/vexlor.1 > ${vexlor_man_gz}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/vexlor.1
  COMMENT "Compressing the manual page")
add_custom_target(vexlor_manual_page ALL DEPENDS ${vexlor_man_gz})
install(FILES ${vexlor_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The documentation, flat in the doc folder: the README's links to docs/
# are rewritten to lead there, and every file they lead to goes with it;
# links to other files of the source tree become plain text.
# The licence goes as `copyright`, where Debian looks for it.
set(vexlor_doc_files docs/profile.md docs/decisions.md docs/screenshot.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/README.md vexlor_readme)
string(REPLACE "](docs/" "](" vexlor_readme "${vexlor_readme}")
# A link to a file of the source tree that is not installed (cmake/...)
# becomes its text.
string(REGEX REPLACE "\\[([^]]*)\\]\\(([^):/]+/[^)]*)\\)" "\\1" vexlor_readme "${vexlor_readme}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/doc/README.md "${vexlor_readme}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/README.md ${vexlor_doc_files} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The installation's tests: the file list, the desktop entry, the manual
# page and the Debian package.
if(BUILD_TESTING)
  foreach(check install_files desktop_entry manual_page debian_package desktop_launch install_deps)
    add_test(NAME install_${check}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/${check}.sh
                     ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    # Installing writes the build tree's install_manifest.txt: one at a time.
    set_tests_properties(install_${check} PROPERTIES TIMEOUT 300 RESOURCE_LOCK vexlor_install_tree)
  endforeach()
endif()
