# The sale: order entry and voiding, settling, the reprint of the last receipt.
