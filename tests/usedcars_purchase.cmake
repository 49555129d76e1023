# The used-car trade: the purchase from a private seller.
tarv_gtest(usedcars_purchase_tests SANITIZE
  SOURCES usedcars_purchase_test.cpp usedcars_purchase_test_form.cpp usedcars_purchase_fixture.h
    usedcars_selling_fixture.h docflow_fcadd_fixture.h customers_fixture.h gtest_printers.h
  LIBS tarv_usedcarflows tarv_codes)
