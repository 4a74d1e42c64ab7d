# Installation and the Debian package. `cmake --install BUILD --prefix P` puts everything under P:
# the two programs in bin, the six skins in share/quentar (where the program looks for them when
# started from a folder without skins), the desktop entry, its metainfo, the icon in the hicolor
# theme and the manual pages. `cpack -G DEB` (make package) builds quentar_<version>_<arch>.deb.

include(GNUInstallDirs)
# Installing and packaging take what is built; they never start a build of every target.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(QUENTAR_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quentar)
set(QUENTAR_APP_ID org.quentar.Quentar)

target_compile_definitions(quentar-cli PRIVATE QUENTAR_VERSION="${PROJECT_VERSION}")
install(TARGETS quentar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(QUENTAR_PURE_ONLY)
  return()
endif()

target_compile_definitions(quentar PRIVATE QUENTAR_VERSION="${PROJECT_VERSION}")
# The data folder as seen from the program's folder, so that any prefix works.
file(RELATIVE_PATH QUENTAR_DATA_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUENTAR_DATA_DIR})
target_compile_definitions(quentar_app PRIVATE QUENTAR_DATA_FROM_BIN="${QUENTAR_DATA_FROM_BIN}")

install(TARGETS quentar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(skin MAINBACK MAINBARS BACK BARS IMBACK IMBARS)
  install(FILES ${CMAKE_BINARY_DIR}/bin/${skin}.BMP DESTINATION ${QUENTAR_DATA_DIR})
endforeach()

# The icon at every size of the theme, drawn by the same program as the skins.
set(QUENTAR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QUENTAR_THEME_ICONS)
foreach(size IN LISTS QUENTAR_ICON_SIZES)
  list(APPEND QUENTAR_THEME_ICONS ${CMAKE_BINARY_DIR}/icons/quentar-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${QUENTAR_THEME_ICONS}
  COMMAND quentar-skins --icons ${CMAKE_BINARY_DIR}/icons
  DEPENDS quentar-skins
  COMMENT "Drawing the theme icons")
add_custom_target(quentar_theme_icons ALL DEPENDS ${QUENTAR_THEME_ICONS})
foreach(size IN LISTS QUENTAR_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/quentar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME quentar.png)
endforeach()

# Manual pages, compressed as Debian wants them (no name or time stamp in the gzip header).
# The program speaks only Spanish, so its pages are the default ones rather than a translation.
set(QUENTAR_MAN_PAGES)
foreach(page quentar.1 quentar-cli.1)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/res/man/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/res/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND QUENTAR_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
set(QUENTAR_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${QUENTAR_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/res/debian/changelog > ${QUENTAR_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/res/debian/changelog
  COMMENT "Compressing the changelog")
add_custom_target(quentar_install_docs ALL DEPENDS ${QUENTAR_MAN_PAGES} ${QUENTAR_CHANGELOG})
install(FILES ${QUENTAR_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/copyright ${QUENTAR_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quentar)

# The desktop entry names the installed program and data folder, which are known only when
# installing (cmake --install --prefix, or the package's /usr): it is written then.
install(CODE "
  set(QUENTAR_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quentar\")
  set(QUENTAR_INSTALLED_DATA \"\${CMAKE_INSTALL_PREFIX}/${QUENTAR_DATA_DIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/res/desktop/quentar.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/desktop/${QUENTAR_APP_ID}.desktop\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/desktop/${QUENTAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/${QUENTAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package. Library dependencies come from dpkg-shlibdeps; the fonts the windows ask
# for are no libraries, so they are recommended by name.
set(QUENTAR_MAINTAINER "Equipo de Quentar <quentar@example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quentar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUENTAR_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerical analysis teaching tool (Spanish interface)")
set(CPACK_PACKAGE_DESCRIPTION "Quentar is a desktop tool for a first course in numerical analysis, with a
Spanish user interface. It finds roots of a typed function with five
iterative methods, showing the typeset function, its derivative, a plot and
the table of iterations, and it solves linear systems and fits curves over a
grid of numbers. The quentar-cli command offers the same engine to scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the program draws with, Qt's Spanish words and its Wayland platform (without it a
# Wayland desktop would run the program through X11, where it cannot move its windows); the
# libraries come from shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-urw-base35, fonts-dejavu-core, qt6-translations-l10n, qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installing with DESTDIR keeps the prefix /usr while staging, so the desktop entry names /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
