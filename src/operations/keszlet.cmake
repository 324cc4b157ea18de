# Stock documents, the stock count and commission.
