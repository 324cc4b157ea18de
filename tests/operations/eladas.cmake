# Tests of the sale: order entry and voiding, settling, the reprint.
set(eladas_teszt_seged ${CMAKE_CURRENT_LIST_DIR}/EladasTeszt.h)
vexlof_add_test(test_eladas_rendeles
  SOURCES test_eladas_rendeles.cpp ${eladas_teszt_seged} LIBS vexlof_eladas_mag DB)
vexlof_add_test(test_eladas_fizetes
  SOURCES test_eladas_fizetes.cpp ${eladas_teszt_seged} LIBS vexlof_eladas_mag DB)
# The main window's screen views against their earlier definitions.
vexlof_add_test(test_eladas_nezetek
  SOURCES test_eladas_nezetek.cpp ${eladas_teszt_seged} LIBS vexlof_eladas_mag DB)
foreach(t test_eladas_rendeles test_eladas_fizetes test_eladas_nezetek)
  target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sql)
endforeach()

# Another workstation as a process of its own, for the concurrency test and
# the crash drill.
add_executable(eladas_munkas eladas_munkas.cpp)
target_link_libraries(eladas_munkas PRIVATE vexlof_kedvezmeny_mag vexlof_testsupport)
foreach(t test_eladas_verseny test_eladas_osszeomlas)
  vexlof_add_test(${t} SOURCES ${t}.cpp ${eladas_teszt_seged} EladasMunkas.h
    LIBS vexlof_eladas_mag DB)
  target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sql)
  target_compile_definitions(${t} PRIVATE ELADAS_MUNKAS="$<TARGET_FILE:eladas_munkas>")
  add_dependencies(${t} eladas_munkas)
endforeach()

# The item picker and the main window's order commands, headless.
vexlof_add_test(test_eladas_ablak SOURCES test_eladas_ablak.cpp ${eladas_teszt_seged}
  LIBS vexlof_appteszt DB WIDGETS)
target_include_directories(test_eladas_ablak PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/sql ${PROJECT_SOURCE_DIR}/tests/app)
