# The used-car trade: sale.
set(SALE_TEST_FIXTURE usedcars_sale_test_fixture.h customers_fixture.h)
tarv_gtest(usedcars_sale_tests SANITIZE
  SOURCES usedcars_sale_test.cpp usedcars_sale_test_garantie.cpp ${SALE_TEST_FIXTURE}
  LIBS tarv_usedcarflows)
tarv_gtest(usedcars_sale_dialog_tests
  SOURCES usedcars_sale_test_dialogs.cpp ${SALE_TEST_FIXTURE} qtapp.h
  LIBS tarv_usedcarflows tarv_app_forms Qt6::Test)
