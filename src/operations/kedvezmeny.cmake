# Discounts, service charge and bonus, moving a bill, the cash desk.
# vexlof_kedvezmeny_mag: the routines without widgets (the tests call them
# as the windows do); vexlof_kedvezmeny: the cash desk window and the
# printing of its journal.
add_library(vexlof_kedvezmeny_mag STATIC
  Kedvezmeny.h Kedvezmeny.cpp
  Atul.h Atul.cpp
  Bonusz.h Bonusz.cpp
  KasszaAdat.h KasszaAdat.cpp
  KasszaModell.h KasszaModell.cpp
  rpt_Cassa.h rpt_Cassa.cpp
)
target_include_directories(vexlof_kedvezmeny_mag PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vexlof_kedvezmeny_mag PUBLIC
  vexlof_eladas_mag vexlof_data vexlof_riport_mag vexlof_printing_core Qt6::Sql Qt6::Gui)

add_library(vexlof_kedvezmeny STATIC
  Cassa.h Cassa.cpp
)
target_link_libraries(vexlof_kedvezmeny PUBLIC
  vexlof_kedvezmeny_mag vexlof_dialogs vexlof_reports vexlof_printing Qt6::Widgets)
