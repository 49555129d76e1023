# The used-car trade: print.
tarv_gtest(usedcars_print_tests SANITIZE
  SOURCES usedcars_print_test.cpp documents_testutil.h LIBS tarv_usedcarflows)
