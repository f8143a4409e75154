# The game library holds the one copy of the model a process may have: it links the model whole
# and binds its own calls to it (-Wl,-Bsymbolic-functions). A program that links the game
# library, or builds it to load at run time, and links the model as well would hold two copies
# of the game state (data(), taskManager()): the library's calls reaching one, the program's
# the other. fernquill_check_one_model(<game> <model>), called once every target is defined,
# stops the configuration when a program or library does that. Tests of the model alone link
# the model and not the game.

# The targets built here that a link list names, with the generator expressions that wrap
# them ($<LINK_ONLY:...>, $<LINK_LIBRARY:feature,...>) taken off. Imported targets (Qt,
# GoogleTest) are left out: none of them links ours.
function(_fernquill_linked_targets items out)
    set(found "")
    foreach(item IN LISTS items)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,>]*,(.*)>$" "\\1" item "${item}")
        string(REPLACE "," ";" names "${item}")
        foreach(name IN LISTS names)
            if(NOT TARGET "${name}")
                continue()
            endif()
            get_target_property(aliased ${name} ALIASED_TARGET)
            if(aliased)
                set(name ${aliased})
            endif()
            get_target_property(imported ${name} IMPORTED)
            if(NOT imported)
                list(APPEND found ${name})
            endif()
        endforeach()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target built here that target links, directly or through what it links, as the linker
# sees it: a library's private links reach its users only when it is static.
function(_fernquill_link_closure target out)
    get_target_property(direct ${target} LINK_LIBRARIES)
    _fernquill_linked_targets("${direct}" queue)
    set(closure "")
    while(queue)
        list(POP_FRONT queue next)
        if(next IN_LIST closure)
            continue()
        endif()
        list(APPEND closure ${next})
        get_target_property(more ${next} INTERFACE_LINK_LIBRARIES)
        _fernquill_linked_targets("${more}" more)
        list(APPEND queue ${more})
    endwhile()
    set(${out} ${closure} PARENT_SCOPE)
endfunction()

# The targets defined in dir and every folder below it.
function(_fernquill_targets_below dir out)
    get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
    get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _fernquill_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(fernquill_check_one_model game model)
    _fernquill_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(target STREQUAL game OR NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        _fernquill_link_closure(${target} linked)
        if(NOT model IN_LIST linked)
            continue()
        endif()
        get_target_property(built_first ${target} MANUALLY_ADDED_DEPENDENCIES)
        if(game IN_LIST linked)
            set(how "links ${game}")
        elseif(game IN_LIST built_first)
            set(how "loads ${game} at run time (add_dependencies)")
        else()
            continue()
        endif()
        message(SEND_ERROR
            "${target} ${how} and links ${model} too. ${game} holds the process's one copy of "
            "${model} and binds its calls to it, so ${target} would hold a second copy of the "
            "game state, its own calls and the game's reaching different ones. Reach the model "
            "through ${game} alone, or link ${model} alone for a test of the model without the "
            "game.")
    endforeach()
endfunction()
