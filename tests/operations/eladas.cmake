# Tests of the sale: order entry and voiding, settling, the reprint.
set(eladas_teszt_seged ${CMAKE_CURRENT_LIST_DIR}/EladasTeszt.h)
vexlof_add_test(test_eladas_rendeles
  SOURCES test_eladas_rendeles.cpp ${eladas_teszt_seged} LIBS vexlof_eladas_mag DB)
vexlof_add_test(test_eladas_fizetes
  SOURCES test_eladas_fizetes.cpp ${eladas_teszt_seged} LIBS vexlof_eladas_mag DB)
foreach(t test_eladas_rendeles test_eladas_fizetes)
  target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sql)
endforeach()
