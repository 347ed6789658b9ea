# Runs the include check on a small tree for each case: a file of a room may include from its own room and those
# below, never from one above; files outside the rooms are not held to their order.
cmake_minimum_required(VERSION 3.25)

set(rooms "platform,platform/files,platform/sql,platform/net,platform/device,platform/display/pictures,\
platform/display/text,platform/display,platform/display/painting,platform/media,platform/mvc,platform/layout,\
platform/channel")

# file | what it includes | whether the check passes
set(cases
    "platform/display/pictures/Image.cpp|platform/display/text/TextBlock.h|no"
    "platform/display/pictures/Image.cpp|platform/display/Stage.h|no"
    "platform/display/text/TextBlock.h|platform/display/painting/Renderer.h|no"
    "platform/display/Node.cpp|platform/display/painting/Renderer.h|no"
    "platform/display/more/Deeper.h|platform/display/painting/Renderer.h|no"
    "platform/display/text/TextBlock.cpp|platform/display/pictures/ImageSource.h|yes"
    "platform/display/Node.h|platform/display/pictures/Image.h|yes"
    "platform/display/Stage.cpp|platform/display/Node.h|yes"
    "platform/display/painting/Renderer.cpp|platform/display/Stage.h|yes"
    "platform/display/pictures/Image.h|platform/Geometry.h|yes"
    "platform/layout/Movie.cpp|platform/display/painting/Window.h|yes"
    "platform/display/pictures/DrawList.cpp|platform/layout/Movie.h|no"
    "platform/device/Vault.cpp|platform/layout/Movie.h|no"
    "platform/layout/Movie.cpp|platform/channel/ChannelSdk.h|no"
    "platform/Threads.cpp|platform/files/FileTree.h|no"
    "platform/files/FileTree.cpp|platform/Threads.h|yes"
    "platform/layout/DrawingsAhead.cpp|platform/device/Application.h|yes"
    "platform/channel/ChannelSdk.cpp|platform/layout/Movie.h|yes"
    "other/Free.cpp|platform/channel/ChannelSdk.h|yes")

set(wrong "")
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 file)
    list(GET fields 1 header)
    list(GET fields 2 passes)
    set(root "${WORK}/${index}")
    file(REMOVE_RECURSE "${root}")
    file(WRITE "${root}/${file}" "#include \"${header}\"\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" -DOWN=platform,other -DVISIBLE=platform,other
                            "-DROOMS=${rooms}" -P "${CHECKER}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    string(REGEX REPLACE "[ \n]+" " " errors "${errors}") # CMake wraps its messages
    if(result EQUAL 0)
        set(passed yes)
    else()
        set(passed no)
    endif()
    if(NOT passed STREQUAL passes)
        string(APPEND wrong "\n  ${file} including ${header}: expected ${passes}, got ${passed}. ${errors}")
    elseif(passed STREQUAL "no" AND NOT errors MATCHES "room above its own")
        string(APPEND wrong "\n  ${file} including ${header} failed for another reason: ${errors}")
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(wrong)
    message(FATAL_ERROR "The include check judged wrongly:${wrong}")
endif()
