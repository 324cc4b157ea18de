# Tests of the sale: order entry and voiding, settling, the reprint.
