# Helpers that declare the project's targets.

# Sets `result` to the C++ files below the given folders.
function(kestu_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND "/*.h" OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file reads, and any further ones given.
function(kestu_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QByteArray> <QDateTime> <QJsonArray> <QJsonDocument> <QJsonObject> <QString> <QStringList>
        <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
        <unordered_map> <variant> <vector> ${ARGN})
endfunction()

# Declares the next floor of the client from its folders. A floor links the one below it, and its build fails
# if one of its files includes from a floor above. After ROOMS, folders of the floor in their order from the ground
# up: a file in one of them includes from no room after its own.
function(kestu_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ROOMS")
    set(folders ${floor_UNPARSED_ARGUMENTS})
    kestu_sources(files ${folders})
    set(allowed ${KESTU_FLOOR_FOLDERS} ${folders})
    string(JOIN "," own ${folders})
    string(JOIN "," visible ${allowed})
    string(JOIN "," rooms ${floor_ROOMS})

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${CMAKE_CURRENT_SOURCE_DIR}" "-DOWN=${own}" "-DVISIBLE=${visible}"
                "-DROOMS=${rooms}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        COMMENT "Checking the includes of ${target}")

    add_library(${target} STATIC ${files} "${stamp}")
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC Qt6::Core ${KESTU_TOP_FLOOR})

    set(KESTU_FLOOR_FOLDERS ${allowed} PARENT_SCOPE)
    set(KESTU_TOP_FLOOR ${target} PARENT_SCOPE)
endfunction()
