# quillory_layer(<folder> <module>)
#
# Makes the static library quillory_<folder> and the QML module Quillory.<module> from everything under
# src/<folder>. A layer stands on all the layers declared before it.
function(quillory_layer folder module)
    set(target quillory_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp)
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    list(REMOVE_ITEM sources main.cpp)

    # A module is flat, whatever the folders of its sources.
    foreach(layout IN LISTS layouts)
        cmake_path(GET layout FILENAME name)
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    qt_add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # By itself moc runs again only for the files that it knew the last time, and would miss a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)

    get_property(lower_modules GLOBAL PROPERTY QUILLORY_MODULES)
    get_property(lower_targets GLOBAL PROPERTY QUILLORY_TARGETS)
    qt_add_qml_module(${target}
        URI Quillory.${module}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Quillory/${module}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${lower_modules}
        SOURCES ${sources}
        QML_FILES ${layouts})
    target_link_libraries(${target} PUBLIC ${lower_targets})
    set_property(GLOBAL APPEND PROPERTY QUILLORY_MODULES Quillory.${module})
    set_property(GLOBAL APPEND PROPERTY QUILLORY_TARGETS ${target})

    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH source_folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${source_folder})
    endforeach()

    if(lower_targets)
        target_precompile_headers(${target} REUSE_FROM quillory_platform)
    endif()
endfunction()

# Links the whole game, with its QML modules, into a program.
function(quillory_link_game target)
    get_property(layers GLOBAL PROPERTY QUILLORY_TARGETS)
    list(TRANSFORM layers APPEND plugin OUTPUT_VARIABLE plugins)
    target_link_libraries(${target} PRIVATE ${layers} ${plugins})
endfunction()
