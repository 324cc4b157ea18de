# The turnover browsers, the turnover archive and the charts:
# - vexlof_forgalom_mag, without widgets: their statements, the archive's
#   receipt texts, the rows of the charts and the grids' models (the
#   orders of the browser read a page at a time);
# - vexlof_forgalom: the windows, the charts on Qt Charts with their
#   printing, picture and PDF output.
find_package(Qt6 REQUIRED COMPONENTS Charts)

add_library(vexlof_forgalom_mag STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ForgalomAdat.h ${CMAKE_CURRENT_LIST_DIR}/ForgalomAdat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForgListaModell.h ${CMAKE_CURRENT_LIST_DIR}/ForgListaModell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForgalomModell.h ${CMAKE_CURRENT_LIST_DIR}/ForgalomModell.cpp
)
target_include_directories(vexlof_forgalom_mag PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vexlof_forgalom_mag PUBLIC vexlof_data vexlof_printing_core Qt6::Gui Qt6::Sql)

add_library(vexlof_forgalom STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ForgalomUI.h ${CMAKE_CURRENT_LIST_DIR}/ForgalomUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForgLista.h ${CMAKE_CURRENT_LIST_DIR}/ForgLista.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Archivum.h ${CMAKE_CURRENT_LIST_DIR}/Archivum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Grafikon.h ${CMAKE_CURRENT_LIST_DIR}/Grafikon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chForgOra.h ${CMAKE_CURRENT_LIST_DIR}/chForgOra.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chMegoszlas.h ${CMAKE_CURRENT_LIST_DIR}/chMegoszlas.cpp
)
target_link_libraries(vexlof_forgalom PUBLIC
  vexlof_forgalom_mag vexlof_reports vexlof_dialogs vexlof_printing
  Qt6::Widgets Qt6::PrintSupport Qt6::Charts)
