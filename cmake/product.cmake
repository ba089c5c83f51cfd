# Makes `target` a DLL named `name` in `folder`, with a version resource and any further `resources`.
function(make_dll target name folder description resources)
    set(FILE_NAME "${name}.dll")
    set(DESCRIPTION "${description}")
    set(RESOURCES "${resources}")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/version.rc.in" "${GENERATED}/${target}.rc" @ONLY)
    target_sources(${target} PRIVATE "${GENERATED}/${target}.rc")
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY "${folder}")
endfunction()

# Adds the target `name`: the library, its runtime and exports.tsv in `folder`, compiled with any further
# arguments as options. `name`_values holds the value and object types, which need no bound runtime.
function(add_product name folder)
    set(root "${PROJECT_SOURCE_DIR}")
    set(bound "${root}/runtime/binding.cpp" "${root}/runtime/operations.cpp")
    # Nothing of ours refers to them, so the linker would not take them out of an archive.
    set(mingw_repairs "${root}/runtime/thread_storage.cpp" "${root}/runtime/unwinding.cpp")
    file(GLOB values CONFIGURE_DEPENDS "${root}/runtime/*.cpp")
    list(REMOVE_ITEM values ${bound} ${mingw_repairs})
    file(GLOB runtime CONFIGURE_DEPENDS "${root}/runtime/vexrun/*.cpp")
    file(GLOB logic CONFIGURE_DEPENDS
        "${root}/holidays/*.cpp" "${root}/services/*.cpp" "${root}/entries/*.cpp" "${root}/calendar/*.cpp")

    add_library(${name}_values STATIC ${values})
    target_compile_options(${name}_values PUBLIC "$<$<COMPILE_LANGUAGE:CXX>:${ARGN}>")

    add_library(${name}_runtime MODULE ${runtime} ${mingw_repairs})
    target_link_libraries(${name}_runtime PRIVATE ${name}_values)
    make_dll(${name}_runtime vexrun_${WIDTH} "${folder}" "Zelvano-Laufzeitbibliothek" "")

    set(embedded "${folder}/vexrun_${WIDTH}.dll")
    add_library(${name} MODULE ${bound} ${mingw_repairs} ${logic}
        "${GENERATED}/exports.cpp" "${GENERATED}/exports.def")
    target_link_libraries(${name} PRIVATE ${name}_values)
    # A decoration that is not the function's own must not link.
    target_link_options(${name} PRIVATE -Wl,--disable-stdcall-fixup)
    make_dll(${name} Zelvano_xlam_${WIDTH} "${folder}" "Zelvano-Kalender" "VEXRUN RCDATA \"${embedded}\"")
    set_source_files_properties("${GENERATED}/${name}.rc" PROPERTIES OBJECT_DEPENDS "${embedded}")
    add_dependencies(${name} generated ${name}_runtime)
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${GENERATED}/exports.tsv" "${folder}")
endfunction()
