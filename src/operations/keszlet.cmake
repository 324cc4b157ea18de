# Stock documents, the stock count and commission: the widget-free routines
# (statements, procedure calls, the grid model, report definitions and the
# text document) and the windows.
set(keszlet_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(vexlof_keszlet_mag STATIC
  ${keszlet_dir}/BevetAdat.h ${keszlet_dir}/BevetAdat.cpp
  ${keszlet_dir}/LeltarAdat.h ${keszlet_dir}/LeltarAdat.cpp
  ${keszlet_dir}/JutalekAdat.h ${keszlet_dir}/JutalekAdat.cpp
  ${keszlet_dir}/LekerdezesModell.h ${keszlet_dir}/LekerdezesModell.cpp
  ${keszlet_dir}/KeszletRiport.h ${keszlet_dir}/KeszletRiport.cpp
  ${keszlet_dir}/rpt_BevSzall.h ${keszlet_dir}/rpt_BevSzall.cpp
  ${keszlet_dir}/rpt_Gyujto2.h ${keszlet_dir}/rpt_Gyujto2.cpp
  ${keszlet_dir}/rpt_Jutalek.h ${keszlet_dir}/rpt_Jutalek.cpp
)
target_include_directories(vexlof_keszlet_mag PUBLIC ${keszlet_dir})
target_link_libraries(vexlof_keszlet_mag PUBLIC
  vexlof_data vexlof_riport_mag vexlof_printing_core Qt6::Gui Qt6::Sql)

add_library(vexlof_keszlet STATIC
  ${keszlet_dir}/KeszletAblak.h ${keszlet_dir}/KeszletAblak.cpp
  ${keszlet_dir}/Bevet.h ${keszlet_dir}/Bevet.cpp
  ${keszlet_dir}/KeszletModosit.h ${keszlet_dir}/KeszletModosit.cpp
  ${keszlet_dir}/Jutalek.h ${keszlet_dir}/Jutalek.cpp
)
target_include_directories(vexlof_keszlet PUBLIC ${keszlet_dir})
target_link_libraries(vexlof_keszlet PUBLIC
  vexlof_keszlet_mag vexlof_masterdata vexlof_reports vexlof_printing vexlof_dialogs Qt6::Widgets)
