# The game model's sources, relative to this folder: the one list that the game library and
# the fuzzer (a project of its own, built with clang) both build from.
set(fernquill_model_sources
    animal_image.cpp
    data.cpp
    mood.cpp
    random_source.cpp
    shop_item.cpp
    task.cpp
    TaskManager.cpp
)
list(TRANSFORM fernquill_model_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
# The model switches only over its own enums, and names every case of one: a default would
# let a new value through unhandled.
set(fernquill_model_warnings -Wswitch-enum)
