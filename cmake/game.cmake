# The game: every folder of the game's layout, compiled as one object set per folder so a folder
# can be built alone, and linked as the `game` library. templates/ comes last: its builders use
# every subsystem.
set(THROWDOWN_GAME_FOLDERS foundation audio profile combat match fatalities screens offers services
    templates)

set(game_objects)
foreach(folder IN LISTS THROWDOWN_GAME_FOLDERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(found)
    add_library(game_${folder} OBJECT ${found})
    target_include_directories(game_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(game_${folder} PUBLIC engine)
    throwdown_target_options(game_${folder})
    list(APPEND game_objects $<TARGET_OBJECTS:game_${folder}>)
  endif()
endforeach()
if(NOT game_objects)
  set(game_objects ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
endif()
add_library(game STATIC ${game_objects})
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game PUBLIC engine)
throwdown_target_options(game)
