# The turnover browsers, the turnover archive and the charts.
