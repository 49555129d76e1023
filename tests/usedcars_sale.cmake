# The used-car trade: sale.
