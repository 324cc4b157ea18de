# The report family: definitions, entry routines, text lists, dispatch.
#
# vexlof_csalad_mag, without widgets: every member with its statements per
# mode, its layouts on the report engine and its text list, and the table
# of the report commands. The entry routines and the commands' handler
# (dialogs, output choice) join the reports library.
add_library(vexlof_csalad_mag STATIC
  RiportCsalad.h RiportCsalad.cpp
  RiportCsaladBelso.h RiportCsaladTagok.cpp
  RiportCsaladElrendezes.cpp
  RiportCsaladSzoveg.cpp
  RiportParancs.h RiportParancs.cpp
)
target_include_directories(vexlof_csalad_mag PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vexlof_csalad_mag PUBLIC vexlof_riport_mag vexlof_data)

target_sources(vexlof_reports PRIVATE
  RiportBelepes.h RiportBelepes.cpp
  RiportParancsFuttat.cpp
)
target_link_libraries(vexlof_reports PUBLIC vexlof_csalad_mag)
