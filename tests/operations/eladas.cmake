# Tests of the sale: order entry, settling, discounts, moving, the cash desk.
