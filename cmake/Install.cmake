# What "cmake --install" gives: the library, its headers and a CMake package, the host program, and the simulated
# adapter library. The last is a component of its own, since the maker's library takes its place on a real server.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/vrel)
set_target_properties(vrel PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(vantrel PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})

install(TARGETS vrel EXPORT vrel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS vantrel)
install(TARGETS netpmxapi LIBRARY COMPONENT simulator RUNTIME COMPONENT simulator ARCHIVE COMPONENT simulator)
install(DIRECTORY include/vrel netpmxapi TYPE INCLUDE)

install(EXPORT vrel NAMESPACE vrel:: FILE vrelConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(vrelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/vrelConfigVersion.cmake DESTINATION ${package_folder})
