# Runs the include check on a small tree for each case: a file of a room may include from its own room and those
# below, never from one above; files outside the rooms are not held to their order. The rooms are the build's own
# (ROOM_LIST), and an include is caught in whatever form the compilers take it.
cmake_minimum_required(VERSION 3.25)

include("${ROOM_LIST}")
string(JOIN "," rooms ${KESTU_PLATFORM_ROOMS})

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

# file | the line that includes, as written | what the check says: yes, or what its complaint holds
set(forms
    "platform/display/pictures/Image.cpp|#include <platform/layout/Movie.h>|room above its own"
    "platform/net/Http.cpp|#  include \"platform/display/Node.h\"|room above its own"
    "platform/net/Http.cpp|\t#\tinclude\t\"platform/display/Node.h\"|room above its own"
    "platform/net/Http.cpp|#include<platform/display/Node.h>|room above its own"
    "platform/net/Http.cpp|#include\"platform/display/Node.h\"|room above its own"
    "platform/net/Http.cpp|%:include <platform/display/Node.h>|room above its own"
    "platform/net/Http.cpp|#include_next <platform/display/Node.h>|room above its own"
    "platform/net/Http.cpp|#import \"platform/display/Node.h\"|room above its own"
    "platform/net/Http.cpp|/* a */ # /* b */ include /* c\n */ <platform/display/Node.h>|room above its own"
    "platform/net/Http.cpp|#include \\\n    \"platform/display/Node.h\"|room above its own"
    "platform/net/Http.cpp|#inc\\\r\nlude <platform/display/Node.h>|room above its own"
    "platform/display/Stage.cpp|#include \"platform/display/../layout/Movie.h\"|room above its own"
    "platform/display/Stage.cpp|#include <./platform//display/./../layout/Movie.h>|room above its own"
    "platform/Geometry.cpp|#include \"../sandbox/Game.h\"|not on its floor or below"
    "platform/net/Http.cpp|#define NODE \"platform/display/Node.h\"\n#include NODE|through a macro"
    "platform/Geometry.cpp|#include <app/Main.h>|not on its floor or below"
    "other/Free.cpp|#include <QtGui/QImage>|Qt is only values"
    "other/Free.cpp|#include <QtGui>|Qt is only values"
    "other/Free.cpp|#include <QtCore/QThread>|Qt is only values"
    "other/Free.cpp|#include <qimage.h>|Qt is only values"
    "other/Free.cpp|#include <QtGui/./QImage>|Qt is only values"
    "other/Free.cpp|#include <QtCore/../QtGui/QImage>|Qt is only values"
    "other/Free.cpp|#include <qt6/QtGui/QImage>|Qt is only values"
    "other/Free.cpp|#include <QtCore/./QString>|yes"
    "other/Free.cpp|#include <QtCore/QString>\n#include <QtEndian>|yes"
    "platform/net/Http.cpp|// #include <platform/display/Node.h>|yes"
    "platform/net/Http.cpp|  /* #include \"platform/display/Node.h\" */|yes"
    "platform/net/Http.cpp|const char* line = \"#include <platform/display/Node.h>\"|yes"
    "platform/net/Http.cpp|#include <vector>\n#include <QImage>|yes"
    "platform/display/Stage.cpp|# include <platform/display/Node.h>|yes")

# The headers that the cases include, so that a path in angle brackets finds its file as the compilers would.
set(headers platform/layout/Movie.h platform/display/Node.h app/Main.h)

# Appends to `wrong` what is amiss if the check, given a tree of `file` holding `text`, does not say `expected`.
function(judge index file text expected)
    set(root "${WORK}/${index}")
    file(REMOVE_RECURSE "${root}")
    file(WRITE "${root}/${file}" "${text}\n")
    foreach(header IN LISTS headers)
        file(WRITE "${root}/${header}" "")
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" -DOWN=platform,other -DVISIBLE=platform,other
                            "-DROOMS=${rooms}" -P "${CHECKER}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    string(REGEX REPLACE "[ \n]+" " " errors "${errors}") # CMake wraps its messages
    string(REPLACE "\n" "\\n" shown "${text}")
    if(expected STREQUAL "yes" AND NOT result EQUAL 0)
        string(APPEND wrong "\n  ${file} with ${shown}: expected to pass, failed. ${errors}")
    elseif(NOT expected STREQUAL "yes" AND result EQUAL 0)
        string(APPEND wrong "\n  ${file} with ${shown}: expected to fail, passed")
    elseif(NOT expected STREQUAL "yes" AND NOT errors MATCHES "${expected}")
        string(APPEND wrong "\n  ${file} with ${shown} failed for another reason than \"${expected}\": ${errors}")
    endif()
    set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

set(wrong "")
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 file)
    list(GET fields 1 header)
    list(GET fields 2 passes)
    if(passes STREQUAL "yes")
        judge(${index} "${file}" "#include \"${header}\"" yes)
    else()
        judge(${index} "${file}" "#include \"${header}\"" "room above its own")
    endif()
    math(EXPR index "${index} + 1")
endforeach()
foreach(case IN LISTS forms)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 file)
    list(GET fields 1 text)
    list(GET fields 2 expected)
    judge(${index} "${file}" "${text}" "${expected}")
    math(EXPR index "${index} + 1")
endforeach()

if(wrong)
    message(FATAL_ERROR "The include check judged wrongly:${wrong}")
endif()
