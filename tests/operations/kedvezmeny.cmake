# Tests of discounts, service charge and bonus, moving a bill, the cash desk.
# The database tests share the point-of-sale helpers of tests/sql.
set(kedvezmeny_teszt_seged KedvezmenyTeszt.h ${PROJECT_SOURCE_DIR}/tests/sql/PosSeged.h)
vexlof_add_test(test_kedvezmeny SOURCES test_kedvezmeny.cpp ${kedvezmeny_teszt_seged}
  LIBS vexlof_kedvezmeny_mag DB)
vexlof_add_test(test_bonusz SOURCES test_bonusz.cpp ${kedvezmeny_teszt_seged}
  LIBS vexlof_kedvezmeny_mag DB)
vexlof_add_test(test_kedvezmeny_parhuzamos SOURCES test_kedvezmeny_parhuzamos.cpp
  ${kedvezmeny_teszt_seged} LIBS vexlof_kedvezmeny_mag DB)
foreach(t test_kedvezmeny test_bonusz test_kedvezmeny_parhuzamos)
  target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sql)
endforeach()
vexlof_add_test(test_kassza SOURCES test_kassza.cpp ${PROJECT_SOURCE_DIR}/tests/sql/PosSeged.h
  LIBS vexlof_kedvezmeny DB WIDGETS)
target_include_directories(test_kassza PRIVATE ${PROJECT_SOURCE_DIR}/tests/sql)
vexlof_add_test(test_kedvezmeny_fo SOURCES test_kedvezmeny_fo.cpp
  ${PROJECT_SOURCE_DIR}/tests/sql/PosSeged.h LIBS vexlof_appteszt DB WIDGETS)
target_include_directories(test_kedvezmeny_fo PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/sql ${PROJECT_SOURCE_DIR}/tests/app)
