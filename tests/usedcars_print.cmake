# The used-car trade: print.
