# The used-car trade: commission.
