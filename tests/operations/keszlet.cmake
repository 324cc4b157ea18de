# Tests of the stock documents, the stock count and commission.
