# Tests of the stock documents, the stock count and commission: the
# widget-free routines against the private server, and the windows.
vexlof_add_test(test_keszletadat SOURCES test_keszletadat.cpp LIBS vexlof_keszlet_mag DB)
vexlof_add_test(test_keszletablakok SOURCES test_keszletablakok.cpp LIBS vexlof_keszlet DB WIDGETS)
vexlof_add_test(test_keszletkepek SOURCES test_keszletkepek.cpp LIBS vexlof_keszlet DB WIDGETS)
vexlof_add_test(test_keszletparancsok SOURCES test_keszletparancsok.cpp LIBS vexlof_appteszt DB WIDGETS)
target_include_directories(test_keszletparancsok PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
