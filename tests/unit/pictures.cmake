# The shipped pictures, loaded from the compiled-in resources.
add_executable(tst_pictures ${CMAKE_CURRENT_LIST_DIR}/tst_pictures.cpp)
target_link_libraries(tst_pictures PRIVATE resources Qt6::Gui Qt6::Test)
add_test(NAME unit.tst_pictures COMMAND tst_pictures)
