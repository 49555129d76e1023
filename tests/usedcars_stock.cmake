# The used-car trade: stock.
set(USEDCARS_STOCK_TEST_UTIL usedcars_stock_testfixture.h customers_fixture.h)
tarv_gtest(usedcars_stock_list_tests SANITIZE
  SOURCES usedcars_stock_test_list.cpp ${USEDCARS_STOCK_TEST_UTIL} LIBS tarv_usedcarflows)
tarv_gtest(usedcars_stock_form_tests SANITIZE
  SOURCES usedcars_stock_test_form.cpp ${USEDCARS_STOCK_TEST_UTIL} LIBS tarv_usedcarflows)
tarv_gtest(usedcars_stock_launcher_tests SANITIZE
  SOURCES usedcars_stock_test_launcher.cpp ${USEDCARS_STOCK_TEST_UTIL} LIBS tarv_usedcarflows)
tarv_gtest(usedcars_stock_widget_tests
  SOURCES usedcars_stock_test_widgets.cpp ${USEDCARS_STOCK_TEST_UTIL}
  LIBS tarv_usedcarflows_forms Qt6::Test)
