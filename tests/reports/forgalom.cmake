# Tests of the turnover browsers, the archive and the charts.
