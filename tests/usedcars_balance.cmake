# The used-car trade: the yearly balance.
tarv_gtest(usedcars_balance_report_tests SANITIZE
  SOURCES usedcars_balance_test.cpp LIBS tarv_usedcarflows)
tarv_gtest(usedcars_balance_run_tests SANITIZE
  SOURCES usedcars_balance_test_run.cpp usedcars_stock_testfixture.h customers_fixture.h
  LIBS tarv_usedcarflows)
