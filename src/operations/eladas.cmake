# The sale: order entry and voiding, settling, the reprint of the last receipt.
# - vexlof_eladas_mag, without widgets: the check of a bill against the
#   screen, order lines, happy hour, voiding, the settlement as one
#   transaction (the tests and the benchmark call it);
# - vexlof_eladas: the item picker (in app/, where the layout puts it) and
#   the steps that print (work-station tickets, the receipt after a
#   settlement, the reprint).
add_library(vexlof_eladas_mag STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SzamlaAllapot.h ${CMAKE_CURRENT_LIST_DIR}/SzamlaAllapot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rendeles.h ${CMAKE_CURRENT_LIST_DIR}/Rendeles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fizetes.h ${CMAKE_CURRENT_LIST_DIR}/Fizetes.cpp
)
target_include_directories(vexlof_eladas_mag PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vexlof_eladas_mag PUBLIC vexlof_data vexlof_printing_core Qt6::Sql)

add_library(vexlof_eladas STATIC
  ${CMAKE_CURRENT_LIST_DIR}/EladasNyomtatas.h ${CMAKE_CURRENT_LIST_DIR}/EladasNyomtatas.cpp
  ${PROJECT_SOURCE_DIR}/src/app/CikkszamValaszt.h ${PROJECT_SOURCE_DIR}/src/app/CikkszamValaszt.cpp
)
target_include_directories(vexlof_eladas PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/src/app)
target_link_libraries(vexlof_eladas PUBLIC
  vexlof_eladas_mag vexlof_data vexlof_dialogs vexlof_printing Qt6::Widgets)
