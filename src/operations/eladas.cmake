# The sale: order entry and voiding, settling, discounts, moving a bill, the cash desk.
