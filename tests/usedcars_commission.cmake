# The used-car trade: the sale driver and the commission sale.
tarv_gtest(usedcars_selling_tests SANITIZE
  SOURCES usedcars_commission_test.cpp usedcars_saledriver_test.cpp usedcars_selling_fixture.h
    docflow_fcadd_fixture.h customers_fixture.h gtest_printers.h
  LIBS tarv_usedcarflows tarv_codes)
