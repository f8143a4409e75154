# Hosting the game: the interface loader and application main, the native window, the
# engine's view controller that loads the game library, plug-ins and method channels.
target_sources(Ui PRIVATE
    application_delegate.cpp
    application_main.cpp
    binary_messenger.cpp
    class_registry.cpp
    engine_view.cpp
    engine_view_controller.cpp
    interface_loader.cpp
    method_channel.cpp
    method_codec.cpp
    method_result.cpp
    native_window.cpp
)
target_link_libraries(Ui PUBLIC Qt6::UiTools)
