# Fails if a file of the folders OWN (below ROOT) includes what it may not know:
#  - a file outside the folders VISIBLE;
#  - above the platform, a Qt class that is more than a value, or a Qt header not named by its class;
#  - in a feature's folder, another feature's view. Only the main screen composes others;
#  - in one of the ROOMS, a file of a room listed after its own. A file's room is the longest of them that holds it.
# An include is read in every form that the compilers take: '#' or '%:', blanks and comments around it and the
# directive's name, `include_next` and `import` as well, a line continued by '\', and the path in quotes or in angle
# brackets, with "." and ".." in it. Angle brackets name a file of ROOT where there is one, since ROOT is searched
# before the system's folders. A path given by a macro cannot be read without the preprocessor, so it fails the check. A
# directive inside a block comment or in a branch left out is held to the rules too: none stands there on purpose.
cmake_minimum_required(VERSION 3.25)

# Qt's values, by the names of their headers in QtCore. A module's whole header, such as `<QtGui>`, is none.
set(qt_values "^Q(String.*|Char|Byte.*|Json.*|Date.*|Time|TimeZone|List|Url|UrlQuery|RegularExpression.*|Variant|\
t(Endian|Global|Math|Numeric))$")
string(REPLACE "," ";" own "${OWN}")
string(REPLACE "," "|" visible "${VISIBLE}")
string(REPLACE "," ";" rooms "${ROOMS}")
string(REPLACE "," ", " room_order "${ROOMS}")

# What may stand between the parts of a directive: a blank, or a comment, which the compilers read as a blank.
set(blank "([ \t]|/\\*([^*]|\\*+[^*/])*\\*+/)")
# A directive that includes, from the line's start to the end of its path, or to the line's end where no path follows.
set(directive "\n${blank}*(#|%:)${blank}*(include_next|include|import)${blank}*(\"[^\"\n]*\"|<[^>\n]*>|[^];[\n]*)")

# Sets `result` to the place in ROOMS of the room that holds `path`, or -1.
function(room_of path result)
    set(found -1)
    set(longest 0)
    set(place 0)
    foreach(room IN LISTS rooms)
        string(LENGTH "${room}" length)
        if(path MATCHES "^${room}/" AND length GREATER longest)
            set(found ${place})
            set(longest ${length})
        endif()
        math(EXPR place "${place} + 1")
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Sets `result` to the file that `path` names below ROOT, with "." and ".." taken out as the compilers read them.
function(in_root path result)
    cmake_path(SET path NORMALIZE "${ROOT}/${path}")
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${ROOT}")
    set(${result} "${path}" PARENT_SCOPE)
endfunction()

# Checks that `file`, of the room at `room` in ROOMS and of `feature` if any, may include the file `header` of ROOT.
function(check_own_header file room feature header)
    set(header_room -1)
    if(room GREATER_EQUAL 0)
        room_of("${header}" header_room)
    endif()
    if(NOT header MATCHES "^(${visible})/")
        message(SEND_ERROR "${file} includes ${header}, which is not on its floor or below")
    elseif(feature AND header MATCHES "^gameModule/views/([^/]+)/")
        if(NOT CMAKE_MATCH_1 MATCHES "^(${feature}|common|guide)$")
            message(SEND_ERROR "${file} includes ${header}: features talk through buses")
        endif()
    elseif(room GREATER_EQUAL 0 AND header_room GREATER room)
        list(GET rooms ${room} own_room)
        list(GET rooms ${header_room} header_room)
        message(SEND_ERROR "${file} includes ${header}, which is in a room above its own: ${header_room} "
                           "lies above ${own_room} (from the ground up: ${room_order})")
    endif()
endfunction()

# Checks that `file`, above the platform, includes of Qt only values, and those by their classes' names. A path is read
# as the compilers find it, "." and ".." taken out, and by its module's folder wherever that stands in it, since Qt's
# own folder lies in a folder that the system searches.
function(check_qt_header file header)
    cmake_path(SET header NORMALIZE "${header}")
    set(name "${header}")
    set(module "QtCore")
    if(header MATCHES "(^|/)(Qt[A-Za-z]*)/([^/]+)$")
        set(module "${CMAKE_MATCH_2}")
        set(name "${CMAKE_MATCH_3}")
    endif()
    if(name MATCHES "^q[a-z0-9_]*\\.h$" OR (name MATCHES "^Q" AND NOT (module STREQUAL "QtCore" AND
                                                                       name MATCHES "${qt_values}")))
        message(SEND_ERROR "${file} includes ${header}: above the platform, Qt is only values, each by its class")
    endif()
endfunction()

foreach(folder IN LISTS own)
    file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        set(feature "")
        if(file MATCHES "^gameModule/views/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "main")
            set(feature "${CMAKE_MATCH_1}")
        endif()
        room_of("${file}" room)

        file(READ "${ROOT}/${file}" text)
        string(REGEX REPLACE "\\\\\r?\n" "" text "\n${text}")
        string(REGEX MATCHALL "${directive}" includes "${text}")
        foreach(line IN LISTS includes)
            string(STRIP "${line}" line)
            if(line MATCHES "\"([^\"]+)\"$")
                in_root("${CMAKE_MATCH_1}" header)
                check_own_header("${file}" ${room} "${feature}" "${header}")
            elseif(line MATCHES "<([^>]+)>$")
                set(header "${CMAKE_MATCH_1}")
                if(EXISTS "${ROOT}/${header}" AND NOT IS_DIRECTORY "${ROOT}/${header}")
                    in_root("${header}" header)
                    check_own_header("${file}" ${room} "${feature}" "${header}")
                elseif(NOT folder STREQUAL "platform")
                    check_qt_header("${file}" "${header}")
                endif()
            else()
                message(SEND_ERROR "${file} includes through a macro or a form that this check cannot read: "
                                   "${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
