# Tests of the turnover browsers, the archive and the charts, and of the
# report statements' speed changes, with the synthetic sales history they
# and the report benchmark (bench/bench_forgalom) share.
add_library(vexlof_tortenet STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Tortenet.h ${CMAKE_CURRENT_LIST_DIR}/Tortenet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JelentesTabla.h ${CMAKE_CURRENT_LIST_DIR}/JelentesTabla.cpp)
target_include_directories(vexlof_tortenet PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vexlof_tortenet PUBLIC vexlof_data vexlof_forgalom_mag vexlof_csalad_mag
  vexlof_keszlet_mag)

vexlof_add_test(test_forgalom_sql SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_forgalom_sql.cpp
  LIBS vexlof_forgalom_mag vexlof_tortenet DB)
vexlof_add_test(test_forgalom_osszeg SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_forgalom_osszeg.cpp
  LIBS vexlof_tortenet vexlof_admin DB)
vexlof_add_test(test_forgalom_adat SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_forgalom_adat.cpp
  LIBS vexlof_forgalom_mag DB)
vexlof_add_test(test_forgalom_ablak SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_forgalom_ablak.cpp
  LIBS vexlof_forgalom vexlof_tortenet DB WIDGETS)
vexlof_add_test(test_forgalom_parancsok SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_forgalom_parancsok.cpp
  LIBS vexlof_appteszt DB WIDGETS)
target_include_directories(test_forgalom_parancsok PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
