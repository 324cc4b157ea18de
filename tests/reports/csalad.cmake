# Tests of the report family: golden text lists and layouts, modes, dispatch.
vexlof_add_test(test_csalad_arany SOURCES test_csalad_arany.cpp
  LIBS vexlof_csalad_mag vexlof_printing_core DB WIDGETS)
vexlof_add_test(test_csalad SOURCES test_csalad.cpp LIBS vexlof_csalad_mag)
vexlof_add_test(test_csalad_parancs SOURCES test_csalad_parancs.cpp
  LIBS vexlof_appteszt DB WIDGETS)
target_include_directories(test_csalad_parancs PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
