# Fails if a file of the folders OWN (below ROOT) includes what it may not know:
#  - a file outside the folders VISIBLE;
#  - above the platform, a Qt class that is more than a value;
#  - in a feature's folder, another feature's view. Only the main screen composes others.
cmake_minimum_required(VERSION 3.25)

set(qt_values "^Q(String.*|Char|Byte.*|Json.*|Date.*|Time|TimeZone|List|Url|UrlQuery|RegularExpression.*|Variant|t.*)$")
string(REPLACE "," ";" own "${OWN}")
string(REPLACE "," "|" visible "${VISIBLE}")

foreach(folder IN LISTS own)
    file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        set(feature "")
        if(file MATCHES "^gameModule/views/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "main")
            set(feature "${CMAKE_MATCH_1}")
        endif()

        file(STRINGS "${ROOT}/${file}" lines REGEX "^#include ")
        foreach(line IN LISTS lines)
            if(line MATCHES "\"(.+)\"")
                set(header "${CMAKE_MATCH_1}")
                if(NOT header MATCHES "^(${visible})/")
                    message(SEND_ERROR "${file} includes ${header}, which is not on its floor or below")
                elseif(feature AND header MATCHES "^gameModule/views/([^/]+)/")
                    if(NOT CMAKE_MATCH_1 MATCHES "^(${feature}|common|guide)$")
                        message(SEND_ERROR "${file} includes ${header}: features talk through buses")
                    endif()
                endif()
            elseif(NOT folder STREQUAL "platform" AND line MATCHES "<(Q.+)>")
                set(header "${CMAKE_MATCH_1}")
                if(NOT header MATCHES "${qt_values}")
                    message(SEND_ERROR "${file} includes ${header}: above the platform, Qt is only values")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
