# Every source folder is one static library made of the .cpp files it holds, so that adding
# a file needs no edit of the build. A folder with no sources yet gets an empty stand-in.
function(casefile_folder_library target dir)
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${_stub}" "// no sources yet\n")
    set(_srcs "${_stub}")
  endif()
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
