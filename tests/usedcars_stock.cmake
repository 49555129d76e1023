# The used-car trade: stock.
